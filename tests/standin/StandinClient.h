#pragma once

#include "Standin.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A stand-in started per test, and a client that trusts its authority, as the program will.
class StandinTest : public ::testing::Test
{
protected:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    struct Answer
    {
        QNetworkReply::NetworkError error = QNetworkReply::UnknownNetworkError;
        int status = 0;
        QByteArray body;
        QJsonObject json() const;
    };

    struct FilePart
    {
        QByteArray name;
        QByteArray fileName;
        QByteArray content;
    };

    void SetUp() override;
    void TearDown() override;

    // Restarts the stand-in with this configuration; the content folder is always the test's.
    void startServer(Standin::Config config = {});

    QNetworkRequest request(Standin::Role role, const QString &pathAndQuery, const Headers &headers = {}) const;
    QNetworkReply *get(Standin::Role role, const QString &pathAndQuery, const Headers &headers = {});
    QNetworkReply *post(Standin::Role role, const QString &pathAndQuery, const QByteArray &body,
        const QByteArray &contentType, const Headers &headers = {});
    static Answer finish(QNetworkReply *reply, int millis = 20000);

    Answer fetch(Standin::Role role, const QString &pathAndQuery, const Headers &headers = {});
    Answer postJson(Standin::Role role, const QString &path, const QJsonValue &body, const Headers &headers = {});
    Answer postForm(Standin::Role role, const QString &path, const QList<std::pair<QString, QByteArray>> &fields,
        const Headers &headers = {});
    Answer postMultipart(Standin::Role role, const QString &pathAndQuery,
        const QList<std::pair<QByteArray, QByteArray>> &fields, const QList<FilePart> &files,
        const Headers &headers = {});

    // Logs in and returns the authorisation value ("data" of the reply); empty when refused.
    QString login(const QString &user, const QByteArray &password);
    Headers session(const QString &authorization) const { return {{"X-Authorization", authorization.toLatin1()}}; }
    // The business host's "token" header of an account.
    Headers token(const QString &account) const;

    void writeContent(const QString &relativePath, const QByteArray &bytes);

    QTemporaryDir content;
    std::unique_ptr<Standin::Server> server;
    QNetworkAccessManager manager;
    QSslConfiguration tls;
    Standin::Config config;
};
