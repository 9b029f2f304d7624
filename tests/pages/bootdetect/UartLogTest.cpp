#include "pages/bootdetect/UartLog.h"
#include "pages/bootdetect/RecordParsers.h"
#include "pages/bootdetect/TcpRecords.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString marker(int group)
{
    return UartLogParserWorker::marker(group);
}

// What the parser emits for the pieces, in order.
QList<BatchLogData> parse(const QStringList &pieces, UartLogParserWorker *worker = nullptr)
{
    UartLogParserWorker own;
    UartLogParserWorker &parser = worker ? *worker : own;
    QList<BatchLogData> batches;
    QObject::connect(
        &parser, &UartLogParserWorker::dataParsed, [&](const BatchLogData &batch) { batches.append(batch); });
    for (const QString &piece : pieces)
        parser.onReceiveRawData(piece);
    return batches;
}

TEST(UartLogGroups, AGroupIsDeliveredWhenItsClosingMarkerArrives)
{
    UartLogParserWorker worker;
    const QList<BatchLogData> batches = parse({marker(2), QStringLiteral("T"), marker(2)}, &worker);
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batches[0].group2, QStringLiteral("T"));
    EXPECT_EQ(worker.pending(), 0);
}

TEST(UartLogGroups, MarkersOfOtherGroupsInsideAGroupAreText)
{
    const QList<BatchLogData> batches
        = parse({QStringLiteral("noise") + marker(1) + "A" + marker(3) + "B" + marker(1) + "tail"});
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batches[0].group1, QStringLiteral("A") + marker(3) + "B");
    EXPECT_TRUE(batches[0].group3.isEmpty());
}

TEST(UartLogGroups, SeveralGroupsOfOnePieceComeInOneBatch)
{
    const QList<BatchLogData> batches = parse({marker(4) + "four" + marker(4) + marker(1) + "one" + marker(1)});
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batches[0].group4, QStringLiteral("four"));
    EXPECT_EQ(batches[0].group1, QStringLiteral("one"));
}

TEST(UartLogGroups, EmptyGroupsAndTextWithoutMarkersSendNothing)
{
    UartLogParserWorker worker;
    EXPECT_TRUE(parse({marker(5) + marker(5), QStringLiteral("no marker here")}, &worker).isEmpty());
    EXPECT_EQ(worker.pending(), QStringLiteral("no marker here").size());
    worker.onClearBuffer();
    EXPECT_EQ(worker.pending(), 0);
}

TEST(UartLogGroups, MarkersCutBetweenPiecesAreFound)
{
    const QString text = marker(3) + "line one\r\nline two\r\n" + marker(3);
    QStringList pieces;
    for (qsizetype at = 0; at < text.size(); at += 5)
        pieces.append(text.mid(at, 5));
    const QList<BatchLogData> batches = parse(pieces);
    QString group3;
    for (const BatchLogData &batch : batches)
        group3 += batch.group3;
    EXPECT_EQ(group3, QStringLiteral("line one\r\nline two\r\n"));
}

TEST(MixedStream, RecordsAndLogTextAreSeparatedAcrossChunks)
{
    MixedStream stream;
    MixedStream::Parts first = stream.add(QStringLiteral("boot line\r\n{ho"));
    EXPECT_EQ(first.log, QStringLiteral("boot line\r\n"));
    EXPECT_TRUE(first.records.isEmpty());
    EXPECT_EQ(stream.pending(), QStringLiteral("{ho"));
    MixedStream::Parts second = stream.add(QStringLiteral("st:a,{T1}}\r\nmore log"));
    EXPECT_EQ(second.records, QList<QString> {QStringLiteral("{host:a,{T1}}\r\n")});
    EXPECT_EQ(second.log, QStringLiteral("more log"));
    // A chunk that is exactly one record leaves no log text.
    MixedStream::Parts record = stream.add(QStringLiteral("{host:b}\r\n"));
    EXPECT_EQ(record.records.size(), 1);
    EXPECT_TRUE(record.log.isEmpty());
    // A record without its end waits.
    EXPECT_TRUE(stream.add(QStringLiteral("{host:c")).records.isEmpty());
    EXPECT_EQ(stream.pending(), QStringLiteral("{host:c"));
}

TEST(WifiRecords, TheLinksFillerIsCleanedAwayBeforeRecordsAreRead)
{
    const QByteArray chunk = QByteArray::fromHex("aa7805") + "{host:a,{T0,5.0,0.3}}\r\n" + QByteArray(1, '\x05')
        + QByteArray(1, '\0') + "{host:b";
    const QByteArray cleaned = cleanWifiChunk(chunk);
    EXPECT_EQ(cleaned, QByteArray("\x05{host:a,{T0,5.0,0.3}}\r\n{host:b"));
    TcpRecordAssembler assembler;
    EXPECT_EQ(
        assembler.add(QString::fromLatin1(cleaned)), QList<QString> {QStringLiteral("{host:a,{T0,5.0,0.3}}\r\n")});
    EXPECT_TRUE(assembler.open());
    EXPECT_EQ(assembler.add(QStringLiteral(",{T0,5.0,0.4}}\r\n")),
        QList<QString> {QStringLiteral("{host:b,{T0,5.0,0.4}}\r\n")});
}

} // namespace

TEST(BootBuffers, TextThatNeverEndsAnythingIsHeldOnlyWithinItsBound)
{
    using RecordParsers::Framing;
    const QString flood(70000, u'x');
    // More than a record may hold, yet within what the record text keeps.
    const QString overLimit(RecordParsers::RecordLimit + 1, u'x');
    // What waits of the text after its records are taken.
    const auto takenFrom = [](const QString &text, Framing framing = Framing::HostOnly) {
        QString buffer;
        RecordParsers::append(buffer, text);
        RecordParsers::takeRecords(buffer, framing);
        return buffer.size();
    };
    const struct
    {
        const char *name;
        std::function<qsizetype()> feed; // what is held after the flood
        qsizetype held;
    } cases[] = {
        {"open log group",
            [&] {
                UartLogParserWorker parser;
                parser.onReceiveRawData(marker(1));
                for (qsizetype sent = 0; sent <= UartLogParserWorker::Limit; sent += flood.size())
                    parser.onReceiveRawData(flood);
                return parser.pending();
            },
            0},
        {"mixed record",
            [&] {
                MixedStream stream;
                stream.add(QStringLiteral("{host:") + flood);
                return stream.pending().size();
            },
            0},
        {"Wi-Fi record",
            [&] {
                TcpRecordAssembler records;
                records.add(u'{' + flood);
                return qsizetype(records.open());
            },
            0},
        {"record text",
            [&] {
                QString buffer = QStringLiteral("old");
                RecordParsers::append(buffer, flood);
                RecordParsers::append(buffer, QStringLiteral("{host:1}"));
                EXPECT_TRUE(buffer.endsWith(QStringLiteral("{host:1}")));
                return buffer.size();
            },
            RecordParsers::BufferLimit},
        {"host record without its line end", [&] { return takenFrom("{host:a,{T1}}\r\n{host:" + overLimit); }, 0},
        {"brace record without its end", [&] { return takenFrom("{V" + overLimit, Framing::HostOrBrace); }, 0},
        {"text without a record start", [&] { return takenFrom(overLimit + "{hos"); }, 4},
        {"text before a record start", [&] { return takenFrom(overLimit + "{host:1,"); }, 8},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.feed(), c.held) << c.name;

    // What comes after a dropped record is read as ever.
    QString records = "{host:a," + overLimit;
    RecordParsers::takeRecords(records, Framing::HostOnly);
    records += QStringLiteral("{host:b}\r\n");
    EXPECT_EQ(RecordParsers::takeRecords(records, Framing::HostOnly), QList<QString> {QStringLiteral("{host:b}")});

    // What comes after a dropped record is read as ever.
    MixedStream stream;
    stream.add(QStringLiteral("{host:") + flood);
    EXPECT_EQ(stream.add(QStringLiteral("{host:b}\r\n")).records, QList<QString> {QStringLiteral("{host:b}\r\n")});
}
