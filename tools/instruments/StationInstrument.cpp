/*
 * Plays a station on a line: received bytes gather in a buffer, are cut into frames and reach
 * command(), which answers and starts or stops the timer that streams records. The script depends
 * on a tick that moves on by one per scripted record, not on the clock, so the same settings give
 * the same sequence at any period. Stopping and starting the stream leaves the tick alone, so the
 * script goes on where it was. Answers and records leave through send() and the fault-making
 * writer.
 */
#include "StationInstrument.h"

#include "instruments/link/radio/WlanProtocal.h"

#include <QJsonDocument>
#include <QtEndian>

#include <cmath>

namespace {

enum : quint16 {
    NameAnswer = 0xAAC1,
    StopAnswer = 0xAAC2,
    BasicAnswer = 0xAAC3,
    DetailAnswer = 0xAAC4,
    StopStream = 0x00C2,
    StartStream = 0x00C3,
};

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// A smooth wave between low and high over a period of ticks.
double wave(int tick, int period, double low, double high)
{
    return low + (high - low) * (0.5 - 0.5 * std::cos(2 * M_PI * (tick % period) / period));
}

} // namespace

StationInstrument::StationInstrument(const QString &linkPath, const Settings &settings, QObject *parent)
    : StationInstrument(*new PtyPort(linkPath), settings, parent)
{
    // The port had to exist before the delegated constructor could take it by reference; here it
    // gets its owner. On a shared line m_ownPort stays empty, and the port must outlive its use by
    // the station.
    m_ownPort.reset(m_port);
}

StationInstrument::StationInstrument(PtyPort &sharedPort, const Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_port(&sharedPort)
    , m_writer([this](const QByteArray &bytes) { m_port->write(bytes); })
{
    connect(m_port, &PtyPort::received, this, &StationInstrument::receive);
    connect(&m_stream, &QTimer::timeout, this, [this] { sendDetail(scriptedDetail()); });
}

void StationInstrument::send(quint16 type, const QByteArray &content)
{
    // Seven bytes go before the content and one after it, so one byte of content makes a frame of
    // nine.
    QByteArray frame(content.size() + 8, '\0');
    std::copy(content.begin(), content.end(), frame.begin() + 7);
    WlanProtocal::pack_struct_to_byte(type, frame.data(), quint16(content.size()), quint16(frame.size()));
    m_writer.write(frame);
}

void StationInstrument::sendDetail(const QJsonObject &detail)
{
    ++m_sent;
    send(DetailAnswer, QJsonDocument(detail).toJson(QJsonDocument::Compact));
}

void StationInstrument::receive(const QByteArray &bytes)
{
    m_buffer += bytes;
    // Eight bytes are the shortest frame, one without content.
    while (m_buffer.size() >= 8) {
        const auto *head = reinterpret_cast<const uchar *>(m_buffer.constData());
        // Bytes 4 to 6 of a frame are 0, 0, 1. Anything else is skipped one byte at a time, which
        // is how another protocol's text on a shared line is passed over until a frame begins.
        if (head[4] != 0 || head[5] != 0 || head[6] != 1) {
            m_buffer.remove(0, 1);
            continue;
        }
        ST_ESP_PROTOCAL frame;
        if (!WlanProtocal::parse_byte_to_struct(frame, m_buffer)) {
            // Waiting cannot complete a frame whose stated length is under 8, so the search moves
            // on by a byte instead of stopping there.
            if (qFromLittleEndian<quint16>(head + 2) < 8)
                m_buffer.remove(0, 1);
            else
                break; // the rest is on its way
            continue;
        }
        m_buffer.remove(0, frame.len);
        command(frame.type, frame.contentView().toByteArray());
    }
}

void StationInstrument::command(quint16 type, const QByteArray &content)
{
    // Recorded before the type is looked at, so commands that get no answer are listed too.
    m_commands.append(type);
    if (type == StartStream) {
        send(NameAnswer, m_settings.name);
        send(BasicAnswer, QJsonDocument(basicRecord()).toJson(QJsonDocument::Compact));
        m_streaming = true;
        // With a period of 0 the station counts as streaming but the timer stays off, and details
        // go out only through sendDetail().
        if (m_settings.periodMs > 0)
            m_stream.start(m_settings.periodMs);
    } else if (type == StopStream && content == QByteArray(1, '\0')) {
        // A stop with any content other than the single zero byte does not get here: it is
        // recorded, and the stream runs on.
        m_stream.stop();
        m_streaming = false;
        send(StopAnswer, QByteArray(1, '\1'));
    }
}

QJsonObject StationInstrument::basicRecord() const
{
    if (m_settings.family == HotAir)
        return {{"ver", "V2.1.6"}, {"wifiOpenSta", 0}, {"wifiSingal", 3}, {"bleLinkSta", 2}, {"volOpenSta", 1},
            {"volLevel", 3}, {"lan", 1}, {"theme", 0}};
    return {{"wifiOpenSta", 0}, {"bleLinkSta", 2}};
}

QJsonObject StationInstrument::scriptedDetail()
{
    const QJsonObject detail = m_settings.family == HotAir ? hotAirDetail() : supplyDetail();
    // Moves on after the record is built, so the first record is that of tick 0.
    ++m_tick;
    return detail;
}

QJsonObject StationInstrument::hotAirDetail()
{
    // A minute's cycle: heat to the preset, hold, a new set value, then cool down with the fan only.
    const int t = m_tick % 460;
    // Each cycle of 460 records takes the next preset: ticks 0 to 459 use the first, 460 to 919
    // the second, and 1380 starts over.
    const int level = (m_tick / 460) % 3;
    const int presets[3][2] = {{350, 80}, {380, 90}, {300, 60}};
    const int setTemp = presets[level][0] + (t >= 200 ? 10 : 0);
    const int setFan = presets[level][1];
    const bool cooling = t >= 380;
    // Heating climbs 4 degrees a record from 40, so a set value of 350 is reached at t = 78.
    // Cooling starts from 360 whatever the preset and ends at 83.5 when t = 459.
    const double warm = cooling ? 360 - (t - 380) * 3.5 : std::min<double>(setTemp, 40 + t * 4.0);
    const int temperature = int(warm + (cooling ? 0 : wave(t, 23, -2, 2)));
    const int fan = cooling ? 100 : setFan;
    // At the default 130 ms, 461 records last about a minute and 27690 about an hour. The hours
    // run from 09 to 20 and begin again.
    const QString clock = QStringLiteral("%1:%2")
                              .arg(9 + m_tick / 27690 % 12, 2, 10, QLatin1Char('0'))
                              .arg(m_tick / 461 % 60, 2, 10, QLatin1Char('0'));
    // The heating share is twice the missing degrees plus 35, held between 5 and 100: 340 against
    // a set 350 gives 55. The page changes every 115 records, so twice each way in a cycle.
    return {{"time", clock}, {"heatMode", level}, {"workStatus", cooling ? 5 : 1},
        {"heatPercent", cooling ? 0 : std::clamp(int((setTemp - temperature) * 2 + 35), 5, 100)},
        {"realTimeTemp", temperature}, {"setTemp", setTemp}, {"realTimeFanSpeed", fan}, {"fanPercent", fan},
        {"setFanSpeed", setFan}, {"M1Preset", "350,80"}, {"M2Preset", "380,90"}, {"M3Preset", "300,60"},
        {"usedMLevel", QString::number(level)}, {"pageIndex", (t / 115) % 2 == 0 ? 0 : 2},
        {"heatFlag", !cooling && temperature < setTemp - 5 ? 1 : 0}};
}

QJsonObject StationInstrument::supplyDetail()
{
    // The screens in the order a user reaches them with the knob: each view of the DC output and the boot
    // line, the settings from the views that lead to them, the fast-charge ports, and the two dialog boxes.
    static const int Walk[] = {1, 2, 9, 2, 3, 10, 3, 1, 4, 5, 11, 5, 6, 4, 7, 8, 1, 12, 1, 2, 13, 2};
    // At least 1, since it divides the tick below.
    const int per = std::max(m_settings.recordsPerScreen, 1);
    const int visit = m_tick / per;
    // With 25 records a screen, tick 60 is visit 2, step 10, on screen 9. The 22 visits take 550
    // records, then the walk repeats.
    const int screen = Walk[visit % std::size(Walk)];
    const int step = m_tick % per;
    // Every other walk, beginning with the first, has the outputs on throughout; in the walks
    // between, each visit whose number divides by 3 has them off, the first being visit 24.
    const bool on = (visit / int(std::size(Walk))) % 2 == 0 || visit % 3 != 0;
    // The knob: a focus for the first two thirds of a screen's time, then the set voltage and current edited.
    const int focus = step < per / 3 ? 0 : step < 2 * per / 3 ? 1 : (screen == 9 || screen == 11) ? 3 : 241 + step % 2;
    const double dcVolts = on ? wave(m_tick, 40, 3.7, 4.2) : 0;
    const double dcAmps = on ? wave(m_tick, 17, 0.08, 0.9) : 0;
    const double bootVolts = on ? wave(m_tick, 33, 3.9, 4.0) : 0;
    const double bootAmps = on ? wave(m_tick, 21, 0.15, 0.6) : 0;
    const auto current = [](double amps) {
        // The unit changes at 0.3 A: 0.25 is written "250.0mA" and 0.45 "0.450A".
        return amps < 0.3 ? fixed(amps * 1000, 1) + QStringLiteral("mA") : fixed(amps, 3) + QStringLiteral("A");
    };
    // A fixed and a live value for the DC output, then the same pair for the boot line; the
    // currents below keep this order.
    const QStringList voltages = {"4.200", fixed(dcVolts, 3), "4.000", fixed(bootVolts, 3)};
    const QStringList currents = {"5.000", current(dcAmps), "2.000", current(bootAmps)};
    const double portVolts = wave(m_tick, 50, 5.0, 9.1);
    const double portAmps = wave(m_tick, 29, 0.2, 1.8);
    const QString port = QStringLiteral("%1,%2,%3,%4mAh")
                             .arg(fixed(portVolts, 2), fixed(portAmps, 2), fixed(portVolts * portAmps, 2))
                             .arg(120 + m_tick / 10);
    // The dialog choice changes halfway through a screen: with 25 records, steps 0 to 12 give 0
    // and the rest 1.
    return {{"pageIndex", QString::number(screen)}, {"pageFocus", QString::number(focus)},
        {"voltage", voltages.join(',')}, {"current", currents.join(',')},
        {"power", fixed(dcVolts * dcAmps, 3) + ',' + fixed(bootVolts * bootAmps, 3)}, {"M1", "M1:1.8v/8.0a"},
        {"M2", "M2:4.2v/8.0a"}, {"M3", "M3:12.0v/8.0a"}, {"MSelect", 1 + visit % 3}, {"popWinSetVolt", 13.5},
        {"popWinSelect", step * 2 < per ? 0 : 1}, {"KCUSB-A", port}, {"KCUSB-C", "5.02,0.45,2.26,46mAh"},
        {"KCUSB-DPDM", fixed(wave(m_tick, 9, 0.55, 0.65), 3) + ',' + fixed(wave(m_tick, 11, 0.55, 0.62), 3)},
        {"axiMax", "6,1.5"},
        {"outState", QStringLiteral("%1,%2,%3").arg(on ? 1 : 0).arg(visit % 4 == 1 ? 1 : 0).arg(on ? 1 : 0)},
        {"voltageProtect", QStringLiteral("%1, ,24.02").arg(visit % 2)}, {"language", "0"},
        {"range", QStringLiteral("%1,%2").arg(visit % 5).arg((visit + 2) % 5)}};
}
