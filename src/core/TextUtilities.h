#pragma once

#include <QString>

namespace CKolFunction {

// MD5 digests as 32 upper-case hexadecimal digits.
QString md5OfString(const QString &text); // of the text's local 8-bit bytes
QString md5OfBytes(const uchar *data, int length);
QString md5OfFile(const QString &path); // empty when the file cannot be read

// The bucket of the first letter or digit: 1 to 26 for "a" to "z", 100 to 109 for "0" to "9", 0 for none.
// Other characters, upper-case letters included, are skipped.
int firstCharIndex(const QString &text);

} // namespace CKolFunction
