#include "FuzzTarget.h"

#include "BootInstruments.h"
#include "ChipInstruments.h"
#include "MeterInstruments.h"
#include "RadioModule.h"
#include "core/WifiList.h"
#include "instruments/link/radio/WlanProtocal.h"
#include "pages/bootdetect/PhoneBootLog.h"
#include "pages/bootdetect/RecordParsers.h"
#include "pages/bootdetect/TcpRecords.h"
#include "pages/bootdetect/UartLog.h"
#include "pages/chiptest/BasebandChipExchange.h"
#include "pages/chiptest/ChargeChipExchange.h"
#include "pages/chiptest/ChipWords.h"
#include "pages/chiptest/FunAreaCDPage.h"
#include "pages/chiptest/PortBox.h"
#include "pages/common/BraceObjects.h"
#include "pages/common/FirmwareExchange.h"
#include "pages/common/TestPoints.h"
#include "pages/common/WifiDialogs.h"
#include "pages/common/WifiSetup.h"
#include "pages/measure/BluetoothFrames.h"
#include "pages/measure/BusDetection.h"
#include "pages/measure/PinRating.h"
#include "pages/measure/ProjectionScreen.h"
#include "pages/measure/ResistanceMeterLinks.h"
#include "pages/measure/SignalBoxLinks.h"
#include "sample/writers/FileWriters.h"

#include <QApplication>
#include <QDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QtEndian>

#include <memory>

// What the function pages read from their instruments: the Bluetooth adapter's frames, the meters' readings
// in the pin table and on the projection screen, the bus box's detection answer, the supplies' and boot
// tools' current records, the UART adapter's grouped boot log and a phone's iBoot log, the chip programmers'
// words and the charge-port tester's reports, and the radio module's answers as the Wi-Fi set-up takes them.
// Streams arrive in chunks, as a link hands them over.
namespace {

// A firmware image for the exchanges to offer, written once.
QString firmwareImage()
{
    static const QString path = [] {
        const QString file = dataFolderPath() + QStringLiteral("/fuzz_page_firmware.bin");
        SampleWriters::writeFirmwareImage(file, QStringLiteral("KOLV_X_Version_2.0.0"));
        return file;
    }();
    return path;
}

void bluetoothFrames(QByteArrayView input)
{
    BluetoothFrames::Reader reader;
    for (QByteArrayView chunk : chunks(input)) {
        for (const BluetoothFrames::Event &event : reader.add(chunk.toByteArray())) {
            BluetoothFrames::quardelAddress(event.meters);
            BluetoothFrames::quardelLabel(event.meters);
        }
    }
    BluetoothMeterRecord::read(input.toByteArray());
}

// The simulated adapter's answers: the meter list, the connection, a reading and the meter going away.
QList<QByteArray> bluetoothSeeds()
{
    QByteArray list(16, '\0');
    for (const QByteArray &name : {QByteArray("QUARDEL-01"), QByteArray("OTHER")})
        list += '\x01' + QByteArray::fromHex("A1B2C3D4E5F6") + name.leftJustified(12, '\0', true);
    char value[4];
    qToLittleEndian(12.5f, value);
    const QByteArray stream = BluetoothAdapterInstrument::frame(0x0400, list + '\x01')
        + BluetoothAdapterInstrument::frame(0x0401, QByteArray(16, '\0') + '\x01')
        + BluetoothAdapterInstrument::frame(0x0912, QByteArray(17, '\0') + QByteArray(value, 4) + QByteArray(2, '\0'))
        + BluetoothAdapterInstrument::frame(0x0001, QByteArray(8, '\0'));
    return {chunkedSeed(stream, 0), chunkedSeed(stream, 13)};
}

// A meter's readings as the resistance preview puts them into its pin table and rates them, and as the
// projection screen shows them.
void meterReadings(QByteArrayView input)
{
    static ProjectionScreen *screen = new ProjectionScreen(nullptr, 0);
    BraceObjects objects;
    for (QByteArrayView chunk : chunks(input)) {
        for (const QByteArray &object : objects.add(chunk.toByteArray())) {
            const std::optional<MeterValue> value = readMeterValue(object);
            if (!value)
                continue;
            screen->showValue(value->type, value->value);
            for (const std::optional<QString> &text :
                {PinRating::resistanceText(value->value), PinRating::voltageText(value->value)}) {
                if (!text)
                    continue;
                for (const auto form : {PinRating::Form::Fill, PinRating::Form::Edit}) {
                    const double number = PinRating::valueOf(*text, form);
                    for (const char *reference : {"GND", "OL", "120", "-5", "99999999999999999999"})
                        PinRating::statusText(PinRating::rate(number, QString::fromLatin1(reference), 10));
                }
            }
        }
    }
}

QList<QByteArray> meterReadingSeeds()
{
    return {chunkedSeed(R"({"type":"resis","value":"0.125"}{"type":"voltage","value":"-3.30"})"
                        R"({"type":"screen_r","value":"OL"}{"type":"screen_v","value":"12.5"})",
        19)};
}

// The box's answer against the pattern of the devices the input's first line lists.
void busDetection(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    const qsizetype split = text.indexOf(u'\n');
    const QList<BusDevice> devices = readBusDevices(split < 0 ? QString() : text.left(split));
    const QString answer = text.mid(split + 1);
    const std::optional<QString> expected = BusDetection::expectedReply(devices);
    BusDetection::evaluate(answer, expected.value_or(answer), devices);
    BusDetection::evaluate(answer, answer, devices);
}

QList<QByteArray> busDetectionSeeds()
{
    return {"U1-1~U2-2~U3-5~\n{RES:110010000000000}", "U1-0~U2-3~\n{RES:001000000000000}", "\n{RES:1}"};
}

// The records of every format, cut as each link cuts them, and read for both data sources.
void supplyRecords(QByteArrayView input)
{
    for (const auto framing : {RecordParsers::Framing::HostOrBrace, RecordParsers::Framing::HostOnly}) {
        QString buffer;
        for (QByteArrayView chunk : chunks(input)) {
            buffer += QString::fromLatin1(chunk);
            for (const QString &record : RecordParsers::takeRecords(buffer, framing)) {
                for (const auto format : {RecordParsers::Format::Brace, RecordParsers::Format::Dovran,
                         RecordParsers::Format::Ostravel, RecordParsers::Format::Tarvosk}) {
                    for (const int source : {0, 1})
                        RecordParsers::parse(format, record, RecordParsers::selectorFor(format, source));
                }
            }
        }
    }
}

QList<QByteArray> supplyRecordSeeds()
{
    QList<QByteArray> seeds;
    for (const auto kind : {SupplyRecords::Kind::Tarvosk, SupplyRecords::Kind::Dovran, SupplyRecords::Kind::Ostravel,
             SupplyRecords::Kind::Brace}) {
        QByteArray stream;
        for (int i = 0; i < 4; ++i)
            stream += SupplyRecords::record(kind, 5.0, 0.1 * i);
        seeds.append(chunkedSeed(stream, 17));
    }
    return seeds;
}

// A Wi-Fi supply's bytes: the link's filler cleaned away, the records assembled and read.
void wifiSupplyRecords(QByteArrayView input)
{
    TcpRecordAssembler assembler;
    for (QByteArrayView chunk : chunks(input)) {
        const QByteArray clean = cleanWifiChunk(chunk.toByteArray());
        for (const QString &record : assembler.add(QString::fromLatin1(clean))) {
            for (const int source : {0, 1}) {
                RecordParsers::parse(RecordParsers::Format::Tarvosk, record,
                    RecordParsers::selectorFor(RecordParsers::Format::Tarvosk, source));
            }
        }
    }
}

QList<QByteArray> wifiSupplySeeds()
{
    QByteArray stream = "\xAA\x78";
    for (int i = 0; i < 4; ++i) {
        QByteArray record = SupplyRecords::record(SupplyRecords::Kind::Tarvosk, 5.0, 0.2 * i);
        stream += record + 'x';
    }
    stream += QByteArray(3, '\0');
    return {chunkedSeed(stream, 0), chunkedSeed(stream, 23)};
}

// The NUVELL adapter's stream: its current records taken out and read, the log cut into its groups.
void uartBootLog(QByteArrayView input)
{
    MixedStream mixed;
    UartLogParserWorker worker;
    for (QByteArrayView chunk : chunks(input)) {
        const MixedStream::Parts parts = mixed.add(QString::fromUtf8(chunk));
        for (const QString &record : parts.records) {
            RecordParsers::parse(
                RecordParsers::Format::Tarvosk, record, RecordParsers::selectorFor(RecordParsers::Format::Tarvosk, 1));
        }
        worker.onReceiveRawData(parts.log);
    }
    worker.onClearBuffer();
    worker.onReceiveRawData(QString::fromUtf8(input));
}

QList<QByteArray> uartBootLogSeeds()
{
    QList<QByteArray> groups;
    for (int k = 1; k <= 5; ++k)
        groups.append(UartAdapter::bootLog(3, "[g" + QByteArray::number(k) + "] "));
    const QList<QByteArray> records {SupplyRecords::record(SupplyRecords::Kind::Tarvosk, 5.0, 0.3)};
    QList<QByteArray> seeds;
    for (const int piece : {0, 37}) {
        QByteArray stream;
        for (const QByteArray &part : UartAdapter::groupedLog(groups, records, 64))
            stream += part;
        seeds.append(chunkedSeed(stream, quint8(piece)));
    }
    return seeds;
}

// A phone's iBoot log as a capture gathers it, then its analysis and the links of the result.
void phoneBootLog(QByteArrayView input)
{
    BootLogWatch watch;
    for (QByteArrayView chunk : chunks(input)) {
        if (watch.add(QString::fromUtf8(chunk)))
            break;
    }
    for (const bool loggedIn : {false, true}) {
        QList<BootPanicEntry> panics = watch.panics();
        for (const ResultParagraph &paragraph : analyseBootLog(watch.log(), panics, loggedIn))
            readResultLink(paragraph.text);
    }
    readResultLink(QString::fromUtf8(input));
}

QList<QByteArray> phoneBootLogSeeds()
{
    const QByteArray loop = PhoneBootLog::panicLoop(3);
    return {chunkedSeed(loop, 0), chunkedSeed(loop, 200), chunkedSeed(UartAdapter::bootLog(20), 0)};
}

// Answers yes to every question an exchange asks, as a user who wants every update.
template<typename Exchange> void sayYes(Exchange &exchange, bool &asked)
{
    QObject::connect(&exchange, &PageExchange::question, [&asked] { asked = true; });
}

// The charge-chip tab's words: a read, whose dump is filled in when the programmer starts it, and a write.
void chargeChipWords(QByteArrayView input)
{
    const QList<QByteArrayView> words = chunks(input);
    for (const bool write : {false, true}) {
        ChargeChipExchange exchange(firmwareImage());
        exchange.firmware().setModel(QStringLiteral("X"), firmwareImage());
        bool asked = false;
        sayYes(exchange.firmware(), asked);
        if (write)
            exchange.startWrite(QByteArray(3000, '\x5A'));
        else
            exchange.startRead();
        for (QByteArrayView word : words) {
            exchange.handle(word.toByteArray());
            if (exchange.state() == ChargeChipExchange::State::Dumping)
                exchange.handle(QByteArray(ChargeChipExchange::ChipSize, '\xFF'));
            if (std::exchange(asked, false))
                exchange.firmware().answer(true);
        }
        exchange.linkLost();
    }
}

QList<QByteArray> chargeChipSeeds()
{
    const QByteArray crc = QByteArray::number(ChipProgrammer::crc16Modbus(QByteArray(0x100000, '\xFF')));
    QByteArray read = "KOL_OKKOL_find_charge_chipKOL_charge_chip_read_verify:" + crc;
    QByteArray write = "KOL_find_charge_chipKOL_charge_chip_dataKOL_charge_chip_data_okKOL_charge_write_success"
                       "KOL_charge_chip_write_verify:12345KOL_charge_chip_heartbeat";
    return {chunkedSeed(read, 20), chunkedSeed(write, 20), chunkedSeed("KOL_none_charge_chipKOL_dev_btn_write", 0)};
}

// The baseband page's words: a read whose bytes may come in pieces, then a write of what was read.
void basebandWords(QByteArrayView input)
{
    BasebandChipExchange exchange(firmwareImage());
    exchange.firmware().setModel(QStringLiteral("X"), firmwareImage());
    bool asked = false;
    sayYes(exchange.firmware(), asked);
    exchange.startRead();
    bool writing = false;
    for (QByteArrayView word : chunks(input)) {
        exchange.handle(word.toByteArray());
        if (std::exchange(asked, false))
            exchange.firmware().answer(true);
        if (exchange.hasImage() && !std::exchange(writing, true))
            exchange.startWrite();
    }
    exchange.linkLost();
}

QList<QByteArray> basebandSeeds()
{
    const QByteArray image = ChipProgrammer::pattern(1024, 7);
    return {chunkedSeed(image.left(1000), 0) /* a read cut short */,
        chunkedSeed(image + ChipWords::WriteStart + ChipWords::WriteEnd + ChipWords::WriteSuccess, 128),
        chunkedSeed(ChipWords::NotOnChipScreen + ChipWords::User + "KOLV_X_Version_1.0.0", 0)};
}

// Closes every modal box a page opens, so that a warning or question never waits for a user.
struct ModalCloser
{
    ModalCloser()
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
            else if (QWidget *widget = QApplication::activeModalWidget())
                widget->close();
        });
        timer.start();
    }
    QTimer timer;
};

void closeModalBoxes()
{
    static ModalCloser closer;
}

// The charge-port tester page, made once: its reports, words and firmware exchange.
void portTesterAnswers(QByteArrayView input)
{
    closeModalBoxes();
    static FunAreaCDPage *page = [] {
        auto *made = new FunAreaCDPage;
        made->setIndex(0); // bound to a drawing, the page takes what its link receives
        return made;
    }();
    for (QByteArrayView chunk : chunks(input))
        emit page->portBox()->received(chunk.toByteArray());
}

// The simulated tester's report on the page's standards command, a protocol report, and its words.
QList<QByteArray> portTesterSeeds()
{
    PortTester tester(PortTester::Settings {});
    QByteArray stream;
    QObject::connect(&tester, &PortTester::send, [&stream](const QByteArray &bytes) { stream += bytes; });
    tester.receive(QJsonDocument(
        QJsonObject {{QStringLiteral("type"), QStringLiteral("lightning_resis")}, {QStringLiteral("errorrate"), 0.1}})
                       .toJson(QJsonDocument::Compact));
    QByteArray protocol = R"({"type":"protocol_analysis","vbus":"9.01","ibus":"1.2","protocol":"PD"})";
    return {chunkedSeed(stream, 0), chunkedSeed(stream + protocol, 31),
        chunkedSeed("{KOL_User}{KOL_open_charge_page}KOLV_X_Version_1.0.0", 0)};
}

// The links that the resistance preview and signal detection pages share, with no page open: every chunk
// of the serial and TCP links, as they hand them over, and what the links ask or warn closed at once.
void resistanceMeterAnswers(QByteArrayView input)
{
    closeModalBoxes();
    ResistanceMeterLinks *links = ResistanceMeterLinks::instance(0);
    for (QByteArrayView chunk : chunks(input)) {
        links->handleSerialData(chunk.toByteArray());
        links->handleTcpData(chunk.toByteArray());
    }
}

QList<QByteArray> resistanceMeterSeeds()
{
    QList<QByteArray> seeds = meterReadingSeeds() + bluetoothSeeds();
    seeds.append(chunkedSeed("KOL_UserKOLV_X_Version_1.0.0KOL_RFFE_Online{RES:1}", 0));
    return seeds;
}

void signalBoxAnswers(QByteArrayView input)
{
    closeModalBoxes();
    SignalBoxLinks *links = SignalBoxLinks::instance(0);
    for (QByteArrayView chunk : chunks(input)) {
        links->handleSerialData(chunk.toByteArray());
        links->handleTcpData(chunk.toByteArray());
    }
}

QList<QByteArray> signalBoxSeeds()
{
    return {chunkedSeed("KOL_OK{RES:111000000000000}{SCAN:DEVICE_1_model1d=0x5a;\r\nmakr=0x00; uniq=0x01;}", 8),
        chunkedSeed("TEXT_DATA_Version_3\r\nKOL_text_okKOL_RFFE_Offline", 0)};
}

// The radio module's answers as the Wi-Fi set-up of a page takes them, with no network dialog open.
void wifiSetupAnswers(QByteArrayView input)
{
    WifiSetup setup(nullptr, {[] { return false; }, [](const QByteArray &) {}});
    WlanProtocal::AnswerCollector collector;
    for (QByteArrayView chunk : chunks(input)) {
        if (const std::optional<QByteArray> answer = collector.add(chunk))
            setup.takeAnswer(*answer);
    }
    setup.takeAnswer(input.toByteArray());
    setup.networks();
}

QList<QByteArray> wifiSetupSeeds()
{
    RadioModule module;
    QByteArray stream;
    for (const QByteArray &line :
        {WlanProtocal::scanLine(), WlanProtocal::joinLine(), WlanProtocal::addressQueryLine()}) {
        QList<QByteArray> replies;
        module.take(line.mid(qsizetype(sizeof WlanProtocal::CommandPrefix) - 1), replies);
        for (const QByteArray &reply : replies)
            stream += reply;
    }
    return {chunkedSeed(stream, 0), chunkedSeed(stream, 5)};
}

} // namespace

KLV_FUZZ_TARGET("bluetooth-frames", bluetoothFrames, bluetoothSeeds);
KLV_FUZZ_TARGET("meter-readings", meterReadings, meterReadingSeeds);
KLV_FUZZ_TARGET("bus-detection", busDetection, busDetectionSeeds);
KLV_FUZZ_TARGET("supply-records", supplyRecords, supplyRecordSeeds);
KLV_FUZZ_TARGET("wifi-supply-records", wifiSupplyRecords, wifiSupplySeeds);
KLV_FUZZ_TARGET("uart-boot-log", uartBootLog, uartBootLogSeeds);
KLV_FUZZ_TARGET("phone-boot-log", phoneBootLog, phoneBootLogSeeds);
KLV_FUZZ_TARGET("charge-chip-words", chargeChipWords, chargeChipSeeds);
KLV_FUZZ_TARGET("baseband-chip-words", basebandWords, basebandSeeds);
KLV_FUZZ_TARGET("port-tester-answers", portTesterAnswers, portTesterSeeds);
KLV_FUZZ_TARGET("wifi-setup-answers", wifiSetupAnswers, wifiSetupSeeds);
KLV_FUZZ_TARGET("resistance-meter-answers", resistanceMeterAnswers, resistanceMeterSeeds);
KLV_FUZZ_TARGET("signal-box-answers", signalBoxAnswers, signalBoxSeeds);
