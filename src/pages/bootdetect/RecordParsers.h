#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The measurement records that the boot tools, meters and supplies stream while a capture runs. The
// instruments' record texts are known only by an anchor and the positions of the numbers after it: every
// number from the anchor on counts, keys included, and a number that runs to the record's very end is not
// complete. Each format is one row of a table: its anchor, the number counts it accepts and, by the data
// source's selector, where the voltage and the current stand.
namespace RecordParsers {

enum class Format {
    Brace, // "{...}" records of the DOVRAN and OSTRAVEL supplies without "{host:"
    Dovran, // "{host:" records of the DOVRAN supply
    Ostravel, // "{host:" records of the OSTRAVEL supply
    Tarvosk, // "{host:" records of the other supplies, the boot tools and the UART adapter
};

struct Reading
{
    double voltage = 0; // V
    double current = 0; // A
};

// The numbers of a record after its anchor; none when the anchor is missing or opens the record.
QList<double> numbersAfter(QStringView record, QStringView anchor);

// The selector of a format for the data source (0 "DC输出", 1 "开机线").
int selectorFor(Format format, int dataSource);

// One record's voltage and current; nothing for a count the format does not know or a current the
// format refuses.
std::optional<Reading> parse(Format format, QStringView record, int selector);

// Cuts the whole records out of the text received so far and leaves what follows the last one (its
// closing "}" or line end first) for the next chunk. "{host:" records end at the next CR LF; where the
// text holds no "{host:" and braces are allowed, records run from "{" to "}". A record that has not ended
// within RecordLimit characters is dropped, and so is text before any record start beyond that many: only
// what may begin the next record waits then.
enum class Framing { HostOrBrace, HostOnly };
QList<QString> takeRecords(QString &buffer, Framing framing);

// A record is some tens of characters; text that waits longer than this for its records keeps only its newest.
inline constexpr qsizetype BufferLimit = 64 * 1024;
inline constexpr qsizetype RecordLimit = 4096;

// How many of the last characters of text may be the beginning of start, cut off by the end of a chunk.
qsizetype partialStart(QStringView text, QStringView start);
// Adds received text to the buffer that takeRecords reads, within BufferLimit.
void append(QString &buffer, QStringView text);

} // namespace RecordParsers
