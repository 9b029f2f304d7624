/*
 * Sends the test client's HTTPS requests through a local SOCKS5 proxy and compares what the client
 * got with what the proxy counted. The proxy has to run before its port can be given to the
 * manager, and later requests of that test then go through it.
 */
#include "StandinClient.h"

#include "Socks5Proxy.h"

#include <QNetworkProxy>

using Standin::Role;

TEST_F(StandinTest, Socks5ProxyCarriesHttpsToTheStandin)
{
    Standin::Socks5Proxy proxy;
    QString error;
    ASSERT_TRUE(proxy.start(&error)) << error.toStdString();
    manager.setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), proxy.port()));

    const Answer answer = postJson(Role::Accounts, QStringLiteral("/api/v1/file/version/list"), QJsonArray {"a.jar"});
    EXPECT_EQ(answer.error, QNetworkReply::NoError);
    EXPECT_EQ(answer.json().value("errorCode"), QJsonValue("1000"));
    // A lower bound, as the client is free to open more than one connection.
    EXPECT_GE(proxy.connectionCount(), 1);
    EXPECT_TRUE(proxy.targets().contains(QStringLiteral("127.0.0.1:%1").arg(server->baseUrl(Role::Accounts).port())))
        << proxy.targets().join(u' ').toStdString();
    EXPECT_EQ(server->requests(QStringLiteral("/api/v1/file/version/list")).size(), 1);
    proxy.stop();
}

TEST_F(StandinTest, Socks5ProxyOpensNothingBeyondLoopback)
{
    Standin::Socks5Proxy proxy;
    ASSERT_TRUE(proxy.start());
    manager.setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), proxy.port()));
    // The name is never resolved: the proxy refuses every target that is not on this machine.
    const Answer answer = finish(manager.get(QNetworkRequest(QUrl(QStringLiteral("https://services.invalid/")))));
    EXPECT_NE(answer.error, QNetworkReply::NoError);
    // The connection to the proxy is counted even though its target is refused; the list of
    // targets takes only those let through.
    EXPECT_EQ(proxy.connectionCount(), 1);
    EXPECT_TRUE(proxy.targets().isEmpty());
}
