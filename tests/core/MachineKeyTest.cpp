#include "core/machine/MachineKey.h"

#include "core/AppIdentity.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(MachineKey, TheLastQualifyingInterfaceGivesTheAddress)
{
    const QHostAddress v4("192.168.1.5");
    const QHostAddress v6("fe80::1");
    const QHostAddress localhost("127.0.0.1");
    const QList<NetworkInterfaceFacts> interfaces = {
        {true, true, false, "00:00:00:00:00:0A", {v4}},
        {true, true, false, "00:00:00:00:00:0B", {v6, v4}},
        {true, true, false, "00:00:00:00:00:0C", {v6}}, // IPv6 only
        {true, true, true, "00:00:00:00:00:0D", {v4}}, // loop-back
        {true, false, false, "00:00:00:00:00:0E", {v4}}, // not running
        {true, true, false, "00:00:00:00:00:0F", {localhost}},
    };
    EXPECT_EQ(macAddressOf(interfaces), "00000000000B");
    EXPECT_EQ(macAddressOf(interfaces.mid(2)), "");
}

TEST(MachineKey, KeyKeepsHexDigitsAndDashes)
{
    const struct
    {
        const char *mac;
        const char *volume;
        const char *key;
    } cases[] = {
        {"001A2B3C4D5E", R"(\\?\Volume{4c1b0a2e-0000-0000-0000-100000000000}\)",
            "001A2B3C4D5E-4C1B0A2E-0000-0000-0000-100000000000"},
        {"512110190592", "b1c2e3f4-a5b6-4c7d-8e9f-0a1b2c3d4e5f", "512110190592-B1C2E3F4-A5B6-4C7D-8E9F-0A1B2C3D4E5F"},
        {"", "", "-"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(machineKeyOf(c.mac, c.volume), c.key) << c.volume;
}

TEST(MachineKey, ComputedKeyIsStoredWithItsAddress)
{
    const QString key = CKolFunction::computeMachineKey();
    EXPECT_EQ(key, g_machineKey);
    EXPECT_FALSE(g_macAddress.isEmpty());
    EXPECT_TRUE(key.startsWith(machineKeyOf(g_macAddress, {}))) << qPrintable(key);
    EXPECT_TRUE(QRegularExpression("^[-0-9A-F]+$").match(key).hasMatch()) << qPrintable(key);
}
