#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Drawing documents (".jmpf", a PDF) and picture boards (".jmpp", a PNG or JPEG) share one container: a
// 40-byte header, the payload and a 32-byte trailer holding the MD5 text of the header, each scrambled as a run
// of its own with offsets derived from the file's name.
namespace DocumentContainer {

constexpr qsizetype HeaderSize = 40;
constexpr qsizetype TrailerSize = 32;
constexpr quint32 PdfOrPng = 0x11194D8C;
constexpr quint32 Jpeg = 0x1551FD28;

enum class Failure { None, Open, Size, Check };

struct Opened
{
    Failure failure = Failure::None;
    quint32 kind = 0;
    QByteArray payload;
};

// Reads <name>.<extension> of the data folder and checks header, length and trailer.
Opened open(const QString &name, const QString &extension);

} // namespace DocumentContainer

namespace CKolFileRW {

// The PDF of <name>.jmpf, owned by the caller; null on failure with *error set.
QByteArray *openFileMac(const QString &name, int *length, QString *error);
QByteArray *openJmpf(const QString &name, int *length, QString *error);
// A picture board; true only when the image decoded.
bool openJmpp(const QString &name, QImage *image);
// A PNG or JPEG file of the data folder, chosen by its name; true only when the image decoded.
bool openPngJpg(const QString &name, QImage *image);

} // namespace CKolFileRW
