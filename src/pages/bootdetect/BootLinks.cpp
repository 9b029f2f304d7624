/*
 * Keeps one set of instrument links for all pages, together with the tables that turn a device
 * label into a type number, a firmware file or a device-box entry. instance() makes the object on
 * first use and create() adds the ports to it. The lookups go by substring and the first matching
 * row wins, so row order is part of their result. The forget methods clear the state gathered over
 * a link and make no call on its port.
 */
#include "pages/bootdetect/BootLinks.h"

#include "core/Edition.h"
#include "core/base/DataPath.h"
#include "datafiles/DrawingInfo.h"
#include "instruments/link/CKolSerialPort.h"
#include "instruments/link/CKolTcp.h"
#include "widgets/FunArea.h"

#include <QCoreApplication>

namespace {

using Source = DeviceChoice::Source;

// When dataFilePath yields no path the result is an empty string, so a Firmware can carry a model
// word together with an empty file.
QString firmwarePath(const char *file)
{
    return dataFilePath(QString::fromLatin1(file)).value_or(QString());
}

} // namespace

// The application object must exist before this runs, as it becomes the parent. The edition is
// read here once, so the tool rules stay as they were built.
BootLinks::BootLinks()
    : QObject(QCoreApplication::instance())
    , toolChoice(toolRules(CKolFunction::getEdition() == CKolFunction::PhoneEdition))
    , uartChoice(uartRules())
{ }

BootLinks &BootLinks::instance()
{
    // The links live until the program ends; the application object owns them.
    static QPointer<BootLinks> links;
    // QPointer turns null when its object is deleted, so this test covers the first call and also
    // a call after the application object has taken the links with it.
    if (!links)
        links = new BootLinks;
    return *links;
}

void BootLinks::create(const QString &drawingName)
{
    // created() looks at toolPort alone, so all three links have to be made in this one call. The
    // drawingName of a later call has no effect.
    if (created())
        return;
    uartPort = new CKolSerialPort(QStringLiteral("%1:uart module").arg(drawingName), this);
    toolPort = new CKolSerialPort(QStringLiteral("%1:rustavel module").arg(drawingName), this);
    for (CKolSerialPort *port : {uartPort, toolPort})
        port->setHolder(functionPageName(FunBootUpDetection));
    toolTcp = new CKolTcp(QStringLiteral("%1:uart module").arg(drawingName), this);
}

int BootLinks::deviceTypeOf(const QString &label)
{
    // The match is by contains, so each "(WiFi)" row must stand before its plain word:
    // "TARVOSK(WiFi)" gives 19, but with the two rows swapped it would give 8. It is also
    // case-sensitive.
    static const std::pair<const char *, int> Types[] = {{"QUARDEL", 1}, {"HALBERN", 2}, {"WYNDAL", 4}, {"YELLIK", 5},
        {"KILVEN", 6}, {"DOVRAN", 7}, {"TARVOSK(WiFi)", 19}, {"TARVOSK", 8}, {"WESTRA", 9}, {"OSTRAVEL", 10},
        {"RUSTAVEL", 11}, {"OMBRELIX", 12}, {"PALLISEND", 13}, {"FENNIK", 14}, {"ISKARO", 17}, {"XERAPH", 18},
        {"PELLAN(WiFi)", 27}, {"PELLAN", 15}, {"NUVELL(WiFi)", 28}, {"NUVELL", 16}};
    for (const auto &[word, type] : Types) {
        if (label.contains(QLatin1String(word)))
            return type;
    }
    return 0;
}

BootLinks::Firmware BootLinks::toolFirmwareOf(const QString &label)
{
    if (label.contains(QLatin1String("PELLAN")))
        return {QStringLiteral("PELLAN"), firmwarePath("KOLV_PELLAN.bin"), true};
    if (label.contains(QLatin1String("NUVELL")))
        return {QStringLiteral("NUVELL"), firmwarePath("KOLV_NUVELL.bin")};
    if (label.contains(QLatin1String("WESTRA")))
        return {QStringLiteral("WESTRA"), firmwarePath("KOLV_WESTRA.bin")};
    // Both spellings lead to the same model word and file.
    if (label.contains(QLatin1String("KOLV_RUSTAVEL")) || label.contains(QLatin1String("KOLV_Rustavel")))
        return {QStringLiteral("KOLV_RUSTAVEL"), firmwarePath("KOLV_Rustavel.bin")};
    return {};
}

BootLinks::Firmware BootLinks::uartFirmwareOf(const QString &label)
{
    // The words are those of the labels made by uartRules: a KOLV_RFFE entry is labelled HALBERN
    // and so finds its row here.
    static const std::pair<const char *, const char *> Rows[]
        = {{"HALBERN", "halbern.bin"}, {"WESTRA", "KOLV_WESTRA.bin"}, {"WYNDAL", "KOL_M_WYNDAL.bin"},
            {"PELLAN", "KOLV_PELLAN.bin"}, {"NUVELL", "KOLV_NUVELL.bin"}};
    for (const auto &[word, file] : Rows) {
        if (label.contains(QLatin1String(word)))
            return {QLatin1String(word), firmwarePath(file), QLatin1String(word) == QLatin1String("PELLAN")};
    }
    return {};
}

QList<DeviceChoice::Rule> BootLinks::toolRules(bool phoneEdition)
{
    // The last text of a rule shapes the label, and deviceTypeOf and toolFirmwareOf search labels
    // for these words. A changed template must keep them.
    QList<DeviceChoice::Rule> rules = {
        {Source::Serial, QStringLiteral("KOLV_PALLISEND"), QStringLiteral("PALLISEND(%1)")},
        {Source::Serial, QStringLiteral("KOLV_OMBRELIX"), QStringLiteral("KOLV_OMBRELIX(%1)")},
        {Source::Serial, QStringLiteral("KOLV_RUSTAVEL"), QStringLiteral("KOLV_RUSTAVEL(%1)")},
        {Source::Serial, QStringLiteral("KOLV_Rustavel"), QStringLiteral("KOLV_RUSTAVEL(%1)")},
        {Source::Serial, QStringLiteral("KOLV_TARVOSK"), QStringLiteral("KOLV_TARVOSK(%1)")},
        {Source::Serial, QStringLiteral("KOLV_WESTRA"), QStringLiteral("KOLV_WESTRA(%1)")},
        {Source::Serial, QStringLiteral("KOLV_DOVRAN"), QStringLiteral("KOLV_DOVRAN(%1)")},
        {Source::Serial, QStringLiteral("ORVELL_OSTRAVEL"), QStringLiteral("ORVELL_OSTRAVEL(%1)")},
        {Source::Serial, QStringLiteral("KOLV_PELLAN"), QStringLiteral("KOLV_PELLAN(%1)")},
    };
    // The phone edition has no use for the NUVELL adapter as a supply.
    if (!phoneEdition)
        rules.append({Source::Serial, QStringLiteral("KOLV_NUVELL"), QStringLiteral("KOLV_NUVELL(%1)")});
    rules.append({Source::Wifi, QStringLiteral("PELLAN"), QStringLiteral("PELLAN(%1)")});
    rules.append({Source::Wifi, QStringLiteral("NUVELL"), QStringLiteral("NUVELL(%1)")});
    rules.append({Source::Wifi, QStringLiteral("TARVOSK"), QStringLiteral("TARVOSK(%1)")});
    return rules;
}

QList<DeviceChoice::Rule> BootLinks::uartRules()
{
    return {
        {Source::Serial, QStringLiteral("KOLV_RFFE"), QStringLiteral("HALBERN(%1)")},
        {Source::Serial, QStringLiteral("KOLV_WYNDAL"), QStringLiteral("WYNDAL(%1)")},
        {Source::Serial, QStringLiteral("KOLV_PELLAN"), QStringLiteral("KOLV_PELLAN(%1)")},
        {Source::Serial, QStringLiteral("KOLV_NUVELL"), QStringLiteral("KOLV_NUVELL(%1)")},
        {Source::Serial, QStringLiteral("KOLV_WESTRA"), QStringLiteral("KOLV_WESTRA(%1)")},
    };
}

void BootLinks::forgetTool()
{
    // Cleared so that answers of the old link do not run into the next one. toolConnected and
    // recordBuffer are left alone.
    radioAnswers.reset();
    toolFirmware.reset();
    toolFirmware.setModel({}, {});
}

void BootLinks::forgetUart()
{
    uartFirmware.reset();
    uartFirmware.setModel({}, {});
    uartOkSeen = false;
    uartBusStarted = false;
    captureOpen = false;
    captureText.clear();
    mixedPending.clear();
}

DrawingInfo *BootLinks::drawing(int index)
{
    // The negative test comes first, because a negative index cast to size_t would become a huge
    // number.
    if (index < 0 || std::size_t(index) >= CKolFunction::nodeInfos.size())
        return nullptr;
    return &CKolFunction::nodeInfos[index];
}
