#include "StandinFixture.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/ReferenceData.h"
#include "platform/AppFolder.h"
#include "server/rest/CKolServer.h"
#include "server/rest/PinVoltages.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

namespace {

const QString RemarkPath = QStringLiteral("/api/v1/drawing_fault_remark_controller/");

struct ServiceCallsTest : StandinFixture
{
    void SetUp() override
    {
        StandinFixture::SetUp();
        ASSERT_TRUE(logIn());
    }

    static QString picture(const QByteArray &bytes)
    {
        const QString path = Platform::applicationFolder() + QStringLiteral("/shot.png");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static FaultRemark remark(const char *object)
    {
        FaultRemark note;
        note.model = QStringLiteral("A2337");
        note.series = QStringLiteral("iPhone");
        note.remarkType = FaultRemark::PartNote;
        note.remarkObj = {QLatin1String(object)};
        return note;
    }
};

} // namespace

TEST_F(ServiceCallsTest, ANoteIsStoredWithItsPictureOrSaysWhyNot)
{
    CKolServer server;
    QString message;
    FaultRemark note = remark("U1");
    note.picPaths = {picture("\x89PNG picture bytes")};
    EXPECT_EQ(server.FaultRemarkToServer(note, message), CKolServer::RemarkAdded::Stored);
    EXPECT_GT(note.remarkId, 0);
    // Without descriptions the note says so.
    EXPECT_EQ(note.descCn, QStringLiteral("故障描述未录入"));
    EXPECT_EQ(this->server->requests(RemarkPath + "add").size(), 1);

    FaultRemark second = remark("C3");
    second.descCn = QStringLiteral("短路");
    second.picPaths = {Platform::applicationFolder() + QStringLiteral("/gone.png")};
    message.clear();
    EXPECT_EQ(server.FaultRemarkToServer(second, message), CKolServer::RemarkAdded::StoredWithoutPicture);
    EXPECT_GT(second.remarkId, 0);
    EXPECT_FALSE(message.isEmpty());

    // The drawing's notes as it opens, and the filtered query.
    QList<FaultRemark> notes;
    FaultRemark filter;
    filter.model = QStringLiteral("A2337");
    EXPECT_TRUE(server.FaultRemarkFromServerRealTime(notes, filter, message));
    ASSERT_EQ(notes.size(), 2);
    EXPECT_FALSE(notes.first().descJpgUrl.isEmpty());
    notes.clear();
    filter.queryServer = true;
    filter.descCn = QStringLiteral("短路");
    EXPECT_TRUE(server.FaultRemarkFromServer(notes, filter, message));
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.first().remarkObj, QStringList {"C3"});

    EXPECT_TRUE(server.FaultRemarkDelete(second.remarkId));
}

TEST_F(ServiceCallsTest, OnlyItsCreatorMovesANote)
{
    const qsizetype before = server->requests(RemarkPath + "modify").size();
    CKolServer::FaultRemarkModifyPos(QStringLiteral("13900000000"), 2, 10, 20, 5);
    EXPECT_EQ(server->requests(RemarkPath + "modify").size(), before);
    CKolServer::FaultRemarkModifyPos(CKolFunction::loginInfo.userId, 2, 10, 20, 5);
    EXPECT_EQ(server->requests(RemarkPath + "modify").size(), before + 1);
}

TEST(FaultRemarkReply, EntriesOfTheWrongShapeAreSkippedAndNumbersSentAsTextAreRead)
{
    const struct
    {
        const char *entry;
        int remarkId; // -1: skipped
        int accountType;
    } cases[] = {
        {R"({"remarkId":7,"accountType":2})", 7, 2},
        {R"({"remarkId":"7","accountType":" 2 "})", 7, 2},
        {R"({"remarkId":7})", 7, 0},
        {R"({"remarkId":7,"publicFlag":true,"checkFlag":false})", 7, 0},
        {R"("note")", -1, 0},
        {"12", -1, 0},
        {"null", -1, 0},
        {"[1]", -1, 0},
        {R"({"remarkId":"seven"})", -1, 0},
        {R"({"remarkId":7.5})", -1, 0},
        {R"({"remarkId":1e300})", -1, 0},
        {R"({"remarkId":7,"accountType":{}})", -1, 0},
    };
    for (const auto &c : cases) {
        const QJsonValue entry = QJsonDocument::fromJson(QByteArray("[") + c.entry + "]").array().at(0);
        const std::optional<FaultRemark> remark = CKolServer::remarkFromJson(entry);
        ASSERT_EQ(remark.has_value(), c.remarkId >= 0) << c.entry;
        if (remark) {
            EXPECT_EQ(remark->remarkId, c.remarkId) << c.entry;
            EXPECT_EQ(remark->accountType, c.accountType) << c.entry;
        }
    }
    const auto flags = CKolServer::remarkFromJson(QJsonObject {{"publicFlag", true}, {"checkFlag", 1}});
    ASSERT_TRUE(flags);
    EXPECT_TRUE(flags->publicFlag);
    EXPECT_TRUE(flags->checkFlag);
}

TEST_F(ServiceCallsTest, LocalFiltersOfADrawingsNotes)
{
    CKolFunction::nodeInfos.clear();
    DrawingInfo drawing;
    FaultRemark u1 = remark("U1");
    u1.ticketCode = QStringLiteral("T1@T2");
    u1.descCn = QStringLiteral("不开机，电流大");
    FaultRemark c3 = remark("C3");
    c3.remarkType = 0;
    drawing.faultRemarks = {u1, c3};
    CKolFunction::nodeInfos.push_back(drawing);

    const struct
    {
        const char *name;
        FaultRemark filter;
        QStringList objects;
    } cases[] = {
        {"ticket code ignores kind and text",
            [] {
                FaultRemark f;
                f.ticketCode = QStringLiteral("T1@T2");
                f.descCn = QStringLiteral("none");
                return f;
            }(),
            {"U1"}},
        {"one tag of several",
            [] {
                FaultRemark f;
                f.ticketCode = QStringLiteral("T2");
                return f;
            }(),
            {"U1"}},
        {"kind 0 without ticket", FaultRemark(), {"C3"}},
        {"text inside the description",
            [] {
                FaultRemark f;
                f.remarkType = FaultRemark::PartNote;
                f.descCn = QStringLiteral("电流");
                return f;
            }(),
            {"U1"}},
        {"objects compare exactly",
            [] {
                FaultRemark f;
                f.remarkObj = {QStringLiteral("c3")};
                return f;
            }(),
            {}},
    };
    CKolServer server;
    for (const auto &c : cases) {
        QList<FaultRemark> out;
        EXPECT_TRUE(server.FaultRemarkFromIndex(out, c.filter, 0));
        QStringList objects;
        for (const FaultRemark &note : out)
            objects += note.remarkObj;
        EXPECT_EQ(objects, c.objects) << c.name;
    }
}

TEST_F(ServiceCallsTest, APartsSchematicNumberIsItsSizeAndTheLeastIntReadsAsMissing)
{
    const struct
    {
        double sent;
        int read;
    } cases[] = {{-11, 11}, {12, 12}, {-2147483647, 2147483647}, {-2147483648.0, 0}, {1e300, 0}};
    QJsonArray parts;
    for (const auto &c : cases)
        parts.append(QJsonObject {{"deviceType", 0}, {"userType", 0}, {"schematicNumber", c.sent}});
    server->setFixture(QJsonObject {{"partSpecs", parts}});
    CKolServer client;
    PartSpecQueryResult result;
    QString message;
    ASSERT_TRUE(client.queryParts(result, QJsonDocument(QJsonObject {{"deviceType", 0}, {"size", 200}}), message));
    ASSERT_EQ(result.user0Data.size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(result.user0Data.at(qsizetype(i)).schematicNumber, cases[i].read) << cases[i].sent;
}

TEST_F(ServiceCallsTest, PinValuesOfABatchReplaceTheLocalOnes)
{
    CKolFunction::nodeInfos.clear();
    DrawingInfo drawing;
    drawing.parentNameKey = QStringLiteral("A2337");
    CKolFunction::nodeInfos.push_back(drawing);
    CKolServer server;
    QString message;
    EXPECT_FALSE(server.saveDatasRV({"1", "2", "3"}, {"0.5", "0.6"}, "U1", 0, false, message));
    EXPECT_TRUE(this->server->requests(QStringLiteral("/api/v1/user/pin/createPinVBatch")).isEmpty());

    ASSERT_TRUE(server.saveDatasRV({"1", "2", "3"}, {"0.5", "", "0.7"}, "U1", 0, false, message));
    ASSERT_TRUE(server.saveDatasRV({"1"}, {"0.9"}, "U1", 0, false, message));
    QMutexLocker lock(&g_pinVoltagesLock);
    ASSERT_EQ(g_pinVoltages.size(), 2);
    EXPECT_EQ(g_pinVoltages.last().pinNo, "1");
    EXPECT_EQ(g_pinVoltages.last().value, "0.9");
    QMutexLocker resistances(&g_pinResistancesLock);
    EXPECT_TRUE(g_pinResistances.isEmpty());
}

TEST_F(ServiceCallsTest, UsageRecordsAndRepairData)
{
    UsageStatRecord record;
    record.tjType = 60;
    record.tjNameM = QStringLiteral("func_statistics_partquery");
    EXPECT_EQ(CKolServer::CZebDataStatisticsAdd(record), 0);
    EXPECT_TRUE(record.sent);
    // An answer without a code is no success.
    server->setFault(
        QStringLiteral("/api/v1/drawing_usage_log_controller/add"), Standin::Fault::envelope(QString()).once());
    UsageStatRecord unanswered;
    EXPECT_NE(CKolServer::CZebDataStatisticsAdd(unanswered), 0);
    EXPECT_FALSE(unanswered.sent);

    Standin::Config config;
    config.fixture = QJsonObject {{"helpMenu", QJsonObject {{"车身\\门&窗", QJsonArray {"门锁.pdfx", "车窗.pdfx"}}}}};
    startServer(config);
    ASSERT_TRUE(logIn());
    CKolServer server;
    QStringList names;
    server.helpFiles(QStringLiteral("车身\\门&窗"), names);
    EXPECT_EQ(names, (QStringList {QStringLiteral("门锁"), QStringLiteral("车窗")}));

    CurrentAnalysisRecord curve;
    curve.localPath = Platform::applicationFolder() + QStringLiteral("/missing.kolav");
    curve.fileNameWithExtension = QStringLiteral("missing.kolav");
    QString message;
    const qsizetype uploads
        = this->server->requests(QStringLiteral("/api/v1/drawing_current_analysis_controller/add")).size();
    EXPECT_FALSE(server.currentDataUpload(curve, message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(
        this->server->requests(QStringLiteral("/api/v1/drawing_current_analysis_controller/add")).size(), uploads);
}

TEST_F(ServiceCallsTest, SignUpAndFeedback)
{
    CKolServer server;
    QString message;
    const QString contact = QStringLiteral("tech@example.invalid");
    ASSERT_TRUE(server.contactCode(contact, message)) << message.toStdString();
    g_machineKey = QStringLiteral("MACHINEKEY01");
    const QString password = QStringLiteral("Secret&pass1");
    ASSERT_TRUE(server.registerAccount(contact, this->server->verificationCode(contact), password, message))
        << message.toStdString();
    EXPECT_EQ(QSettings().value(QStringLiteral("KOLVKEY")).toString(), "MACHINEKEY01");
    EXPECT_EQ(this->server->requests(QStringLiteral("/api/v1/auth/signup")).first().form().size(), 7);

    ASSERT_TRUE(server.submitProblemFeedback(QStringLiteral("屏幕不亮"), {picture("picture")}, message));
    QList<ProblemFeedback> solved;
    const QString keyword = QStringLiteral("不亮&page=9#");
    ASSERT_TRUE(server.getProblemFeedbackByAll(keyword.toUtf8(), 1, 10, solved, message));
    EXPECT_EQ(this->server->requests(QStringLiteral("/api/v1/user/feedback/solved/list"))
                  .last()
                  .query()
                  .queryItemValue("keyword", QUrl::FullyDecoded),
        keyword);
    QList<ProblemFeedback> mine;
    ASSERT_TRUE(server.getProblemFeedbackByMe(0, mine, message));
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine.first().title, QStringLiteral("屏幕不亮"));
    QList<QByteArray> pictures;
    EXPECT_TRUE(server.getImgsByUrlSubPaths(mine.first().files, pictures, message));
    EXPECT_EQ(pictures, QList<QByteArray> {"picture"});
    // A sub path from a reply cannot lead to another host.
    EXPECT_FALSE(server.getImgsByUrlSubPaths({QStringLiteral("@127.0.0.2/x.png")}, pictures, message));
    EXPECT_EQ(pictures.size(), 1);

    expectNoSecretIn({password, QString::fromLatin1(QUrl::toPercentEncoding(password))});
}
