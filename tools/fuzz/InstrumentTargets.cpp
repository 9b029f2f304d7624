/*
 * Registers seven fuzz targets, each pairing a function that runs one input with a function that
 * returns its starting inputs. An input function passes the bytes to a parser, collector or
 * exchange and drops the results, so nothing here compares output. Stream targets cut the input
 * with chunks(), the counterpart of chunkedSeed() in the seed functions; the others take it whole.
 * Collectors and exchanges are made anew for each input, and only two files in the data folder,
 * written on first use, outlive a run.
 */
#include "FuzzTarget.h"

#include "MdnsResponder.h"
#include "RadioModule.h"
#include "core/WifiList.h"
#include "instruments/link/mdns/DnsMessage.h"
#include "instruments/link/mdns/MdnsBrowser.h"
#include "instruments/link/radio/WlanProtocal.h"
#include "pages/common/BraceObjects.h"
#include "pages/common/BusBoxReplies.h"
#include "pages/common/FirmwareExchange.h"
#include "pages/common/ScanCollector.h"
#include "pages/common/TestPoints.h"
#include "pages/common/TextDataTransfer.h"
#include "sample/writers/FileWriters.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkDatagram>
#include <QUdpSocket>

// What the instruments send: the radio module's answer lines, multicast DNS messages, the meters' value objects,
// the bus boxes' scan replies and device lists, and the words of the firmware and text-data exchanges. Streams
// arrive in chunks, as a link hands them over.
namespace {

void radioAnswers(QByteArrayView input)
{
    // Lives across the loop, because an answer may be spread over several chunks.
    WlanProtocal::AnswerCollector collector;
    for (QByteArrayView chunk : chunks(input)) {
        if (const std::optional<QByteArray> answer = collector.add(chunk))
            WlanProtocal::decodeAnswer(*answer);
    }
    // The raw input also goes straight to the decoder, which so meets bytes that the collector
    // would not have handed over as an answer.
    WlanProtocal::decodeAnswer(input);
}

// What the simulated module answers to every line of the set-up.
QList<QByteArray> radioSeeds()
{
    // One module takes all four lines in turn, so whatever state one line leaves is there for the
    // next.
    RadioModule module;
    WIFI_INFO network;
    network.name = QStringLiteral("bench-lab");
    network.password = QStringLiteral("solder-flux");
    const QByteArray join = WlanProtocal::commandLine(0x0004, WlanProtocal::credentialsContent(network, 1));
    QByteArray stream;
    for (const QByteArray &line :
        {WlanProtocal::scanLine(), join, WlanProtocal::joinLine(), WlanProtocal::addressQueryLine()}) {
        QList<QByteArray> replies;
        // The module takes a line without its prefix. sizeof counts the terminating zero of a
        // string constant, hence the -1: a prefix of four characters has size 5, and mid(4) starts
        // right behind it.
        module.take(line.mid(qsizetype(sizeof WlanProtocal::CommandPrefix) - 1), replies);
        for (const QByteArray &reply : replies)
            stream += reply;
    }
    // The same stream twice, once whole and once with piece length 9, so that answers are also met
    // cut in the middle.
    return {chunkedSeed(stream, 0), chunkedSeed(stream, 9)};
}

void mdnsMessages(QByteArrayView input)
{
    // A datagram arrives whole, so this input is not cut into chunks.
    const QByteArray message = input.toByteArray();
    Dns::readResponse(message);
    // Bytes that are not valid UTF-8 become replacement characters here, while readResponse() sees
    // them as they are.
    Dns::instanceOf(QString::fromUtf8(message), QStringLiteral("_http._tcp.local."));
    // The browser on a closed port of this machine: what it would ask goes nowhere.
    MdnsBrowser browser(QStringLiteral("_http._tcp.local."), QHostAddress::LocalHost, 9);
    // Handed over directly, without a datagram being received.
    browser.take(message);
}

// The simulated responder's answers to a browser's question, full and terse.
QList<QByteArray> mdnsSeeds()
{
    QList<QByteArray> seeds;
    for (const bool terse : {false, true}) {
        MdnsResponder responder;
        responder.setTerse(terse);
        responder.addService({"YORVENT-0001", "yorvent-0001.local", QHostAddress::LocalHost, 6666, 120});
        QUdpSocket asker;
        // Port 0 lets the system pick a free port, to which the responder's answer comes back.
        asker.bind(QHostAddress::LocalHost, 0);
        asker.writeDatagram(Dns::writeQuery({{QStringLiteral("_http._tcp.local."), Dns::PTR}}), QHostAddress::LocalHost,
            responder.port());
        const QDeadlineTimer deadline(5000);
        // The list grows over both rounds, so the full round waits for one seed and the terse
        // round for two. If an answer stays away, the five seconds of that round end the wait and
        // the list is shorter.
        while (!deadline.hasExpired() && seeds.size() < (terse ? 2 : 1)) {
            // The loop has to run this thread's events itself, since no event loop is spinning
            // while the seeds are built.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            while (asker.hasPendingDatagrams())
                seeds.append(asker.receiveDatagram().data());
        }
    }
    return seeds;
}

void meterObjects(QByteArrayView input)
{
    BraceObjects objects;
    for (QByteArrayView chunk : chunks(input)) {
        for (const QByteArray &object : objects.add(chunk.toByteArray()))
            readMeterValue(object);
    }
    // A second way to the same reader: the object is taken out of the whole input, without the
    // collector.
    readMeterValue(extractJson(input.toByteArray()));
}

QList<QByteArray> meterSeeds()
{
    // The first seed has two objects with nothing between them; the second has a stray closing
    // brace before its object and a value that is no number.
    return {chunkedSeed(R"({"type":"screen_r","value":"12.5"}{"type":"voltage","value":"0.45"})", 11),
        chunkedSeed(R"(x}{"type":"resis","value":"OL"})", 0)};
}

void busScan(QByteArrayView input)
{
    ScanCollector collector;
    for (QByteArrayView chunk : chunks(input)) {
        const QByteArray bytes = chunk.toByteArray();
        // A running collection comes first, so a later "SCAN:" is added to it and does not start
        // another. Otherwise a chunk such as "{SCAN:DEVICE_0_m" starts one, and a chunk without
        // the word is dropped.
        const std::optional<QString> reply = collector.collecting() ? collector.add(bytes)
            : bytes.contains("SCAN:")                               ? collector.start(bytes)
                                                                    : std::nullopt;
        if (reply)
            decodeScanText(*reply);
    }
    decodeBinaryScan(input.toByteArray());
}

QList<QByteArray> busScanSeeds()
{
    // For example, segment('1', "5a", "00", "01") gives DEVICE_1_model1d=0x5a; then a line break
    // and makr=0x00; uniq=0x01;
    const auto segment = [](char address, const char *model, const char *maker, const char *unique) {
        return QByteArray("DEVICE_") + address + "_model1d=0x" + model + ";\r\nmakr=0x" + maker + "; uniq=0x" + unique
            + ";";
    };
    const QByteArray text = "{SCAN:" + segment('0', "11", "22", "33") + segment('1', "5a", "00", "01")
        + segment('2', "00", "00", "00") + "}";
    QByteArray groups;
    // Sixteen groups of three bytes, 48 in all: group 5 is 00 00 12, every other one FF FF FF.
    for (int k = 0; k < 16; ++k)
        groups += k == 5 ? QByteArray::fromHex("000012") : QByteArray(3, '\xFF');
    return {chunkedSeed(text, 16), chunkedSeed("SCAN2:" + groups, 0)};
}

void busDevices(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    readBusDevices(text);
    TestPoints points(text);
    // Runs once more than there are points, four times for three, so stepping past the last point
    // and stepping through an empty list are covered too.
    for (qsizetype i = 0; i <= points.count(); ++i)
        points.next();
}

QList<QByteArray> busDevicesSeeds()
{
    return {"U1-3~U2-0~U3-x~", "TP1,TP2,,TP3,"};
}

// A firmware image in the application folder, written once, for the exchanges to offer.
QString firmwareImage()
{
    static const QString path = [] {
        const QString file = dataFolderPath() + QStringLiteral("/fuzz_firmware.bin");
        SampleWriters::writeFirmwareImage(file, QStringLiteral("KOLV_X_Version_2.0.0"));
        return file;
    }();
    return path;
}

// Every page's way of the exchange, each saying yes to what it asks, until the link goes.
void firmwareWords(QByteArrayView input)
{
    const QList<QByteArrayView> words = chunks(input);
    for (const auto variant : {FirmwareExchange::Variant::BusBox, FirmwareExchange::Variant::Meter,
             FirmwareExchange::Variant::BootTool, FirmwareExchange::Variant::UartAdapter,
             FirmwareExchange::Variant::ChipProgrammer, FirmwareExchange::Variant::PortTester}) {
        // A new exchange for each variant, so that all six start from the same state with the same
        // words.
        FirmwareExchange exchange(variant);
        exchange.setModel(QStringLiteral("X"), firmwareImage());
        bool asked = false;
        QObject::connect(&exchange, &PageExchange::question, [&asked] { asked = true; });
        for (QByteArrayView word : words) {
            const QByteArray bytes = word.toByteArray();
            // A word that handle() does not take is offered as a version reply, for the port
            // tester alone.
            if (!exchange.handle(bytes) && variant == FirmwareExchange::Variant::PortTester)
                exchange.versionReply(bytes);
            // The flag is cleared before answer() runs, so a question raised by the answer itself
            // is kept for the next word. Answering here and not in the signal handler lets
            // handle() return first.
            if (std::exchange(asked, false))
                exchange.answer(true);
        }
        exchange.linkLost();
    }
}

QList<QByteArray> firmwareSeeds()
{
    QByteArray words = "KOL_User";
    const QList<QByteArray> rest {"KOLV_X_Version_1.0.0", "KOLV_X_Version_1.0.0", "KOL_Boot", "KOLV_X_Version_1.0.0",
        "update_kolx", "ack_kolx", "ack_kolx", "ack_kolx"};
    for (const QByteArray &word : rest)
        words += word;
    // Cut into the words: each of them is 8, 20 or 11 bytes, so the seed with length 0 is one chunk and the
    // fuzzer finds the cuts.
    return {chunkedSeed(words, 0), chunkedSeed("KOL_UserKOLV_X_Version_1.0.0", 8)};
}

QString textDataFile()
{
    static const QString path = [] {
        const QString file = dataFolderPath() + QStringLiteral("/fuzz_text_data.bin");
        // Closed when the lambda returns, so the text is on disk before a transfer is given the
        // path.
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write("line one\r\nline two\r\nline three\r\n");
        return file;
    }();
    return path;
}

void textDataWords(QByteArrayView input)
{
    TextDataTransfer transfer(textDataFile());
    bool asked = false;
    QObject::connect(&transfer, &PageExchange::question, [&asked] { asked = true; });
    // Comes before the words because the seeds begin with the reply to this query.
    transfer.queryVersion();
    for (QByteArrayView word : chunks(input)) {
        transfer.handle(word.toByteArray());
        if (std::exchange(asked, false))
            transfer.answer(true);
    }
    transfer.linkLost();
}

QList<QByteArray> textDataSeeds()
{
    // Piece length 11 is the length of "KOL_text_ok"; the version line before these words takes 21
    // bytes.
    return {chunkedSeed("TEXT_DATA_Version_3\r\nKOL_text_okKOL_text_okKOL_text_okKOL_text_ok", 11),
        chunkedSeed("TEXT_DATA_Version_4", 0)};
}

} // namespace

KLV_FUZZ_TARGET("radio-answers", radioAnswers, radioSeeds);
KLV_FUZZ_TARGET("mdns-messages", mdnsMessages, mdnsSeeds);
KLV_FUZZ_TARGET("meter-objects", meterObjects, meterSeeds);
KLV_FUZZ_TARGET("bus-scan", busScan, busScanSeeds);
KLV_FUZZ_TARGET("bus-devices", busDevices, busDevicesSeeds);
KLV_FUZZ_TARGET("firmware-words", firmwareWords, firmwareSeeds);
KLV_FUZZ_TARGET("text-data-words", textDataWords, textDataSeeds);
