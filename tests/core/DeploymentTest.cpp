/*
 * Checks the settings read from the deployment file: hosts, proxies, keys, account lists, serial
 * ports and an extra certificate authority. Values are held in memory, so a changed file counts
 * after Deployment::reload(). The first test covers the values used without a file, the second
 * writes a file and reads it back, and the third makes real HTTPS requests before and after the
 * authority is added.
 */
#include "core/base/Deployment.h"

#include "support/TestEnvironment.h"

#include "support/HttpsServer.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The file is closed before the reload so that its text has reached the disk. A failed ASSERT
// leaves this helper but not the test that called it.
void writeDeployment(const QByteArray &ini)
{
    QFile file(Deployment::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();
    Deployment::reload();
}

} // namespace

// Names under .invalid are reserved and do not resolve, so without a file no real host is
// contacted.
TEST(Deployment, WithoutAFileEveryHostIsAnInvalidNameOverHttps)
{
    for (const Deployment::Setting &host : {Deployment::Hosts::Accounts, Deployment::Hosts::Business,
             Deployment::Hosts::UpdatesCdn, Deployment::Hosts::NetworkProbe}) {
        const QUrl url = Deployment::url(host);
        EXPECT_EQ(url.scheme(), "https") << host.key;
        EXPECT_TRUE(url.host().endsWith(".invalid")) << host.key;
    }
    EXPECT_TRUE(Deployment::proxy(Deployment::Proxies::First).isDirect());
    EXPECT_EQ(Deployment::text(Deployment::Keys::LocalStrings), "KRWTHPLEXAQMUC48");
    EXPECT_TRUE(Deployment::list(Deployment::Lists::Administrators).isEmpty());
    EXPECT_TRUE(Deployment::extraSerialPorts().isEmpty());
}

TEST(Deployment, ReadsHostsProxiesKeysListsAndPorts)
{
    // The raw string keeps the backslashes of entries such as 1\path, which number the array
    // elements from 1.
    writeDeployment(R"([hosts]
accounts=https://127.0.0.1:8443
business=api.example.test
[proxies]
first=socks.example.test
second=[::1]:1999
address=
[keys]
layoutDocuments="AB#CD;EF"
[accounts]
administrators=13800000000, ,a@b.test,
special=
[serialPorts]
size=2
1\path=/dev/pts/7
1\serialNumber=KOLV_PELLAN_01
2\path=/dev/pts/8
2\serialNumber=ORVELL_02
)");
    EXPECT_EQ(Deployment::url(Deployment::Hosts::Accounts), QUrl("https://127.0.0.1:8443"));
    // A host written without a scheme gets https.
    EXPECT_EQ(Deployment::url(Deployment::Hosts::Business), QUrl("https://api.example.test"));
    EXPECT_EQ(Deployment::url(Deployment::Hosts::Accounts, "/api/v1/x?a=1").toString(),
        "https://127.0.0.1:8443/api/v1/x?a=1");

    const auto first = Deployment::proxy(Deployment::Proxies::First);
    EXPECT_EQ(first.host, "socks.example.test");
    EXPECT_EQ(first.port, 1080); // the port of the server choice
    const auto second = Deployment::proxy(Deployment::Proxies::Second);
    // The brackets part the colons of the IPv6 address from the port and are not kept in the host.
    EXPECT_EQ(second.host, "::1");
    EXPECT_EQ(second.port, 1999);
    // An entry that is present but empty means no proxy.
    EXPECT_TRUE(Deployment::proxy(Deployment::Proxies::Address).isDirect());

    EXPECT_EQ(Deployment::text(Deployment::Keys::LayoutDocuments), "AB#CD;EF");
    // The file does not name this key, so the built-in value holds.
    EXPECT_EQ(Deployment::text(Deployment::Keys::InstrumentConfig), "qwrotenvh58kdamu");

    // Entries are trimmed and empty ones dropped, so four pieces leave two names. An empty account
    // is therefore in no list, even one that is itself empty.
    EXPECT_EQ(Deployment::list(Deployment::Lists::Administrators), QStringList({"13800000000", "a@b.test"}));
    EXPECT_TRUE(Deployment::listed(Deployment::Lists::Administrators, "a@b.test"));
    EXPECT_FALSE(Deployment::listed(Deployment::Lists::Administrators, "A@b.test"));
    EXPECT_FALSE(Deployment::listed(Deployment::Lists::Administrators, ""));
    EXPECT_FALSE(Deployment::listed(Deployment::Lists::SpecialAccounts, ""));

    const auto ports = Deployment::extraSerialPorts();
    ASSERT_EQ(ports.size(), 2);
    EXPECT_EQ(ports[0].path, "/dev/pts/7");
    EXPECT_EQ(ports[1].serialNumber, "ORVELL_02");
}

TEST(Deployment, TrustsTheExtraCertificateAuthority)
{
    HttpsServer server;
    server.server().Get("/",
        [](const httplib::Request &, httplib::Response &response) { response.set_content("hello", "text/plain"); });
    server.start();

    // Each call makes its own manager, so the second request cannot reuse a connection from the
    // first, and it takes the TLS configuration as it stands then.
    const auto get = [&] {
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(server.baseUrl() + "/"));
        request.setSslConfiguration(Deployment::tlsConfiguration());
        QNetworkReply *reply = manager.get(request);
        // The reply finishes through the event loop, which runs in wait(), so the spy is in place
        // in time.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        EXPECT_TRUE(finished.wait(20000));
        // Read before the reply is deleted.
        const QNetworkReply::NetworkError error = reply->error();
        delete reply;
        return error;
    };
    EXPECT_EQ(get(), QNetworkReply::SslHandshakeFailedError); // unknown authority: refused
    server.trust();
    // The authority counts from here on, and the same request now passes the handshake.
    Deployment::reload();
    EXPECT_EQ(Deployment::extraCaCertificates().size(), 1);
    EXPECT_EQ(get(), QNetworkReply::NoError);
}
