#include "core/TextUtils.h"

#include "core/LocalText.h"
#include "core/base/Log.h"
#include "platform/AppFolder.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLineF>
#include <QWidget>

#include <algorithm>

namespace CKolFunction {

namespace {

QString digestText(QCryptographicHash &hash)
{
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

} // namespace

bool fileExists(const QString &path)
{
    return QFileInfo::exists(path);
}

QString appDirPath()
{
    return Platform::applicationFolder();
}

QString PtrToStr(quint64 value)
{
    FunctionTrace trace(QStringLiteral("CKolFunction::PtrToStr"));
    const QString digits = QString::number(value);
    {
        // The digits show as a log line of their own.
        FunctionTrace number(digits);
    }
    return digits;
}

int firstCharIndex(const QString &text)
{
    FunctionTrace trace(QStringLiteral("CKolFunction::firstCharIndex"));
    for (const QChar c : text) {
        const int code = c.unicode() <= 0xff ? c.unicode() : 0;
        if (code >= 'a' && code <= 'z')
            return code - 96;
        if (code >= '0' && code <= '9')
            return code + 52;
    }
    return 0;
}

QString md5OfString(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(LocalText::encode(text), QCryptographicHash::Md5).toHex().toUpper());
}

QString md5OfBytes(const uchar *data, int length)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (data && length > 0)
        hash.addData(QByteArrayView(data, length));
    return digestText(hash);
}

QString md5OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return {};
    return digestText(hash);
}

QString toHexString(const uchar *data, int length)
{
    FunctionTrace trace(QStringLiteral("CKolFunction::toHexString"));
    if (!data || length <= 0)
        return {};
    return QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char *>(data), length).toHex());
}

QString reverseOrder(const QString &text)
{
    FunctionTrace trace(QStringLiteral("CKolFunction::reverseOrderwhile"));
    QString reversed = text;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

QString toOrderHexStringReverse(const QString &text)
{
    FunctionTrace trace(QStringLiteral("CKolFunction::toOrderHexStringReverse"));
    const QByteArray bytes = LocalText::encode(text);
    const QString hex = toHexString(reinterpret_cast<const uchar *>(bytes.constData()), int(bytes.size())).toUpper();
    return reverseOrder(hex);
}

void appendKeepingNewest(QString &buffer, QStringView text, qsizetype limit)
{
    if (text.size() >= limit) {
        buffer = text.right(limit).toString();
        return;
    }
    if (buffer.size() + text.size() > limit)
        buffer.remove(0, buffer.size() + text.size() - limit);
    buffer += text;
}

void splitTextBy(char separator, QString text, QStringList &out)
{
    FunctionTrace trace(QStringLiteral("CKolFunction::splitTextBywhile"));
    if (text.isEmpty())
        return;
    QStringList pieces = text.split(QLatin1Char(separator));
    if (pieces.last().isEmpty())
        pieces.removeLast();
    out.append(pieces);
}

bool isGroundNet(const QString &netName)
{
    if (netName == QLatin1String("GND"))
        return true;
    return netName.size() == 4 && netName.startsWith(QLatin1String("GND")) && netName[3] >= u'1' && netName[3] <= u'9';
}

double pointToSegmentDistance(QPointF p, QPointF a, QPointF b)
{
    const double length = QLineF(a, b).length();
    if (length == 0)
        return QLineF(p, a).length();
    const double t = ((p.y() - a.y()) * (b.y() - a.y()) + (p.x() - a.x()) * (b.x() - a.x())) / (length * length);
    if (t <= 0)
        return QLineF(p, a).length();
    if (t >= 1)
        return QLineF(p, b).length();
    return QLineF(p, a + t * (b - a)).length();
}

QString wrapTextToWidth(QWidget *widget, QString text)
{
    if (!widget)
        return text;
    QFont font = widget->font();
    font.setPixelSize(13);
    const int width = widget->width();
    // Every drawing tab's function column wraps the same captions in the same font and width; each is measured
    // once, a character at a time, and its lines kept.
    static QHash<QString, QString> wrapped;
    const QString key = font.key() + QLatin1Char('\n') + QString::number(width) + QLatin1Char('\n') + text;
    if (const auto found = wrapped.constFind(key); found != wrapped.constEnd()) {
        qDebug() << text << found->split(QLatin1Char('\n'));
        return *found;
    }
    const QFontMetrics metrics(font);
    const QString input = text;
    QStringList lines;
    for (qsizetype i = 0; i < text.size();) {
        if (metrics.boundingRect(text.left(i + 1)).width() >= width) {
            // A line of words ends at its last space, not inside a word; text without spaces is cut where it
            // runs out of room.
            const qsizetype space = text.left(i + 1).lastIndexOf(u' ');
            if (space > 0) {
                lines.append(text.left(space));
                text.remove(0, space + 1);
            } else {
                lines.append(text.left(i));
                text.remove(0, i);
            }
            // A new line's first character is never measured alone.
            i = 1;
        } else {
            ++i;
        }
    }
    if (!text.isEmpty())
        lines.append(text);
    qDebug() << input << lines;
    const QString result = lines.join(QLatin1Char('\n'));
    wrapped.insert(key, result);
    return result;
}

bool compareStringsDescending(const QString &a, const QString &b)
{
    return b < a;
}

bool compareByNumber(const QPair<QString, qint8> &a, const QPair<QString, qint8> &b)
{
    return a.second < b.second;
}

} // namespace CKolFunction
