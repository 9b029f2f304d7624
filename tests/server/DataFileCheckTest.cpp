#include "StandinFixture.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"
#include "datafiles/DrawingInfo.h"
#include "datafiles/VersionIndexes.h"
#include "platform/AppFolder.h"
#include "server/updates/CKolDlgUpdateFile.h"
#include "server/updates/DataFileCheck.h"
#include "widgets/dialogs/MsgBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>

namespace {

// The three contents differ in their fill byte, so a comparison tells a downloaded file from an
// old local one.
const QByteArray Board(3000, 'b');
const QByteArray Schematic(3000, 's');
const QByteArray Old(500, 'o');
// Built from the drawing's own key, while the schematic below takes the key of the model above it
// in the tree.
const QString BoardFile = QStringLiteral("IDS_iPhone_X_main_PCB.jmff");
const QString SchematicFile = QStringLiteral("IDS_iPhone_X.jmpf");

// One key serves as name key, display name and file name.
DrawingInfo node(const char *code, const char *parentCode, const char *nameKey)
{
    DrawingInfo d;
    d.code = QLatin1String(code);
    d.parentCode = QLatin1String(parentCode);
    d.nameKey = QLatin1String(nameKey);
    d.displayName = QLatin1String(nameKey);
    d.fileName = QLatin1String(nameKey);
    d.index = int(CKolFunction::nodeInfos.size());
    return d;
}

// Answers the question box alone; the download dialog that may follow is left to do its work.
class QuestionAnswerer
{
public:
    explicit QuestionAnswerer(bool confirm)
    {
        // The code under test blocks while a box is open, so the answer has to come from a timer
        // that its event loop keeps serving. The cast leaves other modal windows alone.
        QObject::connect(&m_timer, &QTimer::timeout, [this, confirm] {
            if (auto *box = qobject_cast<MsgBox *>(QApplication::activeModalWidget())) {
                ++m_asked;
                m_texts.append(box->messageLabel()->text());
                confirm ? box->accept() : box->reject();
            }
        });
        m_timer.start(5);
    }

    int asked() const { return m_asked; }
    const QStringList &texts() const { return m_texts; }

private:
    QTimer m_timer;
    int m_asked = 0;
    QStringList m_texts;
};

struct DataFileCheckTest : StandinFixture
{
    void SetUp() override
    {
        StandinFixture::SetUp();
        QDir(Platform::applicationFolder()).mkdir(g_dataFolder);
        // The login data and the lists below are globals, so values left by an earlier test would
        // otherwise carry over.
        CKolFunction::loginInfo = LoginInfo();
        CKolFunction::loginInfo.isCdn = QStringLiteral("true");
        CKolFunction::loginInfo.userId = QStringLiteral("13800138000");
        CKolFunction::nodeInfos.clear();
        // A chain from the root through the maker and the model to the drawing. The drawing is
        // pushed fourth, which puts it at position 3.
        for (const DrawingInfo &d : {node("08000001", "", "IDS_ROOT"), node("08000002", "08000001", "IDS_APPLE"),
                 node("M1", "08000002", "IDS_iPhone_X"), node("D1", "M1", "IDS_iPhone_X_main_PCB")})
            CKolFunction::nodeInfos.push_back(d);
        // By version, only the board is out of date, 1 against 2; the schematic is 2 on both
        // sides. Neither file is written locally here.
        g_serverFileVersionIndex = {{BoardFile, "2"}, {SchematicFile, "2"}};
        g_localFileVersions = {{BoardFile, "1"}, {SchematicFile, "2"}};
        writeContent(BoardFile, Board);
        writeContent(SchematicFile, Schematic);
    }

    static QString path(const QString &name)
    {
        return QStringLiteral("%1/%2/%3").arg(Platform::applicationFolder(), g_dataFolder, name);
    }

    static QByteArray contentOf(const QString &name)
    {
        QFile file(path(name));
        // The marker keeps a missing file apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    static void writeLocal(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QString localVersion(const QString &name)
    {
        for (const FileVersionEntry &entry : g_localFileVersions) {
            if (entry.name == name)
                return entry.version;
        }
        return {};
    }

    // Position in nodeInfos of the drawing that SetUp adds last.
    static constexpr int Drawing = 3;
};

} // namespace

TEST_F(DataFileCheckTest, AMissingDrawingDownloadsAndOpens)
{
    QString message;
    ASSERT_TRUE(CKolFunction::checkPCBdata(Drawing, message)) << message.toStdString();
    EXPECT_EQ(contentOf(BoardFile), Board);
    // The schematic's versions already agree, but the file is absent, so it has to be fetched all
    // the same.
    EXPECT_EQ(contentOf(SchematicFile), Schematic);
    EXPECT_EQ(localVersion(BoardFile), "2");
    const DrawingInfo &d = CKolFunction::nodeInfos[Drawing];
    EXPECT_TRUE(d.hasBoardFile);
    EXPECT_TRUE(d.hasSecondDocument);
    EXPECT_EQ(d.boardFileName, BoardFile);
    EXPECT_EQ(d.secondDocumentName, "IDS_iPhone_X");
    EXPECT_EQ(d.parentNameKey, "IDS_iPhone_X");
    // The local index was written: it reads back with the new version.
    QList<FileVersionEntry> stored;
    // Reads the index from disk, since the list in memory would look right even if it had not been
    // saved.
    ASSERT_TRUE(CKolFileRW::uncompressLocalFileVersion(stored));
    EXPECT_EQ(stored.size(), 2);
}

TEST_F(DataFileCheckTest, DecliningAnUpdateOpensTheFilesThatAreThere)
{
    writeLocal(BoardFile, Old);
    writeLocal(SchematicFile, Old);
    QuestionAnswerer user(false);
    QString message;
    EXPECT_TRUE(CKolFunction::checkPCBdata(Drawing, message));
    EXPECT_EQ(user.asked(), 1);
    EXPECT_EQ(contentOf(BoardFile), Old);
    // Opening the old files must not contact the server at all.
    EXPECT_TRUE(server->requests().isEmpty());
}

TEST_F(DataFileCheckTest, AFailedUpdateOpensTheWholeOldFilesAndSaysSo)
{
    writeLocal(BoardFile, Old);
    writeLocal(SchematicFile, Old);
    const QString failed = QStringLiteral("图纸数据更新失败，已打开本地原有的图纸数据，请稍后重新打开以再次更新。");
    const struct
    {
        const char *name;
        Standin::Fault fault;
        QString said;
        // When empty, the server keeps the good board and the fault applies; otherwise these bytes
        // are delivered without any fault.
        QByteArray served = {}; // in place of the board
    } faults[] = {{"refused", Standin::Fault::httpStatus(404), failed}, {"stalled", Standin::Fault::stall(), failed},
        // A whole answer that is no drawing is a damaged update, not the network.
        {"a 150-byte body", {},
            QStringLiteral("下载到的图纸数据更新已损坏，已打开本地原有的图纸数据，请稍后重新打开以再次更新。"),
            QByteArray(150, 'b')}};
    // Shortened so that the stalled case gives up quickly.
    CKolDlgUpdateFile::setStallTimeout(300);
    for (const auto &c : faults) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, so that every round starts from the content it names.
        writeContent(BoardFile, c.served.isEmpty() ? Board : c.served);
        if (c.served.isEmpty())
            server->setFault(QStringLiteral("/api/v1/drawing_updates_cdn_controller/download"), c.fault);
        // Accepts both boxes: the question first, then the notice of the failure.
        QuestionAnswerer user(true);
        QString message;
        EXPECT_TRUE(CKolFunction::checkPCBdata(Drawing, message));
        // The question whether to update, then the word that the update failed.
        EXPECT_EQ(user.texts(),
            (QStringList {QStringLiteral("图纸数据有更新，确定需要更新后自动打开吗？取消将优先打开已下载数据，"
                                         "待后台更新完成后再提示。"),
                c.said}));
        EXPECT_EQ(contentOf(BoardFile), Old);
        // The version must stay at 1 along with the old file; recorded as 2, the old content would
        // pass for current and the update would not be offered again.
        EXPECT_EQ(localVersion(BoardFile), "1");
        server->clearFaults();
    }
}

TEST_F(DataFileCheckTest, AFailedDownloadThatOpensNothingSaysWhatHappened)
{
    const struct
    {
        const char *name;
        Standin::Fault fault;
        bool oldBoard; // without it nothing is asked and there is no old copy to open
        bool userCloses;
        const char *message;
        QByteArray served = {}; // in place of the board
    } cases[] = {
        {"not on the server", Standin::Fault::httpStatus(404), false, false,
            "打开图纸失败原因：服务器上没有该图纸数据。"},
        {"server error", Standin::Fault::httpStatus(502), false, false,
            "打开图纸失败原因：网络异常，下载图纸数据失败。"},
        {"cancelled", Standin::Fault::stall(100), true, true, "打开图纸失败原因：已取消下载图纸数据。"},
        // A whole answer that is no drawing is a damaged file, not the network.
        {"a 150-byte body", {}, false, false, "打开图纸失败原因：下载到的图纸数据已损坏，请稍后重新打开以再次下载。",
            QByteArray(150, 'b')},
    };
    for (const auto &c : cases) {
        writeContent(BoardFile, c.served.isEmpty() ? Board : c.served);
        // Removes what an earlier case left behind, so that the old board exists only where the
        // case asks for it.
        QFile::remove(path(BoardFile));
        if (c.oldBoard)
            writeLocal(BoardFile, Old);
        writeLocal(SchematicFile, Old);
        server->clearFaults();
        if (c.served.isEmpty())
            if (c.served.isEmpty())
                server->setFault(QStringLiteral("/api/v1/drawing_updates_cdn_controller/download"), c.fault);
        QuestionAnswerer user(true);
        // The user closes the download dialog while the service holds the transfer.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            // Waits until the server holds the transfer, so that the dialog is closed in the
            // middle of a download and not before it starts.
            if (!c.userCloses || server->heldReplies() == 0)
                return;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("CKolDlgUpdateFile"))
                    widget->close();
            }
        });
        closer.start(10);
        QString message;
        EXPECT_FALSE(CKolFunction::checkPCBdata(Drawing, message)) << c.name;
        // The question appears only with an old board present. The reason for the failure comes
        // back in the message, not in a second box.
        EXPECT_EQ(user.asked(), c.oldBoard ? 1 : 0) << c.name;
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.name;
        // A failed or cancelled download leaves the disk as it was: the old board untouched, or no
        // file at all.
        EXPECT_EQ(contentOf(BoardFile), c.oldBoard ? QByteArray(Old) : QByteArray("<none>")) << c.name;
    }
}

TEST_F(DataFileCheckTest, ADrawingTheServerLacksIsIncomplete)
{
    // Only the schematic's server version differs from SetUp, yet the whole drawing is refused and
    // the board is not fetched either.
    g_serverFileVersionIndex = {{BoardFile, "2"}, {SchematicFile, "1004"}};
    QString message;
    EXPECT_FALSE(CKolFunction::checkPCBdata(Drawing, message));
    EXPECT_EQ(message, QStringLiteral("图纸数据正在制作完善中"));
    EXPECT_TRUE(server->requests().isEmpty());
}

TEST_F(DataFileCheckTest, CustomerDrawingsOpenForTheirAccountsOnly)
{
    // Names the drawing that belongs to each of the two customers; the cases below are judged
    // against these entries.
    writeDeployment("[drawings]\nfirstCustomer=IDS_KCustomized_A_IC_FPC_PCB\n"
                    "secondCustomer=IDS_KCustomized_B_motherboard_PCB\n");
    // Account type 5 opens the first customer's drawing and 6 the second's, but 5 and 6 are not
    // interchangeable: 6 is refused the first. A key with the customer prefix that is not listed
    // is refused, while the bare prefix is allowed.
    const struct
    {
        const char *nameKey;
        int accountType;
        bool allowed;
    } cases[] = {
        {"IDS_KCustomized_A_IC_FPC_PCB", 5, true},
        {"IDS_KCustomized_A_IC_FPC_PCB", 6, false},
        {"IDS_KCustomized_B_motherboard_PCB", 6, true},
        {"IDS_KCustomized_B_motherboard_PCB", 99, true},
        {"IDS_KCustomized_B_motherboard_PCB", 2, false},
        {"IDS_KCustomized_Unlisted_PCB", 0, false},
        {"IDS_KCustomized_", 2, true},
    };
    for (const auto &c : cases) {
        // The check reads the account type from the global login data, so it is set before each
        // call.
        CKolFunction::loginInfo.accountType = c.accountType;
        EXPECT_EQ(CKolFunction::mayOpenCustomerDrawing(QLatin1String(c.nameKey)), c.allowed)
            << c.nameKey << " " << c.accountType;
    }
}

TEST_F(DataFileCheckTest, AManualDocumentThatCannotBeFetchedDoesNotOpen)
{
    writeContent(QStringLiteral("manual/车身/门锁.pdfx"), QByteArray(1000, 'p'));
    DrawingInfo document;
    document.displayName = QStringLiteral("门锁");
    // The backslashes become slashes in the request, /manual/车身/门锁.pdfx, while the local copy is
    // stored under its last part alone, 门锁.pdfx.
    document.docName = QStringLiteral("manual\\车身\\门锁");
    g_manualDocuments.clear();
    g_manualDocuments.push_back(document);
    QString message;
    ASSERT_TRUE(CKolFunction::checkPCBdataHelp(0, message));
    EXPECT_EQ(contentOf(QStringLiteral("门锁.pdfx")).size(), 1000);

    // With the first copy still in place, the second call could succeed without asking the server.
    QFile::remove(path(QStringLiteral("门锁.pdfx")));
    server->setFault(QStringLiteral("/manual/车身/门锁.pdfx"), Standin::Fault::httpStatus(404));
    EXPECT_FALSE(CKolFunction::checkPCBdataHelp(0, message));
    EXPECT_EQ(message, QStringLiteral("打开图纸失败原因：服务器上没有该图纸数据。"));
}
