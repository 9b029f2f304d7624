#pragma once

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "core/base/DataPath.h"
#include "core/base/Deployment.h"
#include "platform/AppFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

// A fresh data folder; every service address points at a closed port on this machine, so that a download a
// reader tries fails at once and nothing leaves it.
class DataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(dataFolder());
        QFile ini(Deployment::filePath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[hosts]\naccounts=https://127.0.0.1:9\nupdatesCdn=https://127.0.0.1:9\n");
        ini.close();
        Deployment::reload();
        CKolFunction::loginInfo.userId = QStringLiteral("13800000000klv@example.com");
        g_appName = QStringLiteral("KLV Drawing");
    }

    static QString path(const QString &name) { return *dataFilePath(name); }

    static void writeBytes(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray readBytes(const QString &name)
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Little-endian building blocks for hand-made byte fixtures.
inline QByteArray le32(qint32 value)
{
    QByteArray out(4, '\0');
    qToLittleEndian(value, out.data());
    return out;
}

inline QByteArray le16(qint16 value)
{
    QByteArray out(2, '\0');
    qToLittleEndian(value, out.data());
    return out;
}

inline QByteArray s16(const QByteArray &utf8)
{
    return le16(qint16(utf8.size())) + utf8;
}
