#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text that the data files, digests and peers keep in the "local 8-bit" code page. The
// installations the data comes from use GBK, so that is what it means here on every platform.
namespace LocalText {

QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);

} // namespace LocalText
