#include "StandinClient.h"

#include "core/base/Deployment.h"
#include "platform/AppFolder.h"

#include <QFile>

using Standin::Role;

// The files the command writes are what the program reads: its hosts, direct connections, the authority of
// this run and the sample account's part in the crash analysis, also from a folder whose name the ini syntax
// would otherwise split.
TEST_F(StandinTest, WrittenDeploymentSettingsLeadTheProgramHere)
{
    const QString folder = content.filePath(QStringLiteral("out, with; #odd \"name\""));
    QString error;
    const QString written = server->writeClientFiles(folder, &error);
    ASSERT_FALSE(written.isEmpty()) << error.toStdString();
    QFile::remove(Deployment::filePath());
    ASSERT_TRUE(QFile::copy(written, Deployment::filePath()));
    Deployment::reload();

    const struct
    {
        const Deployment::Setting &setting;
        Role role;
    } hosts[] = {
        {Deployment::Hosts::Accounts, Role::Accounts},
        {Deployment::Hosts::Business, Role::Business},
        {Deployment::Hosts::Files, Role::Files},
        {Deployment::Hosts::LinksUploads, Role::Files},
        {Deployment::Hosts::UpdatesCdn, Role::Cdn},
        {Deployment::Hosts::ObjectStorage, Role::Storage},
        {Deployment::Hosts::NetworkProbe, Role::Storage},
        {Deployment::Hosts::ForumPhone, Role::Forum},
        {Deployment::Hosts::ForumVehicle, Role::Forum},
        {Deployment::Hosts::LanAi, Role::LanAi},
        {Deployment::Hosts::OutsideAi, Role::OutsideAi},
    };
    for (const auto &host : hosts)
        EXPECT_EQ(Deployment::url(host.setting), server->baseUrl(host.role)) << host.setting.key;
    EXPECT_TRUE(Deployment::listed(Deployment::Lists::CrashSampleAccount, config.sampleAccount.user));
    for (const auto *proxy : {&Deployment::Proxies::First, &Deployment::Proxies::Second, &Deployment::Proxies::Address})
        EXPECT_TRUE(Deployment::proxy(*proxy).isDirect()) << proxy->key;

    QNetworkRequest probe(Deployment::url(Deployment::Hosts::NetworkProbe, QStringLiteral("/")));
    probe.setSslConfiguration(Deployment::tlsConfiguration());
    QNetworkAccessManager program;
    const Answer answer = finish(program.head(probe));
    EXPECT_EQ(answer.error, QNetworkReply::NoError);
    EXPECT_EQ(answer.status, 200);
    QFile::remove(Deployment::filePath());
    Deployment::reload();
}
