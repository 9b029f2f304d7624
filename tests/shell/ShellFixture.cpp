#include "ShellFixture.h"

#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/base/Deployment.h"
#include "datafiles/CatalogueFiles.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/VersionIndexes.h"
#include "platform/AppFolder.h"
#include "sample/set/SampleSet.h"
#include "shell/MainWidget.h"

#include <QFile>

const QString ShellFixture::FirstBoard = QStringLiteral("IDS_IPHONE_12_motherboard_PCB");
const QString ShellFixture::SecondBoard = QStringLiteral("IDS_IPHONE_13_PRO_motherboard_PCB");
const QString ShellFixture::FirstLayout = QStringLiteral("IDS_IPHONE_12_Layout");

namespace {

// The small sample set of one edition in the test's application folder.
SampleOptions sampleOptions(bool vehicle)
{
    SampleOptions options;
    options.applicationFolder = Platform::applicationFolder();
    options.phone = !vehicle;
    options.vehicle = vehicle;
    options.boardParts = 40;
    return options;
}

} // namespace

void ShellFixture::SetUp()
{
    // One sample set per test executable run would be quicker, but every test process has a folder of its own.
    const SampleOptions options = sampleOptions(false);
    QString error;
    ASSERT_FALSE(writeSampleSet(options, &error).isEmpty()) << error.toStdString();
    CKolFunction::loginInfo.userId = options.userId;
    CKolFunction::loginInfo.username = QStringLiteral("13800138000");
}

void ShellFixture::TearDown()
{
    window.reset();
    if (!m_appName.isEmpty()) {
        g_appName = m_appName;
        CKolFunction::nodeInfos.clear();
    }
}

void ShellFixture::useVehicleEdition()
{
    QString error;
    ASSERT_FALSE(writeSampleSet(sampleOptions(true), &error).isEmpty()) << error.toStdString();
    m_appName = g_appName;
    g_appName = QStringLiteral("KLV CAR");
    forgetCatalogue();
}

void ShellFixture::forgetCatalogue()
{
    window.reset();
    CKolFunction::nodeInfos.clear();
    CKolFunction::lanInfos.clear();
}

void ShellFixture::makeBareWindow(const QByteArray &deployment)
{
    QFile file(Deployment::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[hosts]\naccounts=https://127.0.0.1:9\nbusiness=https://127.0.0.1:9\nnetworkProbe=https://127.0.0.1:9\n"
               "forumPhone=http://127.0.0.1:9\n");
    file.write(deployment);
    file.close();
    Deployment::reload();
    window = std::make_unique<MainWidget>();
}

void ShellFixture::makeWindow(const QByteArray &deployment)
{
    makeBareWindow(deployment);
    // As the personal centre's log-in leaves it; the start-up has just cleared it.
    CKolFunction::loginInfo.isLogin = true;
    if (CKolFunction::nodeInfos.empty())
        CKolFileRW::uncompressKolLan(CKolFunction::lanInfos, CKolFunction::nodeInfos);
    ASSERT_FALSE(CKolFunction::nodeInfos.empty());
    // What the update task after a log-in reads.
    ASSERT_TRUE(CKolFileRW::uncompressServerFileVersion(g_serverFileVersionIndex));
    ASSERT_TRUE(CKolFileRW::uncompressLocalFileVersion(g_localFileVersions));
}

int ShellFixture::drawingNumber(const QString &nameKey)
{
    for (size_t i = 0; i < CKolFunction::nodeInfos.size(); ++i) {
        if (CKolFunction::nodeInfos[i].nameKey == nameKey)
            return int(i);
    }
    return -1;
}
