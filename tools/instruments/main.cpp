// Starts the simulated instruments, so that every page can be tried by hand: text-protocol instruments on
// pseudo-terminals (each with a radio module), a hot-air and a power-supply station on pseudo-terminals, Wi-Fi
// instruments on loopback TCP and a multicast DNS responder on loopback that announces them. Writes the lines that
// make the program list them into the deployment settings of a program folder when one is given. The boot-up
// page's supplies, UART adapters and phone tool are among them.
#include "BootInstruments.h"
#include "ChipInstruments.h"
#include "ControlLine.h"
#include "Flood.h"
#include "MdnsResponder.h"
#include "MeterInstruments.h"
#include "PortList.h"
#include "SerialInstrument.h"
#include "StationInstrument.h"
#include "TcpInstrument.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>
#include <QTimer>

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

struct SerialKind
{
    const char *model;
    const char *serialNumber;
};

// One instrument per kind of page: meters, bus boxes and boot tools; the programmers and the tester below.
constexpr SerialKind SerialKinds[] = {
    {"PELLAN", "KOLV_PELLAN_SIM01"},
    {"NUVELL", "KOLV_NUVELL_SIM01"},
    {"HALBERN", "KOLV_RFFE_SIM01"},
};
constexpr SerialKind ChipKinds[] = {{"WESTRA", "KOLV_WESTRA_SIM01"}, {"YORVENT", "KOLV_YORVENT_SIM01"}};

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

// Says on the log when an instrument restarts: into its boot loader, or with the version it runs then, which an
// upgrade has changed.
void reportRestarts(TextInstrument &instrument, const char *model, QTextStream &out)
{
    QObject::connect(&instrument, &TextInstrument::restart, &instrument, [&instrument, model, &out] {
        const bool loader = instrument.mode() != TextInstrument::Mode::Application;
        out << model << (loader ? " restarts into its boot loader (" : " restarts with its firmware (")
            << instrument.versionReply() << ")\n";
        out.flush();
    });
}

void writeSettings(
    const QString &programFolder, const QList<PortList::Entry> &ports, quint16 mdnsPort, quint16 wifiPort)
{
    const QString file = QDir(programFolder).filePath(QStringLiteral("deployment.ini"));
    PortList::writeInto(file, ports);
    PortList::pointMdnsAtIn(file, mdnsPort);
    PortList::pointWifiAtIn(file, wifiPort);
}

// Listens on the port asked for; when another program holds it, which would leave the Wi-Fi instruments
// missing, on a free one, and says so. Port 0 in the result: none was free.
template<typename Make> auto onFreePort(QTextStream &out, const char *what, const QString &wanted, Make make)
{
    const quint16 port = quint16(wanted.toUInt());
    auto listening = make(port);
    if (listening->port() == 0 && port != 0) {
        listening = make(0);
        out << "Port " << port << " for " << what << " is taken; a free one is used: " << listening->port() << "\n";
    }
    return listening;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("klv_instruments"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated instruments on pseudo-terminals and loopback.\n\n"
        "Each serial link is a pseudo-terminal in --folder, named tty<MODEL>; with --program-folder the program "
        "lists them by their serial numbers (the log names both). Where each one is reached:\n"
        "  Meters PELLAN and NUVELL: the meter box of the resistance page, and the boot-up page's box, which takes "
        "them as supplies too; they read resistance and voltage once asked for a mode.\n"
        "  UART adapters NUVELL (the boot log in five groups with its current records mixed in) and HALBERN (a "
        "plain boot log): the UART box of the boot-up page.\n"
        "  Phone tool TALVIRO: the phone tab of the boot-up page; it sends a panic loop unasked.\n"
        "  Supplies TARVOSK (ttySUPPLY, a power-supply station as well) and DOVRAN: the boot-up page's "
        "box.\n"
        "  Stations BRISKEL, CARDUN and VELMOT (hot air) and TARVOSK (power supply): the station window.\n"
        "  Boxes HALBERN, WESTRA and YORVENT: the signal page; WESTRA and YORVENT are also the chip programmers of "
        "the charge-chip and baseband-chip pages. Charge-port tester FENNIK: the charge-port page.\n"
        "  Bluetooth adapter KOLV_BLUE (ttyBLUE, only with --bluetooth): the resistance page, which then offers only "
        "its meter QUARDEL-01; once connected it sends a reading a second.\n"
        "  Wi-Fi instruments YORVENT-SIM01 (signal page), PELLAN-SIM01 (resistance page, whose probes read as the "
        "serial meters' once it has a mode) and TARVOSK-SIM01 (boot-up "
        "page): each on a loopback address of its own (127.0.0.1, .2 and .3) at one TCP port (--tcp-port), "
        "announced by the multicast DNS responder on 127.0.0.1 (--mdns-port); both are written into the program's "
        "settings.\n"
        "Every one on a serial link but the stations and the Bluetooth adapter has a Wi-Fi radio module, which a "
        "page's Wi-Fi set-up talks to: it sees "
        "the networks bench-lab, bench-guest and bench-far and joins only bench-lab, with the password "
        "\"solder-flux\"; any other network or password fails to join.\n"
        "Lines written into the FIFO \"control\" in --folder act while the program runs (echo unplug PELLAN > "
        "DIR/control):\n"
        "  plug NAME, unplug NAME: plugs in or pulls a serial link (NAME as after \"tty\").\n"
        "  drop WIFI, rejoin WIFI: a Wi-Fi instrument (YORVENT-SIM01, PELLAN-SIM01, TARVOSK-SIM01) leaves the "
        "network: the responder says its goodbye, its connection ends and it takes no other; then it is back, "
        "announced again, and can be connected again.\n"
        "  flood NAME COUNT [PER_SECOND]: sends COUNT readings, 200 a second unless given, as long as the line "
        "takes them: a meter (PELLAN, NUVELL, PELLAN-SIM01, BLUE) its readings, for the projection screen while "
        "that is open, and a supply (SUPPLY, DOVRAN, TARVOSK-SIM01, and a meter during a capture) its records; "
        "COUNT 0 ends a flood.\n"
        "  slow NAME MS: the chip programmer WESTRA or YORVENT waits MS before each piece of a read, each chunk "
        "of a write and the end of a write, so that a read or write can be pulled midway; 0 makes it fast again.\n"
        "A port that is taken is not used: the instruments listen on a free one, write that into the settings "
        "and say so."));
    parser.addHelpOption();
    const QCommandLineOption folder({QStringLiteral("folder")}, QStringLiteral("Where the serial links appear."),
        QStringLiteral("dir"), QDir::temp().filePath(QStringLiteral("klv-instruments")));
    const QCommandLineOption program({QStringLiteral("program-folder")},
        QStringLiteral("Write the ports and the responder into this folder's deployment.ini."), QStringLiteral("dir"));
    const QCommandLineOption faults({QStringLiteral("faults")},
        QStringLiteral("split, garble=RATE, silent (comma-separated)."), QStringLiteral("list"));
    const QCommandLineOption mdnsPort({QStringLiteral("mdns-port")},
        QStringLiteral("The responder's UDP port (a free one when it is taken; 0: any)."), QStringLiteral("port"),
        QStringLiteral("15353"));
    const QCommandLineOption tcpPort({QStringLiteral("tcp-port")},
        QStringLiteral("The Wi-Fi instruments' TCP port (a free one when it is taken; 0: any)."),
        QStringLiteral("port"), QStringLiteral("6666"));
    // While the adapter is plugged in, the resistance page lists the meters it sees and no other.
    const QCommandLineOption bluetooth({QStringLiteral("bluetooth")},
        QStringLiteral("Plug in the Bluetooth adapter with its meter too (the resistance page then offers only "
                       "that meter)."));
    const QCommandLineOption leaveOut({QStringLiteral("leave-out")},
        QStringLiteral("Serial links to leave unplugged at the start, by the name after \"tty\" (PELLAN,NUVELL: the "
                       "resistance page then offers the Wi-Fi meter)."),
        QStringLiteral("names"));
    parser.addOptions({folder, program, faults, mdnsPort, tcpPort, bluetooth, leaveOut});
    parser.process(app);

    QDir().mkpath(parser.value(folder));
    const Faults chosen = faultsFrom(parser.value(faults));
    QTextStream out(stdout);
    std::vector<std::unique_ptr<QObject>> serial;
    QList<PortList::Entry> ports;
    // Every serial link by the name after its "tty", for leaving it out and for the control line.
    QMap<QString, PtyPort *> links;
    const auto link = [&links](PtyPort &port) { links.insert(QFileInfo(port.linkPath()).fileName().mid(3), &port); };
    for (const SerialKind &kind : SerialKinds) {
        TextInstrument::Settings settings;
        settings.model = kind.model;
        settings.restartUnplugs = true;
        const QString path
            = QDir(parser.value(folder)).filePath(QStringLiteral("tty%1").arg(QLatin1String(kind.model)));
        // Meters and bus boxes answer their own words too; the others speak the firmware protocol only.
        const QByteArray model(kind.model);
        std::unique_ptr<QObject> instrument;
        if (model == "PELLAN" || model == "NUVELL") {
            auto meter = std::make_unique<MeterInstrument>(path, settings);
            link(meter->serial().port());
            meter->instrument().setFaults(chosen);
            reportRestarts(meter->instrument(), kind.model, out);
            instrument = std::move(meter);
        } else if (model == "HALBERN" || model == "WESTRA" || model == "YORVENT") {
            auto box = std::make_unique<BusBoxInstrument>(path, settings);
            link(box->serial().port());
            box->instrument().setFaults(chosen);
            reportRestarts(box->instrument(), kind.model, out);
            instrument = std::move(box);
        } else {
            auto plain = std::make_unique<SerialInstrument>(path, settings);
            link(plain->port());
            plain->instrument().setFaults(chosen);
            instrument = std::move(plain);
        }
        ports.append({path, QLatin1String(kind.serialNumber)});
        out << kind.model << " on " << path << " (" << kind.serialNumber << ")\n";
        serial.push_back(std::move(instrument));
    }
    std::unique_ptr<BluetoothAdapterInstrument> adapter;
    if (parser.isSet(bluetooth)) {
        const QString adapterPath = QDir(parser.value(folder)).filePath(QStringLiteral("ttyBLUE"));
        adapter = std::make_unique<BluetoothAdapterInstrument>(adapterPath);
        link(adapter->port());
        ports.append({adapterPath, QStringLiteral("KOLV_BLUE_SIM01")});
        out << "Bluetooth adapter on " << adapterPath << " (KOLV_BLUE_SIM01)\n";
    }

    // The chip programmers with both chips in their sockets, and the tester with a phone in its port.
    std::vector<std::unique_ptr<OnPty<ChipProgrammer>>> programmers;
    for (const SerialKind &kind : ChipKinds) {
        ChipProgrammer::Settings settings;
        settings.text.model = kind.model;
        settings.text.restartUnplugs = true;
        const QString path
            = QDir(parser.value(folder)).filePath(QStringLiteral("tty%1").arg(QLatin1String(kind.model)));
        programmers.push_back(std::make_unique<OnPty<ChipProgrammer>>(path, settings));
        link(programmers.back()->port);
        programmers.back()->instrument.text().setFaults(chosen);
        reportRestarts(programmers.back()->instrument.text(), kind.model, out);
        ports.append({path, QLatin1String(kind.serialNumber)});
        out << kind.model << " on " << path << " (" << kind.serialNumber << ")\n";
    }
    PortTester::Settings testerSettings;
    testerSettings.text.restartUnplugs = true;
    const QString testerPath = QDir(parser.value(folder)).filePath(QStringLiteral("ttyFENNIK"));
    OnPty<PortTester> tester(testerPath, testerSettings);
    link(tester.port);
    tester.instrument.text().setFaults(chosen);
    reportRestarts(tester.instrument.text(), "FENNIK", out);
    ports.append({testerPath, QStringLiteral("KOLV_FENNIK_SIM01")});
    out << "FENNIK on " << testerPath << " (KOLV_FENNIK_SIM01)\n";

    // The stations: the three hot-air stations and a power-supply station, streaming once the station window asks.
    const std::tuple<StationInstrument::Settings, const char *, const char *> stations[] = {
        {{StationInstrument::HotAir, "", 130, 25}, "BRISKEL", "KOLV_BRISKEL_SIM01"},
        {{StationInstrument::HotAir, "", 130, 25}, "CARDUN", "KOLV_CARDUN_SIM01"},
        {{StationInstrument::HotAir, "", 130, 25}, "VELMOT", "KOLV_VELMOT_SIM01"},
        {{StationInstrument::Supply, "TARVOSK", 200, 25}, "TARVOSK", "KOLV_TARVOSK_SIM01"},
    };
    std::vector<std::unique_ptr<StationInstrument>> stationInstruments;
    for (const auto &[settings, model, serialNumber] : stations) {
        const QString path = QDir(parser.value(folder)).filePath(QStringLiteral("tty%1").arg(QLatin1String(model)));
        auto station = std::make_unique<StationInstrument>(path, settings);
        link(station->port());
        station->setFaults(chosen);
        ports.append({path, QLatin1String(serialNumber)});
        out << model << " on " << path << " (" << serialNumber << ")\n";
        stationInstruments.push_back(std::move(station));
    }

    // The boot-up page's supplies stream records once a capture starts, its UART adapters play a boot log
    // (the NUVELL adapter in groups, with its records mixed in), and the phone tab's tool sends a panic loop.
    // Nothing is sent into a line that the program has stopped reading, so that a program that went away
    // leaves the instruments as they were.
    std::vector<std::unique_ptr<QObject>> boot;
    auto lineFree = [](PtyPort &port) { return [&port] { return port.isRead(); }; };
    auto *pellan = static_cast<MeterInstrument *>(serial[0].get());
    auto *nuvell = static_cast<MeterInstrument *>(serial[1].get());
    auto *halbern = static_cast<BusBoxInstrument *>(serial[2].get());
    // The meters that the boot-up page also takes as supplies stream records when asked. Set to measure,
    // their probes read values across the range of the sample's references, a second apart.
    // The supplies by the name after "tty", for a flood of records.
    QMap<QString, CurrentSupply *> supplyOf;
    for (MeterInstrument *meter : {pellan, nuvell}) {
        CurrentSupply::Settings stream;
        stream.lineFree = lineFree(meter->serial().port());
        boot.push_back(std::make_unique<CurrentSupply>(meter->instrument(), stream));
        supplyOf.insert(QFileInfo(meter->serial().port().linkPath()).fileName().mid(3),
            static_cast<CurrentSupply *>(boot.back().get()));
        meter->probe({.resistances = {"0.350", "0.550", "0.750"},
            .voltages = {"1.800", "3.300", "0.750"},
            .lineFree = [port = &meter->serial().port()] { return port->isPlugged() && port->unread() == 0; }});
    }
    std::vector<std::unique_ptr<SerialInstrument>> supplies;
    // The TARVOSK supply is a station as well: the station window takes it by its serial number and mirrors it,
    // and it answers the window's frames on the same line.
    const std::tuple<const char *, const char *, SupplyRecords::Kind, bool> supplyKinds[]
        = {{"TARVOSK", "ttySUPPLY", SupplyRecords::Kind::Tarvosk, true},
            {"DOVRAN", "ttyDOVRAN", SupplyRecords::Kind::Dovran, false}};
    std::vector<std::unique_ptr<StationInstrument>> supplyStations; // on the supplies' lines, so they go first
    for (const auto &[model, linkName, records, station] : supplyKinds) {
        const QString path = QDir(parser.value(folder)).filePath(QLatin1String(linkName));
        auto instrument = std::make_unique<SerialInstrument>(path, TextInstrument::Settings {.model = model});
        link(instrument->port());
        CurrentSupply::Settings stream;
        stream.records = records;
        stream.lineFree = lineFree(instrument->port());
        boot.push_back(std::make_unique<CurrentSupply>(instrument->instrument(), stream));
        supplyOf.insert(QLatin1String(linkName).mid(3), static_cast<CurrentSupply *>(boot.back().get()));
        const QString serialNumber = QStringLiteral("KOLV_%1_SIM02").arg(QLatin1String(model));
        ports.append({path, serialNumber});
        out << model << " supply on " << path << " (" << serialNumber << ")\n";
        if (station) {
            supplyStations.push_back(std::make_unique<StationInstrument>(
                instrument->port(), StationInstrument::Settings {StationInstrument::Supply, model, 200, 25}));
            supplyStations.back()->setFaults(chosen);
        }
        supplies.push_back(std::move(instrument));
    }
    const std::pair<SerialInstrument *, bool> adapters[] = {{&nuvell->serial(), true}, {&halbern->serial(), false}};
    for (const auto &[adapter, grouped] : adapters) {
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
    SerialInstrument phoneTool(phonePath, TextInstrument::Settings {.model = "TALVIRO"});
    link(phoneTool.port());
    const QList<QByteArray> panicPieces = UartAdapter::pieces(PhoneBootLog::panicLoop(6), 128);
    QTimer phoneLog;
    qsizetype nextPiece = 0;
    QObject::connect(&phoneLog, &QTimer::timeout, [&, port = &phoneTool.port()] {
        if (port->isPlugged() && port->unread() == 0)
            port->write(panicPieces[nextPiece++ % panicPieces.size()]);
    });
    phoneLog.start(200);
    // Listed first, so that the phone tab offers it before the YORVENT box, which it does not read.
    ports.prepend({phonePath, QStringLiteral("KOLV_TALVIRO_SIM01")});
    out << "TALVIRO phone tool on " << phonePath << " (KOLV_TALVIRO_SIM01)\n";

    // The Wi-Fi instruments, each on a loopback address of its own and all on the one port of the settings, so
    // that each can leave the network by itself: the bus box on 127.0.0.1, the meter on .2, the supply on .3.
    const char *const wifiNames[] = {"YORVENT-SIM01", "PELLAN-SIM01", "TARVOSK-SIM01"};
    std::vector<std::unique_ptr<TcpInstrument>> wifiLinks;
    const auto listenAll = [&](quint16 port) {
        wifiLinks.clear();
        for (int i = 0; i < 3; ++i) {
            const QByteArray model = QByteArray(wifiNames[i]).split('-').constFirst();
            wifiLinks.push_back(std::make_unique<TcpInstrument>(TextInstrument::Settings {.model = model},
                QHostAddress(QHostAddress(QHostAddress::LocalHost).toIPv4Address() + quint32(i)),
                i == 0 ? port : wifiLinks[0]->port()));
            if (wifiLinks.back()->port() == 0)
                return false;
        }
        return true;
    };
    const quint16 wantedTcp = quint16(parser.value(tcpPort).toUInt());
    bool wifiListening = listenAll(wantedTcp);
    // The port is taken on one of the addresses: a free one on all three.
    for (int attempt = 0; !wifiListening && attempt < 10; ++attempt)
        wifiListening = listenAll(0);
    if (wifiListening && wantedTcp != 0 && wifiLinks[0]->port() != wantedTcp)
        out << "Port " << wantedTcp
            << " for the Wi-Fi instruments is taken; a free one is used: " << wifiLinks[0]->port() << "\n";
    for (const auto &wifiLink : wifiLinks)
        wifiLink->instrument().setFaults(chosen);
    TcpInstrument &wifiBoxLink = *wifiLinks[0];
    TcpInstrument &wifiMeterLink = *wifiLinks[1];
    TcpInstrument &wifiSupplyLink = *wifiLinks[2];
    // A Wi-Fi supply's stream ends with its connection, as a serial one's ends when its line is no longer read.
    const auto wifiStream = [](TcpInstrument &wifiLink) {
        CurrentSupply::Settings stream;
        stream.lineFree = [&wifiLink] { return wifiLink.connected(); };
        return stream;
    };
    CurrentSupply wifiSupply(wifiSupplyLink, wifiStream(wifiSupplyLink));
    // The Wi-Fi meter is a supply of the boot-up page as well, as the serial meters are.
    CurrentSupply wifiMeterSupply(wifiMeterLink, wifiStream(wifiMeterLink));
    // The Wi-Fi bus box answers a detection with the binary scan reply, the one the signal page reads over TCP.
    BusBoxInstrument wifiBox(wifiBoxLink);
    wifiBox.binaryScan = true;
    // The Wi-Fi meter's probes read as the serial meters' do, once the resistance page has set a mode.
    MeterInstrument wifiMeter(wifiMeterLink);
    wifiMeter.probe({.resistances = {"0.350", "0.550", "0.750"},
        .voltages = {"1.800", "3.300", "0.750"},
        .intervalMs = 1000,
        .lineFree = {}});
    const auto responder = onFreePort(out, "the responder", parser.value(mdnsPort),
        [](quint16 port) { return std::make_unique<MdnsResponder>("_http._tcp.local", port); });
    if (!wifiListening || responder->port() == 0) {
        QTextStream(stderr) << "klv_instruments: no loopback port is free for the Wi-Fi instruments\n";
        return 1;
    }
    const auto wifiService = [](const QString &name, const TcpInstrument &wifiLink) {
        const QByteArray instance = name.toLatin1();
        return MdnsResponder::Service {instance, instance.toLower() + ".local", wifiLink.address(), wifiLink.port()};
    };
    QMap<QString, TcpInstrument *> wifiByName;
    for (const auto &wifiLink : wifiLinks) {
        const char *name = wifiNames[wifiByName.size()];
        wifiByName.insert(QLatin1String(name), wifiLink.get());
        responder->addService(wifiService(name, *wifiLink));
        out << name << " on " << wifiLink->address().toString() << ":" << wifiLink->port() << "\n";
    }
    out << "Wi-Fi instruments on 127.0.0.1:" << wifiBoxLink.port()
        << ", announced by the responder on 127.0.0.1:" << responder->port() << "\n";

    // The Bluetooth adapter's meter sends a reading a second while it is connected, across the sample's references.
    QTimer bluetoothReadings;
    int nextReading = 0;
    if (adapter) {
        QObject::connect(&bluetoothReadings, &QTimer::timeout, [&] {
            const float readings[] = {0.35f, 0.55f, 0.75f};
            if (adapter->meterConnected() && adapter->port().isPlugged() && adapter->port().unread() == 0)
                adapter->sendReading(readings[nextReading++ % 3]);
        });
        bluetoothReadings.start(1000);
    }

    for (const QString &name : parser.value(leaveOut).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        PtyPort *port = links.value(name.trimmed());
        if (!port) {
            QTextStream(stderr) << "klv_instruments: no link tty" << name << "; the links are "
                                << QStringList(links.keys()).join(QLatin1String(", ")) << "\n";
            return 2;
        }
        port->unplug();
        out << name << " is left out (unplugged)\n";
    }
    // What a flood sends, by the instrument's name: a meter its readings (or, while a capture runs, its records),
    // a supply its records; each waits while its line holds what the program has not read.
    struct Flooding
    {
        std::function<void()> sendOne;
        std::function<bool()> lineFree;
    };
    QMap<QString, Flooding> floodable;
    for (MeterInstrument *meter : {pellan, nuvell}) {
        PtyPort *port = &meter->serial().port();
        CurrentSupply *supply = supplyOf.value(QFileInfo(port->linkPath()).fileName().mid(3));
        floodable.insert(QFileInfo(port->linkPath()).fileName().mid(3),
            {[meter, supply] { supply->streaming() ? supply->sendRecords(1) : meter->sendNextReading(); },
                [port] { return port->isRead(); }});
    }
    for (const char *name : {"SUPPLY", "DOVRAN"}) {
        CurrentSupply *supply = supplyOf.value(QLatin1String(name));
        PtyPort *port = links.value(QLatin1String(name));
        floodable.insert(
            QLatin1String(name), {[supply] { supply->sendRecords(1); }, [port] { return port->isRead(); }});
    }
    const auto wifiFree = [](TcpInstrument *wifiLink) {
        return [wifiLink] { return wifiLink->connected() && wifiLink->unsent() < 4096; };
    };
    floodable.insert(QStringLiteral("PELLAN-SIM01"),
        {[&] { wifiMeterSupply.streaming() ? wifiMeterSupply.sendRecords(1) : wifiMeter.sendNextReading(); },
            wifiFree(&wifiMeterLink)});
    floodable.insert(QStringLiteral("TARVOSK-SIM01"), {[&] { wifiSupply.sendRecords(1); }, wifiFree(&wifiSupplyLink)});
    if (adapter) {
        floodable.insert(QStringLiteral("BLUE"),
            {[&] { adapter->sendReading(0.55f); },
                [&] { return adapter->meterConnected() && adapter->port().isRead(); }});
    }
    std::map<QString, std::unique_ptr<Flood>> floods;
    QMap<QString, ChipProgrammer *> programmerOf;
    for (const auto &programmer : programmers)
        programmerOf.insert(QFileInfo(programmer->port.linkPath()).fileName().mid(3), &programmer->instrument);

    ControlLine control(QDir(parser.value(folder)).filePath(QStringLiteral("control")));
    QObject::connect(&control, &ControlLine::line, [&](const QString &text) {
        const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        const QString name = words.value(1);
        bool numbers = true;
        QList<int> values;
        for (const QString &word : words.mid(2)) {
            bool ok = false;
            values.append(word.toInt(&ok));
            numbers = numbers && ok && values.last() >= 0;
        }
        PtyPort *port = links.value(name);
        TcpInstrument *wifiLink = wifiByName.value(name);
        if ((verb == QLatin1String("plug") || verb == QLatin1String("unplug")) && port && words.size() == 2) {
            if (verb == QLatin1String("plug")) {
                out << name << (port->isPlugged() || port->plug() ? " is plugged in\n" : " cannot be plugged in\n");
            } else {
                port->unplug();
                out << name << " is unplugged\n";
            }
        } else if (verb == QLatin1String("drop") && wifiLink && words.size() == 2) {
            wifiLink->leaveNetwork();
            responder->removeService(name.toLatin1());
            out << name << " has left the network (its connection is dropped)\n";
        } else if (verb == QLatin1String("rejoin") && wifiLink && words.size() == 2) {
            const bool back = wifiLink->rejoinNetwork();
            if (back)
                responder->addService(wifiService(name, *wifiLink));
            out << name << (back ? " is back on the network\n" : " cannot rejoin the network\n");
        } else if (verb == QLatin1String("flood") && floodable.contains(name) && numbers
            && (values.size() == 1 || values.size() == 2)) {
            std::unique_ptr<Flood> &flood = floods[name];
            if (!flood) {
                flood = std::make_unique<Flood>();
                QObject::connect(flood.get(), &Flood::finished, [&out, name](int sent) {
                    out << name << " has flooded " << sent << " readings\n";
                    out.flush();
                });
            }
            flood->stop();
            if (values[0] > 0) {
                const int perSecond = values.value(1, 200);
                flood->start({values[0], perSecond, floodable[name].sendOne, floodable[name].lineFree});
                out << name << " floods " << values[0] << " readings at " << perSecond << " a second\n";
            }
        } else if (verb == QLatin1String("slow") && programmerOf.contains(name) && numbers && values.size() == 1) {
            programmerOf[name]->settings().chunkDelayMs = values[0];
            out << name << " waits " << values[0] << " ms a chunk\n";
        } else {
            out << "control: not understood: " << text
                << " (plug NAME, unplug NAME, drop WIFI, rejoin WIFI, flood NAME COUNT [PER_SECOND], slow NAME MS)\n";
        }
        out.flush();
    });
    out << "Control line " << control.path()
        << ": plug NAME, unplug NAME, drop WIFI, rejoin WIFI, flood NAME COUNT [PER_SECOND], slow NAME MS\n";

    if (parser.isSet(program)) {
        writeSettings(parser.value(program), ports, responder->port(), wifiBoxLink.port());
        out << "Written into " << QDir(parser.value(program)).filePath(QStringLiteral("deployment.ini")) << "\n";
    }
    out.flush();
    // A signal only writes a byte; the event loop reads it and ends, since nothing else is safe in a handler.
    static int stopPipe[2] = {-1, -1};
    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return 1;
    QSocketNotifier stopNotifier(stopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    const auto stop = [](int) {
        const char byte = 0;
        [[maybe_unused]] const auto written = ::write(stopPipe[1], &byte, 1);
    };
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    return app.exec();
}
