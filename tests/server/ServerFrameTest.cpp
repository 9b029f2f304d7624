#include "core/Preferences.h"
#include "core/base/Deployment.h"
#include "core/config/ServerProxy.h"
#include "server/rest/CKolServer.h"
#include "server/rest/ServerCall.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

void writeDeployment(const QByteArray &ini)
{
    QFile file(Deployment::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();
    Deployment::reload();
}

} // namespace

TEST(ServerFrame, TheServerChoiceChoosesTheProxy)
{
    writeDeployment("[proxies]\nfirst=10.0.0.1\nsecond=10.0.0.2\naddress=10.0.0.3\n");
    const struct
    {
        int serverNo;
        const char *host;
        quint16 port;
    } cases[] = {{0, "10.0.0.1", 1080}, {3, "10.0.0.2", 1080}, {2, "10.0.0.3", 8080}, {4, "10.0.0.3", 8080},
        {99, "10.0.0.3", 8080}};
    for (const auto &c : cases) {
        g_serverNo = c.serverNo;
        CKolServer server;
        EXPECT_TRUE(g_serverProxyInfo.enabled) << c.serverNo;
        EXPECT_EQ(g_serverProxyInfo.host, c.host) << c.serverNo;
        EXPECT_EQ(g_serverProxyInfo.port, c.port) << c.serverNo;
    }
    // The direct choice leaves the last proxy in place, switched off.
    g_serverNo = 0;
    CKolServer {};
    g_serverNo = 1;
    CKolServer {};
    EXPECT_FALSE(g_serverProxyInfo.enabled);
    EXPECT_EQ(g_serverProxyInfo.host, "10.0.0.1");
    EXPECT_EQ(g_serverProxyInfo.port, 1080);
}

TEST(ServerFrame, AnInstallationWithoutProxiesConnectsDirectly)
{
    writeDeployment("");
    for (int serverNo : {0, 2, 3}) {
        g_serverNo = serverNo;
        CKolServer server;
        EXPECT_FALSE(g_serverProxyInfo.enabled) << serverNo;
    }
}

TEST(ServerFrame, EnvelopeCodesKeepTheirJsonTypes)
{
    using namespace ServerCall;
    EXPECT_TRUE(accounts({{"errorCode", "1000"}}).success());
    EXPECT_FALSE(accounts({{"errorCode", 1000}}).success());
    EXPECT_TRUE(accounts({{"errorCode", "1008"}}).loginLost());
    EXPECT_FALSE(accounts({}).success());
    EXPECT_EQ(accounts({{"errorCode", "1001"}, {"errorMsg", "no"}}).message, "no");

    EXPECT_TRUE(business({{"code", 1000}}).success());
    EXPECT_FALSE(business({{"code", "1000"}}).success());
    EXPECT_EQ(business({{"code", "1000"}}).code, 0);
    EXPECT_EQ(business({{"code", 1017}, {"msg", "closed"}}).message, "closed");
}

TEST(ServerFrame, WordBankVersionsBecomeOneEntryEach)
{
    const struct
    {
        const char *wordVersion;
        QStringList versions;
    } cases[] = {{"V1@V2", {"V1", "V2"}}, {"V1@", {"V1", ""}}, {"V1", {"V1"}}, {"", {""}}};
    for (const auto &c : cases) {
        QList<FullWordLibrary> out;
        CKolServer::jsonObjToFullWordLibrary({{"model", "A2337"}, {"wordVersion", c.wordVersion}, {"url", "u"}}, out);
        QStringList versions;
        for (const FullWordLibrary &entry : out) {
            versions.append(entry.wordVersion);
            EXPECT_EQ(entry.model, "A2337");
        }
        EXPECT_EQ(versions, c.versions) << c.wordVersion;
    }
}
