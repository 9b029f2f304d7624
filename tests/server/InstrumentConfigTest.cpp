/*
 * Exercises the instrument side of the server code: model lists, firmware and voice versions,
 * downloads and unpacking. Most tests post a request to HttpClientModule and wait for the answer
 * to reach a Requester on the test's own thread, while the outcome of a file download is reported
 * separately through TransmitSignals. A few call HttpClient directly. The device list, the address
 * list and the user configuration are globals, so the fixture or the test sets them first, and the
 * device list is accessed under mutex1. One test runs a second program to see how it exits during
 * a transfer.
 */
#include "Requester.h"
#include "StandinFixture.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"

#include "core/config/DeviceConfig.h"
#include "core/config/ServerAddress.h"
#include "core/config/UserConfig.h"
#include "datafiles/Inflation.h"
#include "instruments/link/RequestLock.h"
#include "instruments/link/TransmitSignals.h"
#include "platform/AppFolder.h"
#include "server/instrument/FileUpdateMgr.h"
#include "server/instrument/HttpClient.h"
#include "server/instrument/HttpClientModule.h"

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QThread>

// Starts a firmware download that the service holds, then ends the program while it runs.
KLV_CHILD_ROLE(downloadAtExit)
{
    g_serverAddrList = {ST_SERVER_ADDR_INFO {QStringLiteral("server_hk"), 1, {}, {}, {}, 0, -1, 0}};
    // Far longer than the test waits, so a stall limit cannot be what ends the transfer. Only the
    // exit of the program can.
    HttpCurl::setStallTimeouts(600000, 600000);
    // The arguments are the address, an empty name and the target path. No requester is given, as
    // nobody in this program waits for the answer.
    HttpClientModule::instance()->post({DownloadFile, {arguments.value(0), QString(), arguments.value(1)}, nullptr});
    ChildProcess::tell(QStringLiteral("posted"));
    // Blocks until the test closes the write channel, which it does once the server holds the
    // transfer. Returning earlier could end the program before the download had begun.
    ChildProcess::waitForTest();
    return 0;
}

namespace {

QJsonObject version(const char *fileName, const char *number, const char *url, const char *time)
{
    return {{"fileName", fileName}, {"version", number}, {"url", url}, {"updateTime", time}};
}

struct InstrumentConfigTest : StandinFixture
{
    void SetUp() override
    {
        StandinFixture::SetUp();
        // "./user.xml" is written beside the test's own programs.
        QDir::setCurrent(Platform::applicationFolder());
        g_userConfigStore = new UserConfigStore(new XmlConfigure);
        g_serverAddrList = {ST_SERVER_ADDR_INFO {QStringLiteral("server_hk"), 1, {}, {}, {}, 0, -1, 0}};
        // Short limits, so that the stalled download fails quickly.
        HttpCurl::setStallTimeouts(300, 300);
    }

    // Starts the server with the given answers. The tests call it first, before they add content
    // or faults.
    void useFixture(const QJsonObject &fixture)
    {
        Standin::Config config;
        config.fixture = fixture;
        startServer(config);
    }

    // The entry may name a subfolder, as in "voiceEntries/new.bin"; its folder is created under
    // the temporary source, and the package stores the path relative to that source.
    void writeZip(const QString &name, const QString &entry)
    {
        QTemporaryDir source;
        QFile file(source.filePath(entry));
        QDir().mkpath(QFileInfo(file).absolutePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("picture");
        // Closed before packing, so that the content has reached the disk when compressDir reads
        // it.
        file.close();
        ASSERT_TRUE(JlCompress::compressDir(content.filePath(name), source.path()));
    }

    // Sends one request and returns its answer. The requester set in the argument is replaced by a
    // local one, so callers pass nullptr. The wait keeps the event loop running for up to 60
    // seconds, which lets an answer from another thread be delivered here. On a timeout the checks
    // fail and a default result is returned.
    static HttpRespResult answerTo(HttpRequest request)
    {
        Requester requester;
        request.requester = &requester;
        HttpClientModule::instance()->post(request);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !requester.answers.isEmpty(); }, 60000));
        // An answer must arrive on the thread that owns the requester, not on the one that did the
        // work.
        EXPECT_EQ(requester.threads.value(0), QThread::currentThread());
        return requester.answers.value(0);
    }

    int requestsFor(const QString &path) const { return int(server->requests(path).size()); }
};

// Describes two models, of which AS_hidden must not reach the device list. The text values turn
// into fields: Assist_WIFI "true" sets Assist_Wifi, and "keyHeartbeat" in Device_Speed sets
// keyHeartbeat to 1. The name fennikCfg is the last part of the first model's Ver_Name and links
// it to its versions, which mix firmware 10 and 9 with a voice file.
const QJsonObject ModelFixture {
    {"deviceOptions",
        QJsonArray {QJsonObject {{"Ver_Name", "V1_KOLV_FENNIK_fennikCfg"}, {"USB_Name", "KOLV_FENNIK"},
                        {"Bin_Name", "KOLV_FENNIK.bin"}, {"version", "1.2"}, {"Assist_WIFI", "true"},
                        {"Device_Speed", "keyHeartbeat"}},
            QJsonObject {{"Ver_Name", "AS_hidden"}, {"USB_Name", "AS"}}}},
    {"configFiles",
        QJsonArray {
            QJsonObject {{"fileName", "ORVELL_Dev_Pic"}, {"url", "ORVELL_Dev_Pic.zip"}, {"version", "3"},
                {"updateTime", "t3"},
                {"list", QJsonArray {version("ORVELL_Dev_Pic.zip", "3", "ORVELL_Dev_Pic.zip", "t3")}}},
            QJsonObject {{"fileName", "fennikCfg"}, {"url", "fw10.bin"}, {"version", "10"}, {"updateTime", "t10"},
                {"list",
                    QJsonArray {version("any.bin", "10", "fw10.bin", "t10"), version("any.bin", "9", "fw9.bin", "t9"),
                        version("CI1303_voice.bin", "2", "voice.bin", "t2")}}},
        }},
};

} // namespace

// Runs the check twice. The first run fills the list and fetches the picture package; the second
// must find the recorded version and fetch nothing.
TEST_F(InstrumentConfigTest, TheStartUpCheckBringsModelsAndPackagesOnce)
{
    useFixture(ModelFixture);
    writeZip(QStringLiteral("ORVELL_Dev_Pic.zip"), QStringLiteral("Dev_HASKOR.png"));
    {
        // The block ends the lock before the request is posted, because the list is replaced while
        // answerTo waits.
        QMutexLocker lock(&g_requestLock.mutex1);
        // An entry the service does not know. It must be gone afterwards, which shows that the
        // list is replaced and not extended.
        g_deviceInfoList = {Device_info {}};
    }

    const HttpRespResult first = answerTo({CheckConfiguration, {QString()}, nullptr});
    EXPECT_EQ(first.type, CheckConfiguration);
    EXPECT_TRUE(first.message.isEmpty());
    {
        QMutexLocker lock(&g_requestLock.mutex1);
        // The service's models replace the list; the meter's Bluetooth link comes last.
        ASSERT_EQ(g_deviceInfoList.size(), 2);
        EXPECT_EQ(g_deviceInfoList.first().USB_Name, "KOLV_FENNIK");
        EXPECT_TRUE(g_deviceInfoList.first().Assist_Wifi);
        EXPECT_EQ(g_deviceInfoList.first().keyHeartbeat, 1);
        EXPECT_EQ(g_deviceInfoList.last().USB_Name, "KOLV_BLUE");
    }
    EXPECT_TRUE(QFile::exists(dataDirPath() + QStringLiteral("/downdata/img/Dev_HASKOR.png")));
    // The package is deleted once unpacked; the version stored under its name is what remains as
    // the record.
    EXPECT_FALSE(QFile::exists(dataDirPath() + QStringLiteral("/downdata/ORVELL_Dev_Pic.zip")));
    EXPECT_FALSE(g_userConfigStore->fileVersion(QStringLiteral("ORVELL_Dev_Pic.zip")).isEmpty());
    EXPECT_EQ(requestsFor(QStringLiteral("/ORVELL_Dev_Pic.zip")), 1);

    answerTo({CheckConfiguration, {QString()}, nullptr});
    EXPECT_EQ(requestsFor(QStringLiteral("/ORVELL_Dev_Pic.zip")), 1);
    QMutexLocker lock(&g_requestLock.mutex1);
    // Still two: a repeated check adds neither the model nor the Bluetooth link a second time.
    EXPECT_EQ(g_deviceInfoList.size(), 2);
}

// The server's own file names are not used. Firmware "any.bin" of version 10 is known as
// KOLV_FENNIK_10.bin, from the model's Bin_Name and the version, and the voice file of version 2
// as ORVELL_KESTON_2.bin. needUpdate looks up these names and hands back the address through its
// second argument.
TEST_F(InstrumentConfigTest, FirmwareAndVoiceRecordsAreNamedForTheModel)
{
    useFixture(ModelFixture);
    {
        QMutexLocker lock(&g_requestLock.mutex1);
        Device_info fennik;
        fennik.Ver_Name = QStringLiteral("V1_KOLV_FENNIK_fennikCfg");
        fennik.USB_Name = QStringLiteral("KOLV_FENNIK");
        fennik.Bin_Name = QStringLiteral("KOLV_FENNIK.bin");
        g_deviceInfoList = {fennik};
    }
    answerTo({FirmwareVersions, {QStringLiteral("fennikCfg"), QStringLiteral("KOLV_FENNIK")}, nullptr});

    FileUpdateMgr &manager = *FileUpdateMgr::instance();
    const auto info = manager.getFileInfo(QStringLiteral("fennikCfg"));
    ASSERT_TRUE(info);
    // Versions compare as text: "9" ranks above "10".
    EXPECT_EQ(info->version, "9");
    QString url;
    const QString missing = dataDirPath() + QStringLiteral("/missing.bin");
    EXPECT_TRUE(manager.needUpdate(QStringLiteral("KOLV_FENNIK_10.bin"), url, missing));
    EXPECT_TRUE(url.endsWith(QStringLiteral("/fw10.bin")));
    // Cleared so that the next check cannot pass on the address left by the previous call.
    url.clear();
    EXPECT_TRUE(manager.needUpdate(QStringLiteral("ORVELL_KESTON_2.bin"), url, missing));
    EXPECT_TRUE(url.endsWith(QStringLiteral("/voice.bin")));
    // Version 7 of the voice file was not offered, and it is not due. That differs from a wholly
    // unknown name, which is.
    EXPECT_FALSE(manager.needUpdate(QStringLiteral("ORVELL_KESTON_7.bin"), url, missing));
    // A name never offered is due, with no address to fetch it from.
    url.clear();
    EXPECT_TRUE(manager.needUpdate(QStringLiteral("never.bin"), url, missing));
    EXPECT_TRUE(url.isEmpty());

    // Downloaded and recorded: current while the file is there.
    QFile file(missing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Records the name as downloaded. The file may be empty, as here: the check asks for the
    // record and for the file's presence.
    manager.markUpdated(QStringLiteral("KOLV_FENNIK_10.bin"));
    EXPECT_FALSE(manager.needUpdate(QStringLiteral("KOLV_FENNIK_10.bin"), url, missing));
    // The record stays but the file is gone, and that alone makes the update due again.
    QFile::remove(missing);
    EXPECT_TRUE(manager.needUpdate(QStringLiteral("KOLV_FENNIK_10.bin"), url, missing));
}

TEST_F(InstrumentConfigTest, AFirmwareFileIsInPlaceWhenItsSuccessIsReported)
{
    writeContent(QStringLiteral("fw10.bin"), QByteArray(5000, 'f'));
    const QString path = dataDirPath() + QStringLiteral("/firmware/KOLV_FENNIK_10.bin");
    const QString url = server->baseUrl(Standin::Role::Storage).toString() + QStringLiteral("/fw10.bin");
    QList<std::pair<int, int>> ends;
    bool wholeAtSuccess = false;
    QObject::connect(TransmitSignals::instance(), &TransmitSignals::down_completed, [&](int status, int code) {
        ends.append({status, code});
        // Measured inside the handler, so the file must already be whole when the signal is sent.
        // A check after the wait would also pass if it were completed later.
        wholeAtSuccess = QFileInfo(path).size() == 5000;
    });
    QSignalSpy progress(TransmitSignals::instance(), &TransmitSignals::updateprogressBar);
    answerTo({DownloadFile, {url, QStringLiteral("KOLV_FENNIK_10.bin"), path}, nullptr});
    // The answer to the request and the completion signal are separate, so the signal gets its own
    // wait.
    ASSERT_EVENTUALLY(ends.size() == 1);
    EXPECT_EQ(ends.first(), std::pair(0, 0));
    EXPECT_TRUE(wholeAtSuccess);
    EXPECT_FALSE(progress.isEmpty());

    // A failed or stalled download reports its code and keeps the file it had; an empty answer holds no firmware
    // and reads as the server not having the file.
    const struct
    {
        const char *name;
        Standin::Fault fault;
        int code;
    } cases[] = {{"not found", Standin::Fault::httpStatus(404), QNetworkReply::ContentNotFoundError},
        {"empty body", Standin::Fault::emptyBody(), QNetworkReply::ContentNotFoundError},
        {"stalled", Standin::Fault::stall(100), QNetworkReply::OperationCanceledError}};
    // The 5000-byte file from the successful download is still in place, and its size after each
    // failure shows that it was not touched. Status 1 marks the failure, and the code is Qt's
    // error; a stall ends in the cancelled error because the transfer is aborted.
    for (const auto &c : cases) {
        ends.clear();
        server->clearFaults();
        server->setFault(QStringLiteral("/fw10.bin"), c.fault);
        answerTo({DownloadFile, {url, QStringLiteral("KOLV_FENNIK_10.bin"), path}, nullptr});
        ASSERT_EVENTUALLY(ends.size() == 1) << c.name;
        EXPECT_EQ(ends.first(), std::pair(1, c.code)) << c.name;
        EXPECT_EQ(QFileInfo(path).size(), 5000) << c.name;
    }
    // A file that cannot be written is no success either: its folder is a file here.
    ends.clear();
    server->clearFaults();
    answerTo(
        {DownloadFile, {url, QStringLiteral("KOLV_FENNIK_10.bin"), path + QStringLiteral("/inside.bin")}, nullptr});
    ASSERT_EVENTUALLY(ends.size() == 1);
    EXPECT_EQ(ends.first().first, 1);
    // The test asks only for some nonzero code here.
    EXPECT_NE(ends.first().second, 0);
}

TEST_F(InstrumentConfigTest, AQueryFollowsARedirectOnceButNeverDownToPlainHttp)
{
    useFixture(ModelFixture);
    const QString options = QStringLiteral("/api/v1/orvell_option_controller/query");
    const struct
    {
        const char *name;
        Standin::Role target;
        bool followed;
    } cases[] = {{"to HTTPS", Standin::Role::Business, true}, {"down to HTTP", Standin::Role::Forum, false}};
    for (const auto &c : cases) {
        server->clearRequests();
        // The redirect applies to one request only. When it is followed, the second request to the
        // same path gets the normal answer, which makes two requests; when it is refused, there is
        // just the first.
        server->setFault(options, Standin::Fault::redirect(server->baseUrl(c.target).toString() + options).once());
        HttpClient client;
        QList<Device_info> models;
        QString error;
        EXPECT_EQ(client.queryDeviceOptions(models, error), c.followed) << c.name;
        // A refused redirect must leave the model list empty as well as return false.
        EXPECT_EQ(models.isEmpty(), !c.followed) << c.name;
        EXPECT_EQ(server->requests(options).size(), c.followed ? 2 : 1) << c.name;
    }
}

// Types that need no work are still answered, with their arguments handed back unchanged and
// nothing else filled in, so a caller waiting for a reply is not left hanging.
TEST_F(InstrumentConfigTest, RequestsWithoutWorkAreAnsweredWithTheirOwnArguments)
{
    for (int type : {int(SubDeviceVersion), int(GET_DEVICE_TIME_ZONE_DATE), int(ChipId)}) {
        const HttpRespResult answer = answerTo({type, {QStringLiteral("a"), 7}, nullptr});
        EXPECT_EQ(answer.type, type);
        EXPECT_EQ(answer.args, (QVariantList {QStringLiteral("a"), 7}));
        EXPECT_FALSE(answer.flag);
        EXPECT_TRUE(answer.message.isEmpty());
        EXPECT_TRUE(answer.results.isEmpty());
    }
    // An empty slot, and a requester gone before its answer, receive nothing.
    Requester kept;
    auto *gone = new Requester;
    HttpClientModule::instance()->post({NoRequest, {}, &kept});
    HttpClientModule::instance()->post({SubDeviceVersion, {}, gone});
    delete gone;
    // Posted last as a marker. Once its answer is in, the earlier requests have had their turn, so
    // a single answer of this type shows that NoRequest produced none.
    HttpClientModule::instance()->post({ChipId, {}, &kept});
    ASSERT_EVENTUALLY(!kept.answers.isEmpty());
    EXPECT_EQ(kept.answers.size(), 1);
    EXPECT_EQ(kept.answers.first().type, ChipId);
}

// Each case starts with old.bin in the voice folder and serves one package. A package that fails
// must leave that file alone; a whole one must leave only new.bin, so the folder is replaced and
// not merged.
TEST_F(InstrumentConfigTest, AVoicePackageReplacesTheVoiceFolderOnlyWhenItUnpacksWhole)
{
    const QString voices = dataDirPath() + QStringLiteral("/downdata/voiceEntries");
    const QString url = server->baseUrl(Standin::Role::Storage).toString() + QStringLiteral("/voiceEntries.zip");
    // A whole package whose entry inflates to more than any package of the instruments holds (its zeros pack
    // at a thousand to one): unpacked, it would fill the disk as far as it says.
    QByteArray beyond;
    {
        const QString path = content.filePath(QStringLiteral("beyond.zip"));
        QuaZip zip(path);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        QuaZipFile entry(&zip);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("voiceEntries/new.bin"))));
        const QByteArray zeros(1 << 20, '\0');
        // Writes blocks of 1 MiB until the total is above the bound, not merely equal to it. If
        // the bound were exactly 10 MiB, the loop would write 11 blocks, the last one starting at
        // 10 MiB.
        for (qint64 written = 0; written <= inflationBound(Inflated::Folder); written += zeros.size())
            ASSERT_EQ(entry.write(zeros), zeros.size());
        entry.close();
        // Closing the archive writes its directory, without which the file read back below would
        // not be a valid package.
        zip.close();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        beyond = file.readAll();
    }
    const struct
    {
        const char *name;
        QByteArray package; // empty: a whole package holding voiceEntries/new.bin
        bool replaced;
    } cases[] = {
        {"damaged", QByteArray("PK\x03\x04") + QByteArray(400, '\0'), false},
        {"not a package", QByteArray("<html>busy</html>"), false},
        {"beyond its bound", beyond, false},
        {"whole", QByteArray(), true},
    };
    for (const auto &c : cases) {
        QDir(voices).removeRecursively();
        QDir().mkpath(voices);
        QFile old(voices + QStringLiteral("/old.bin"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.close();
        if (c.package.isEmpty())
            writeZip(QStringLiteral("voiceEntries.zip"), QStringLiteral("voiceEntries/new.bin"));
        else
            writeContent(QStringLiteral("voiceEntries.zip"), c.package);
        HttpClient client;
        EXPECT_EQ(client.downloadAndUnzip(url, QStringLiteral("voiceEntries.zip"), QStringLiteral("/downdata"), voices),
            c.replaced)
            << c.name;
        EXPECT_EQ(QDir(voices).entryList(QDir::Files), QStringList {QLatin1String(c.replaced ? "new.bin" : "old.bin")})
            << c.name;
        // Hidden folders are listed too, so a temporary folder left by the unpacking shows up
        // whatever its name.
        EXPECT_EQ(QDir(dataDirPath() + QStringLiteral("/downdata"))
                      .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList {QStringLiteral("voiceEntries")})
            << c.name << ": nothing is left of the unpacking";
    }
}

TEST(Packages, EntriesThatLeaveTheFolderAreRefused)
{
    // Two dots inside a file name, as in "a..b.png", are harmless; only a ".." that is a path step
    // counts.
    EXPECT_FALSE(packageLeavesFolder({"img/Dev_HASKOR.png", "voiceEntries/a.bin", "a..b.png"}));
    // One bad entry condemns the whole package, even next to a good one. "img/../../x" goes down
    // one level and up two, so it ends above the folder. Drive letters and backslashes must be
    // caught as well.
    for (const char *entry : {"../user.xml", "img/../../x", "/etc/x", "C:/x", "..\\x"})
        EXPECT_TRUE(packageLeavesFolder({"ok.png", entry})) << entry;
}

// The child must exit normally while its download is still held, so the exit may not wait for the
// network.
TEST_F(InstrumentConfigTest, TheProgramEndsAtOnceWhileADownloadRuns)
{
    Standin::Config config;
    // Longer than the 60 seconds allowed for the exit, so the server cannot free the child by
    // giving up the held reply within that time.
    config.stallBound = std::chrono::minutes(5);
    startServer(config);
    const QString path = QStringLiteral("/held.bin");
    server->setFault(path, Standin::Fault::stall());
    auto child = ChildProcess::start(QStringLiteral("downloadAtExit"),
        {server->baseUrl(Standin::Role::Forum).toString() + path, Platform::applicationFolder() + path});
    ASSERT_EQ(ChildProcess::readLine(*child), "posted");
    // "posted" only says that the request was queued. Waiting for the held reply makes sure the
    // transfer is really running before the child is told to end.
    ASSERT_EVENTUALLY(server->heldReplies() == 1);
    child->closeWriteChannel();
    ASSERT_TRUE(child->waitForFinished(60000));
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child->exitCode(), 0);
    // The program did not wait for the service to let the transfer go.
    EXPECT_EQ(server->heldReplies(), 1);
}
