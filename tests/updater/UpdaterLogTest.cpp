#include "updater/UpdaterLog.h"

#include "core/base/Log.h"
#include "support/Eventually.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace Updater;

namespace {

// The viewer's end of the log stream.
class UpdaterLog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(viewer.bind(QHostAddress::LocalHost, 0));
        g_udpSender = new UdpSender(nullptr, viewer.localPort());
    }
    void TearDown() override
    {
        delete g_udpSender;
        g_udpSender = nullptr;
    }

    QStringList received(int count)
    {
        QStringList lines;
        EXPECT_EVENTUALLY(([&] {
            while (viewer.hasPendingDatagrams())
                lines << QString::fromUtf8(viewer.receiveDatagram().data());
            return lines.size() >= count;
        }()));
        return lines;
    }

    QUdpSocket viewer;
};

} // namespace

// The parameter holds the session ("token", "X-Authorization"): only its length reaches the log.
TEST_F(UpdaterLog, StartUpLinesComeInPairsAndKeepTheParameterOut)
{
    const QString parameter
        = QStringLiteral("ewogICAgIlgtQXV0aG9yaXphdGlvbiI6ICJzZXNzaW9uLTQyIiwKICAgICJ0b2tlbiI6ICJ0b2tlbi00MiIKfQo=");
    const struct
    {
        std::optional<QString> parameter;
        QStringList lines;
    } cases[] = {
        {parameter,
            {"start upgrade:KLV Drawing Update.exe by 2025.3.21", "param >= 2", "param length=88", "param is empty"}},
        {std::nullopt, {"start upgrade:KLV Drawing Update.exe by 2025.3.21", "param < 2", "", "param is empty"}},
    };
    for (const auto &c : cases) {
        logStartUp(c.parameter);
        const QStringList lines = received(8);
        ASSERT_EQ(lines.size(), 8);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(lines[2 * i], c.lines[i]);
            EXPECT_TRUE(lines[2 * i + 1].startsWith(c.lines[i] + "--")) << qPrintable(lines[2 * i + 1]);
            EXPECT_FALSE(lines[2 * i].contains("ewog"));
        }
    }
}
