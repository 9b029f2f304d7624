#pragma once

#include <QPair>
#include <QPointF>
#include <QString>
#include <QStringList>

class QWidget;

// Small helpers that the whole program shares. Every MD5 digest is written as 32 upper-case
// hexadecimal digits.
namespace CKolFunction {

bool fileExists(const QString &path);
// The folder that holds the programs.
QString appDirPath();

QString PtrToStr(quint64 value);

// A bucket that narrows searches by the first letter or digit of a text: 1 to 26 for "a" to "z",
// 100 to 109 for "0" to "9", 0 for a text with neither. Other characters, capitals included,
// are skipped.
int firstCharIndex(const QString &text);

// The digest of the text's local 8-bit (GBK) bytes.
QString md5OfString(const QString &text);
QString md5OfBytes(const uchar *data, int length);
// Empty when the file cannot be read.
QString md5OfFile(const QString &path);

// Two lower-case hexadecimal digits per byte, high nibble first.
QString toHexString(const uchar *data, int length);
QString reverseOrder(const QString &text);
// The GBK bytes as upper-case hexadecimal, then reversed character by character, so that the two
// digits of each byte swap too: 0x12 0xAB gives "BA21".
QString toOrderHexStringReverse(const QString &text);

// Appends text from outside (an instrument, a link) to a buffer that waits for the end of something; beyond
// limit characters only the newest are kept, since what came before can no longer end anything sensible.
void appendKeepingNewest(QString &buffer, QStringView text, qsizetype limit);

// Appends the pieces between the separators, empty ones included; a trailing empty piece is
// dropped, and an empty text gives nothing.
void splitTextBy(char separator, QString text, QStringList &out);

// "GND" or "GND1" to "GND9", exactly.
bool isGroundNet(const QString &netName);

double pointToSegmentDistance(QPointF p, QPointF a, QPointF b);

// The text broken into lines that fit the widget's width in its font at 13 pixels.
QString wrapTextToWidth(QWidget *widget, QString text);

// Orders for sorting; each is a strict less-than test on UTF-16 code units.
bool compareStringsDescending(const QString &a, const QString &b);
bool compareByNumber(const QPair<QString, qint8> &a, const QPair<QString, qint8> &b);

} // namespace CKolFunction
