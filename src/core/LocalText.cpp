#include "core/LocalText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace LocalText {

// One converter per thread: converters keep state, and the readers run on several threads.
// Stateless, so that a damaged sequence at the end of one text does not leak into the next.
QByteArray encode(QStringView text)
{
    thread_local QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

QString decode(QByteArrayView bytes)
{
    thread_local QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace LocalText
