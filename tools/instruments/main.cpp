// Starts the simulated instruments, so that every page can be tried by hand: text-protocol instruments on
// pseudo-terminals (each with a radio module), Wi-Fi instruments on loopback TCP and a multicast DNS
// responder on loopback that announces them. Writes the lines that make the program list them into the
// deployment settings of a program folder when one is given.
#include "BootInstruments.h"
#include "MdnsResponder.h"
#include "PortList.h"
#include "SerialInstrument.h"
#include "TcpInstrument.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <memory>

namespace {

struct SerialKind
{
    const char *model;
    const char *serialNumber;
};

// One instrument per kind of page: meters, bus boxes, boot tools, programmers, the tester.
constexpr SerialKind SerialKinds[] = {
    {"PELLAN", "KOLV_PELLAN_SIM01"},
    {"NUVELL", "KOLV_NUVELL_SIM01"},
    {"HALBERN", "KOLV_RFFE_SIM01"},
    {"WESTRA", "KOLV_WESTRA_SIM01"},
    {"YORVENT", "KOLV_YORVENT_SIM01"},
    {"FENNIK", "KOLV_FENNIK_SIM01"},
};

Faults faultsFrom(const QString &text)
{
    Faults faults;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("split"))
            faults.split = true;
        else if (part == QLatin1String("silent"))
            faults.silent = true;
        else if (part.startsWith(QLatin1String("garble=")))
            faults.garbleRate = part.mid(7).toDouble();
    }
    return faults;
}

void writeSettings(const QString &programFolder, const QList<PortList::Entry> &ports, quint16 mdnsPort)
{
    const QString file = QDir(programFolder).filePath(QStringLiteral("deployment.ini"));
    PortList::writeInto(file, ports);
    PortList::pointMdnsAtIn(file, mdnsPort);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("klv_instruments"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated instruments on pseudo-terminals and loopback."));
    parser.addHelpOption();
    const QCommandLineOption folder({QStringLiteral("folder")}, QStringLiteral("Where the serial links appear."),
        QStringLiteral("dir"), QDir::temp().filePath(QStringLiteral("klv-instruments")));
    const QCommandLineOption program({QStringLiteral("program-folder")},
        QStringLiteral("Write the ports and the responder into this folder's deployment.ini."), QStringLiteral("dir"));
    const QCommandLineOption faults({QStringLiteral("faults")},
        QStringLiteral("split, garble=RATE, silent (comma-separated)."), QStringLiteral("list"));
    const QCommandLineOption mdnsPort({QStringLiteral("mdns-port")}, QStringLiteral("The responder's port."),
        QStringLiteral("port"), QStringLiteral("15353"));
    const QCommandLineOption tcpPort({QStringLiteral("tcp-port")}, QStringLiteral("The Wi-Fi instrument's port."),
        QStringLiteral("port"), QStringLiteral("6666"));
    parser.addOptions({folder, program, faults, mdnsPort, tcpPort});
    parser.process(app);

    QDir().mkpath(parser.value(folder));
    const Faults chosen = faultsFrom(parser.value(faults));
    QTextStream out(stdout);
    std::vector<std::unique_ptr<SerialInstrument>> serial;
    QList<PortList::Entry> ports;
    for (const SerialKind &kind : SerialKinds) {
        TextInstrument::Settings settings;
        settings.model = kind.model;
        settings.restartUnplugs = true;
        const QString path
            = QDir(parser.value(folder)).filePath(QStringLiteral("tty%1").arg(QLatin1String(kind.model)));
        auto instrument = std::make_unique<SerialInstrument>(path, settings);
        instrument->instrument().setFaults(chosen);
        ports.append({path, QLatin1String(kind.serialNumber)});
        out << kind.model << " on " << path << " (" << kind.serialNumber << ")\n";
        serial.push_back(std::move(instrument));
    }

    // The boot-up page's supplies stream records once a capture starts, its UART adapters play a boot log
    // (the NUVELL adapter in groups, with its records mixed in), and the phone tab's tool sends a panic loop.
    std::vector<std::unique_ptr<QObject>> boot;
    // The meters and boxes that the boot-up page also takes as supplies stream records when asked.
    // Nothing is sent into a line that the program has stopped reading, so that a program that went away
    // leaves the instruments as they were.
    auto lineFree = [](PtyPort &port) { return [&port] { return port.unread() < 4096; }; };
    for (qsizetype i : {0, 1, 3}) {
        CurrentSupply::Settings stream;
        stream.lineFree = lineFree(serial[i]->port());
        boot.push_back(std::make_unique<CurrentSupply>(serial[i]->instrument(), stream));
    }
    const std::pair<const char *, SupplyRecords::Kind> supplies[]
        = {{"TARVOSK", SupplyRecords::Kind::Tarvosk}, {"DOVRAN", SupplyRecords::Kind::Dovran}};
    for (const auto &[model, records] : supplies) {
        const QString path = QDir(parser.value(folder)).filePath(QStringLiteral("tty%1").arg(QLatin1String(model)));
        auto instrument = std::make_unique<SerialInstrument>(path, TextInstrument::Settings {.model = model});
        CurrentSupply::Settings stream;
        stream.records = records;
        stream.lineFree = lineFree(instrument->port());
        boot.push_back(std::make_unique<CurrentSupply>(instrument->instrument(), stream));
        ports.append({path, QStringLiteral("KOLV_%1_SIM01").arg(QLatin1String(model))});
        out << model << " supply on " << path << "\n";
        serial.push_back(std::move(instrument));
    }
    for (SerialInstrument *adapter : {serial[1].get(), serial[2].get()}) {
        const bool grouped = adapter == serial[1].get();
        UartAdapter::Settings log;
        log.loop = true;
        log.lineFree = lineFree(adapter->port());
        log.log = grouped
            ? UartAdapter::groupedLog(
                {UartAdapter::bootLog(40), UartAdapter::bootLog(30, "[pmic] "), UartAdapter::bootLog(20, "[mmc] "),
                    UartAdapter::bootLog(20, "[usb] "), UartAdapter::bootLog(10, "[init] ")},
                {SupplyRecords::record(SupplyRecords::Kind::Tarvosk, 5.0, 0.2)}, 64)
            : UartAdapter::pieces(UartAdapter::bootLog(200), 64);
        boot.push_back(std::make_unique<UartAdapter>(adapter->instrument(), log));
    }
    // The phone tool sends its log unasked, as long as someone reads it.
    const QString phonePath = QDir(parser.value(folder)).filePath(QStringLiteral("ttyTALVIRO"));
    auto phoneTool = std::make_unique<SerialInstrument>(phonePath, TextInstrument::Settings {.model = "TALVIRO"});
    const QList<QByteArray> panicPieces = UartAdapter::pieces(PhoneBootLog::panicLoop(6), 128);
    QTimer phoneLog;
    qsizetype nextPiece = 0;
    QObject::connect(&phoneLog, &QTimer::timeout, [&, port = &phoneTool->port()] {
        if (port->isPlugged() && port->unread() == 0)
            port->write(panicPieces[nextPiece++ % panicPieces.size()]);
    });
    phoneLog.start(200);
    // Listed first, so that the phone tab offers it before the YORVENT box, which it does not read.
    ports.prepend({phonePath, QStringLiteral("KOLV_TALVIRO_SIM01")});
    out << "TALVIRO phone tool on " << phonePath << "\n";
    serial.push_back(std::move(phoneTool));

    TcpInstrument wifi({.model = "YORVENT"}, quint16(parser.value(tcpPort).toUInt()));
    CurrentSupply wifiSupply(wifi, {});
    wifi.instrument().setFaults(chosen);
    MdnsResponder responder("_http._tcp.local", quint16(parser.value(mdnsPort).toUInt()));
    for (const char *name : {"YORVENT-SIM01", "PELLAN-SIM01", "TARVOSK-SIM01"})
        responder.addService({name, QByteArray(name).toLower() + ".local", QHostAddress::LocalHost, wifi.port()});
    out << "Wi-Fi instruments on 127.0.0.1:" << wifi.port()
        << ", announced by the responder on 127.0.0.1:" << responder.port() << "\n";

    if (parser.isSet(program)) {
        writeSettings(parser.value(program), ports, responder.port());
        out << "Written into " << QDir(parser.value(program)).filePath(QStringLiteral("deployment.ini")) << "\n";
    }
    out.flush();
    std::signal(SIGINT, [](int) { QCoreApplication::quit(); });
    std::signal(SIGTERM, [](int) { QCoreApplication::quit(); });
    return app.exec();
}
