#include "pages/bootdetect/RecordParsers.h"

#include "core/TextUtils.h"

namespace RecordParsers {

namespace {

// Where one reading stands: for a count of numbers and a selector (-1: any), the positions of voltage and
// current.
struct Position
{
    int count; // 0: any count of at least 2 x selector (the brace records' channels)
    int selector;
    int voltage;
    int current;
};

struct Row
{
    Format format;
    const char16_t *anchor;
    bool negativeCurrentRejects; // else a negative current reads as 0
    QList<Position> positions;
};

const QList<Row> &table()
{
    static const QList<Row> rows = {
        {Format::Brace, u"V", false, {{0, -1, -2, -1}}},
        {Format::Dovran, u"{T", true, {{10, 3, 8, 9}, {10, 2, 5, 6}}},
        {Format::Ostravel, u"{T", true, {{4, -1, 2, 3}}},
        {Format::Tarvosk, u"{T", true, {{3, -1, 1, 2}, {13, 4, 11, 12}, {13, 3, 8, 9}}},
    };
    return rows;
}

const Row &rowOf(Format format)
{
    for (const Row &row : table()) {
        if (row.format == format)
            return row;
    }
    return table().front();
}

bool startsNumber(QChar c)
{
    return c == u'-' || (c >= u'0' && c <= u'9');
}

bool continuesNumber(QChar c)
{
    return c == u'.' || (c >= u'0' && c <= u'9');
}

} // namespace

QList<double> numbersAfter(QStringView record, QStringView anchor)
{
    QList<double> numbers;
    const qsizetype from = record.indexOf(anchor);
    if (from <= 0)
        return numbers;
    for (qsizetype i = from; i < record.size(); ++i) {
        if (!startsNumber(record[i]))
            continue;
        qsizetype end = i + 1;
        while (end < record.size() && continuesNumber(record[end]))
            ++end;
        if (end == record.size())
            break; // the record ends inside the number
        numbers.append(record.mid(i, end - i).toDouble());
        i = end;
    }
    return numbers;
}

int selectorFor(Format format, int dataSource)
{
    const bool dcOutput = dataSource == 0;
    switch (format) {
    case Format::Brace:
    case Format::Dovran:
        return dcOutput ? 3 : 2;
    case Format::Ostravel:
        return 1;
    case Format::Tarvosk:
        return dcOutput ? 4 : 3;
    }
    return 0;
}

std::optional<Reading> parse(Format format, QStringView record, int selector)
{
    const Row &row = rowOf(format);
    const QList<double> numbers = numbersAfter(record, QStringView(row.anchor));
    const int n = int(numbers.size());
    for (const Position &position : row.positions) {
        int voltage = position.voltage;
        int current = position.current;
        if (position.count == 0) {
            // Channel c carries numbers 2c - 2 and 2c - 1.
            if (selector < 1 || n < 2 * selector)
                continue;
            voltage = 2 * selector + voltage;
            current = 2 * selector + current;
        } else if (position.count != n || (position.selector >= 0 && position.selector != selector)) {
            continue;
        }
        Reading reading {numbers[voltage], numbers[current]};
        if (reading.current < 0) {
            if (row.negativeCurrentRejects)
                return std::nullopt;
            reading.current = 0;
        }
        return reading;
    }
    return std::nullopt;
}

void append(QString &buffer, QStringView text)
{
    CKolFunction::appendKeepingNewest(buffer, text, BufferLimit);
}

qsizetype partialStart(QStringView text, QStringView start)
{
    for (qsizetype i = 1; i < start.size() && i <= text.size(); ++i) {
        if (start.startsWith(text.right(i)))
            return i;
    }
    return 0;
}

QList<QString> takeRecords(QString &buffer, Framing framing)
{
    static const QString Host = QStringLiteral("{host:");
    static const QString Brace = QStringLiteral("{");
    static const QString LineEnd = QStringLiteral("\r\n");
    QList<QString> records;
    const bool hosts = buffer.contains(Host);
    const bool braces = !hosts && framing == Framing::HostOrBrace;
    qsizetype g = 0;
    qsizetype open = -1; // where the record that has not ended starts
    while (hosts || braces) {
        const qsizetype h = buffer.indexOf(hosts ? Host : Brace, g);
        if (h < 0)
            break;
        const qsizetype l = hosts ? buffer.indexOf(LineEnd, h + 1) : buffer.indexOf(u'}', h + 1);
        if (l < 0) {
            open = h;
            break;
        }
        records.append(hosts ? buffer.mid(h, l - h) : buffer.mid(h, l - h + 1));
        g = l;
    }
    // What waits beyond the bound goes: the text before a record that has not ended, and that record too when it
    // has grown over the bound; then only what may begin the next record waits.
    if (buffer.size() - g > RecordLimit)
        g = open >= 0 && buffer.size() - open <= RecordLimit ? open : buffer.size() - partialStart(buffer, Host);
    if (g >= buffer.size())
        buffer.clear();
    else if (g > 0)
        buffer.remove(0, g);
    return records;
}

} // namespace RecordParsers
