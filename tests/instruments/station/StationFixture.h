#pragma once

#include "core/base/Deployment.h"
#include "core/config/DeviceConfig.h"
#include "instruments/station/DeviceManager.h"
#include "support/TestEnvironment.h"

#include "PortList.h"
#include "SerialInstrument.h"
#include "StationInstrument.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

// A hot-air station, a supply and a meter on pseudo-terminals, listed in the deployment settings, with the
// instrument service pointed at a closed port on loopback unless a test serves it. The stations stream their
// scripts at the periods given (0: only what the test sends).
struct SimulatedStations
{
    // The hot-air station's options, as the service lists them.
    static Device_info hotAirOptions()
    {
        Device_info options;
        options.USB_Name = QStringLiteral("BRISKEL");
        options.Ver_Name = QStringLiteral("ORVELL_BRISKEL");
        options.Bin_Name = QStringLiteral("ORVELL_BRISKEL.bin");
        return options;
    }

    void start(int hotAirPeriodMs = 0, int supplyPeriodMs = 0, int recordsPerScreen = 25, bool served = false)
    {
        if (!served) {
            QSettings file(Deployment::filePath(), QSettings::IniFormat);
            file.setValue(QLatin1String(Deployment::Hosts::Business.key), QStringLiteral("https://127.0.0.1:9"));
        }
        // Options are there, so that the registry starts looking at once.
        g_deviceInfoList = {hotAirOptions()};
        const QString folder = TestEnvironment::applicationFolder();
        hotAir = std::make_unique<StationInstrument>(PortList::uniqueLinkPath(folder, "hotair"),
            StationInstrument::Settings {StationInstrument::HotAir, "", hotAirPeriodMs, 25});
        supply = std::make_unique<StationInstrument>(PortList::uniqueLinkPath(folder, "supply"),
            StationInstrument::Settings {StationInstrument::Supply, "TARVOSK", supplyPeriodMs, recordsPerScreen});
        meter = std::make_unique<SerialInstrument>(
            PortList::uniqueLinkPath(folder, "meter"), TextInstrument::Settings {});
        PortList::write({{hotAir->port().linkPath(), "KOLV_BRISKEL_0001"},
            {supply->port().linkPath(), "KOLV_TARVOSK_0001"}, {meter->port().linkPath(), "KOLV_PELLAN_0001"}});
    }

    // Unlists the simulated ports and has the registry, which outlives the test, let go of them, so that the
    // next test's stations start on free ports.
    void stop()
    {
        PortList::write({});
        DeviceManager::instance()->Deal_timer_scan_ports();
    }

    static const Device *deviceOn(const StationInstrument &station)
    {
        return DeviceManager::instance()->device(const_cast<StationInstrument &>(station).port().linkPath());
    }

    std::unique_ptr<StationInstrument> hotAir;
    std::unique_ptr<StationInstrument> supply;
    std::unique_ptr<SerialInstrument> meter;
};

class StationFixture : public ::testing::Test, protected SimulatedStations
{
protected:
    void SetUp() override { start(); }
    void TearDown() override { stop(); }
};
