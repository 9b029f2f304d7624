#include "StandinClient.h"

using Standin::Role;

TEST_F(StandinTest, EveryHttpsRoleIsTrustedThroughItsOwnAuthorityOnly)
{
    for (const Role role : Standin::allRoles()) {
        if (server->baseUrl(role).scheme() != QLatin1String("https"))
            continue;
        SCOPED_TRACE(Standin::roleName(role).toStdString());
        const Answer trusted = finish(post(role, QStringLiteral("/"), "{}", "application/json"));
        EXPECT_NE(trusted.error, QNetworkReply::SslHandshakeFailedError);
        EXPECT_GT(trusted.status, 0);

        // A client without the stand-in's authority refuses the certificate.
        QNetworkAccessManager stranger;
        EXPECT_EQ(
            finish(stranger.get(QNetworkRequest(server->baseUrl(role)))).error, QNetworkReply::SslHandshakeFailedError);
    }
}

TEST_F(StandinTest, CertificateNamesLocalhostAndSpeaksTls12AndLater)
{
    const struct
    {
        const char *host;
        QSsl::SslProtocol protocol;
    } cases[] = {
        {"127.0.0.1", QSsl::TlsV1_2},
        {"127.0.0.1", QSsl::TlsV1_3},
        {"localhost", QSsl::TlsV1_2OrLater},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.host);
        QUrl url = server->baseUrl(Role::Storage);
        url.setHost(QLatin1String(c.host));
        QNetworkRequest request(url);
        QSslConfiguration pinned = tls;
        pinned.setProtocol(c.protocol);
        request.setSslConfiguration(pinned);
        const Answer answer = finish(manager.get(request));
        EXPECT_EQ(answer.error, QNetworkReply::NoError);
        EXPECT_EQ(answer.status, 200);
    }
}

TEST_F(StandinTest, ForumAndLanAiSpeakPlainHttpOnLoopback)
{
    for (const Role role : {Role::Forum, Role::LanAi}) {
        EXPECT_EQ(server->baseUrl(role).scheme(), QLatin1String("http"));
        EXPECT_EQ(server->baseUrl(role).host(), QLatin1String("127.0.0.1"));
    }
    EXPECT_EQ(fetch(Role::Forum, QStringLiteral("/")).status, 200);
}
