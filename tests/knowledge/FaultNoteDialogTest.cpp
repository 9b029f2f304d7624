#include "fixture/KnowledgeFixture.h"

#include "support/Eventually.h"

#include "core/LoginInfo.h"
#include "core/base/DuruCommand.h"
#include "knowledge/notes/FaultNotesAddDialog.h"
#include "platform/AppFolder.h"
#include "widgets/ComboBoxes.h"
#include "widgets/labels/Label.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUuid>

namespace {

const QString Remarks = QStringLiteral("/api/v1/drawing_fault_remark_controller/");

class FaultNoteDialog : public KnowledgeFixture
{
protected:
    void SetUp() override
    {
        KnowledgeFixture::SetUp();
        addDrawing();
        addTickets();
        // Without the temporary folder the pictures could not be written, so a failure here stops
        // the test before its body runs.
        ASSERT_TRUE(files.isValid());
    }

    static FaultRemark partNote()
    {
        // This note has not been stored, so its remarkId is still -1 and the dialog opens for
        // adding. A note from storeNote has its id and opens for changing.
        FaultRemark note;
        note.remarkType = FaultRemark::PartNote;
        note.remarkObj = {QStringLiteral("U1")};
        note.model = Model;
        return note;
    }
    static void chooseTag(FaultNotesAddDialog &dialog, const char *box, const QString &tag)
    {
        auto *combo = dialog.findChild<GradBgComboBox *>(QLatin1String(box));
        // The tag must be among those offered for the drawing: an unknown text gives -1 and leaves
        // the box without a choice.
        combo->setCurrentIndex(combo->findText(tag));
    }
    static void write(FaultNotesAddDialog &dialog, const char *field, const QString &text)
    {
        dialog.findChild<QPlainTextEdit *>(QLatin1String(field))->setPlainText(text);
    }
    static void setPicture(FaultNotesAddDialog &dialog, const QString &path)
    {
        dialog.findChild<QLineEdit *>(QStringLiteral("imgPathLineEdit"))->setText(path);
    }
    static void save(FaultNotesAddDialog &dialog)
    {
        dialog.findChild<QPushButton *>(QStringLiteral("saveServerPushBtn"))->click();
    }
    // With 0 the file stays a real PNG of 8 by 8 pixels. A positive size replaces the content with
    // exactly that many bytes, for tests where only the length counts. The size is part of the
    // file name, so different sizes do not overwrite each other.
    QString picture(qint64 bytes = 0)
    {
        const QString path = files.filePath(QStringLiteral("photo%1.png").arg(bytes));
        QImage(8, 8, QImage::Format_RGB32).save(path);
        if (bytes > 0) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(bytes, 'p'));
        }
        return path;
    }

    QTemporaryDir files;
};

} // namespace

TEST_F(FaultNoteDialog, ANewNoteIsStoredWithItsTagsAndPicture)
{
    FaultRemark note = partNote();
    FaultNotesAddDialog dialog(index, &note);
    EXPECT_EQ(dialog.titleLabel()->text(), QStringLiteral("添加器件备注(未知名称)"));
    EXPECT_EQ(dialog.findChild<QLineEdit *>("remarkObjLineEdit")->text(), QStringLiteral("U1"));
    // Only the tickets of the drawing's category are offered, after a blank.
    auto *first = dialog.findChild<GradBgComboBox *>("remarkTicketComboBox");
    // Four entries are the blank and the three tags 短路, 断线 and 发热.
    ASSERT_EQ(first->count(), 4);
    EXPECT_EQ(first->itemText(0), QStringLiteral(" "));
    EXPECT_EQ(first->findText(QStringLiteral("车载")), -1);

    chooseTag(dialog, "remarkTicketComboBox_2", QStringLiteral("断线"));
    chooseTag(dialog, "remarkTicketComboBox_3", QStringLiteral("发热"));
    // The blanks at both ends are there to be trimmed; the note must come back without them.
    write(dialog, "CnDescPlainTextEdit", QStringLiteral("  不开机，U1 短路  "));
    setPicture(dialog, picture());
    boxes.accept();
    save(dialog);
    EXPECT_EQ(shownTexts(), QStringList({"保存成功"}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_GE(note.remarkId, 0);
    EXPECT_EQ(note.descCn, QStringLiteral("不开机，U1 短路"));
    // The codes are joined with "@" in the order of the boxes. A blank box adds nothing, so there
    // is no leading "@".
    EXPECT_EQ(note.ticketCode, QStringLiteral("T-OPEN@T-HEAT")) << "tag box 1 was left blank";
    const auto added = server->requests(Remarks + "add");
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first().json()["ticketCode"].toString(), QStringLiteral("T-OPEN@T-HEAT"));
    const auto uploads = server->requests(Remarks + "modify");
    ASSERT_EQ(uploads.size(), 1);
    // The picture is not part of the "add" request. It goes up afterwards as the single part of a
    // "modify" request, when the note has its id.
    EXPECT_EQ(uploads.first().parts.size(), 1);
}

TEST_F(FaultNoteDialog, AFailedSaveLeavesTheCallersNoteAsItWas)
{
    FaultRemark note = partNote();
    FaultNotesAddDialog dialog(index, &note);
    write(dialog, "CnDescPlainTextEdit", QStringLiteral("描述"));
    // The refusal comes as a code inside the server's answer and not as an HTTP error, and this
    // code has a message of its own.
    server->setFault(Remarks + "add", Standin::Fault::envelope("1010"));
    boxes.accept();
    save(dialog);
    EXPECT_EQ(shownTexts(), QStringList({"请勿重复提交，如需修改备注内容，请在信号链功能内修改"}));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The caller's note is compared with its initial state: the dialog may write to it only after
    // the server has accepted the save.
    EXPECT_EQ(note.remarkId, -1);
    EXPECT_TRUE(note.descCn.isEmpty());
    EXPECT_TRUE(note.remarkCode.isEmpty());
}

TEST_F(FaultNoteDialog, ANoteStoredWithoutItsPictureClosesAsSavedAndSaysSo)
{
    FaultRemark note = partNote();
    FaultNotesAddDialog dialog(index, &note);
    setPicture(dialog, picture());
    // "add" still works and only the picture's request is refused, so the note exists on the
    // server when the error arrives.
    server->setFault(Remarks + "modify", Standin::Fault::envelope("1011", QStringLiteral("图片损坏")));
    boxes.accept();
    save(dialog);
    EXPECT_EQ(shownTexts(), QStringList({"保存成功，但图片未能上传：图片损坏"}));
    // The dialog closes as accepted because the note is stored. If it stayed open, another save
    // could add the note a second time.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_GE(note.remarkId, 0);
}

TEST_F(FaultNoteDialog, TheServersRefusalsAreShownAsTheyStandNotAsMarkup)
{
    // The text has tags and an ampersand. Taken as rich text, the box would show the words without
    // their tags, so the whole string is expected back.
    const QString refusal = QStringLiteral("<b>账号</b> & <a href=\"x\">冻结</a>");
    const struct
    {
        const char *route;
        QString shown;
    } cases[] = {
        {"add", refusal},
        {"modify", QStringLiteral("保存成功，但图片未能上传：") + refusal},
    };
    for (const auto &refused : cases) {
        FaultRemark note = partNote();
        FaultNotesAddDialog dialog(index, &note);
        setPicture(dialog, picture());
        // Only the named route is refused, and only once, so the second case gets past "add" and
        // fails at the picture.
        server->setFault(Remarks + refused.route, Standin::Fault::envelope("1099", refusal).once());
        boxes.accept();
        save(dialog);
        EXPECT_EQ(readTexts().last(), refused.shown) << refused.route;
    }
}

TEST_F(FaultNoteDialog, AChangeOfPictureAloneIsAChangeAndIsUploaded)
{
    FaultRemark note = storeNote(FaultRemark::PartNote, {QStringLiteral("U1")}, QStringLiteral("旧描述"));
    {
        FaultNotesAddDialog unchanged(index, &note);
        // Nothing was edited, so the save must end in a message without any request. The braces
        // close this dialog before the next one opens on the same note.
        boxes.accept();
        save(unchanged);
        EXPECT_EQ(shownTexts().last(), QStringLiteral("未做修改，无需保存"));
        EXPECT_TRUE(server->requests(Remarks + "modify").isEmpty());
    }
    FaultNotesAddDialog dialog(index, &note);
    EXPECT_EQ(dialog.titleLabel()->text(), QStringLiteral("修改器件备注(未知名称)"));
    setPicture(dialog, picture());
    boxes.accept();
    save(dialog);
    EXPECT_EQ(shownTexts().last(), QStringLiteral("修改成功"));
    const auto modified = server->requests(Remarks + "modify");
    ASSERT_EQ(modified.size(), 2) << "the change, then the picture";
    EXPECT_EQ(modified.last().parts.size(), 1);
    // The picture's request names its note in the URL's query, since its body carries the file.
    EXPECT_EQ(modified.last().query().queryItemValue("remarkId").toInt(), note.remarkId);
}

TEST_F(FaultNoteDialog, TagsThatTheBoxesCannotShowStayUnlessOthersAreChosen)
{
    FaultRemark note = storeNote(FaultRemark::PartNote, {QStringLiteral("U1")}, QStringLiteral("描述"), "T-CAR");
    for (const bool chooseOther : {false, true}) {
        // Each pass works on a copy, so the second one starts again from T-CAR and not from the
        // result of the first.
        FaultRemark edited = note;
        FaultNotesAddDialog dialog(index, &edited);
        // The description is changed in both passes, as a save without any change would end early
        // and prove nothing about the tags.
        write(dialog, "CnDescPlainTextEdit", chooseOther ? QStringLiteral("第二次") : QStringLiteral("第一次"));
        if (chooseOther)
            chooseTag(dialog, "remarkTicketComboBox", QStringLiteral("短路"));
        boxes.accept();
        save(dialog);
        EXPECT_EQ(edited.ticketCode, chooseOther ? QStringLiteral("T-SHORT") : QStringLiteral("T-CAR"));
    }
}

TEST_F(FaultNoteDialog, PicturesUpToOneMegabyteAreSent)
{
    // 1048576 bytes is 1024 times 1024 and the largest size accepted; one byte more is refused.
    // One "add" request after both passes shows that the larger picture stopped the save before
    // anything was sent.
    for (const qint64 bytes : {qint64(1048577), qint64(1048576)}) {
        FaultRemark note = partNote();
        FaultNotesAddDialog dialog(index, &note);
        setPicture(dialog, picture(bytes));
        boxes.accept();
        save(dialog);
        EXPECT_EQ(
            shownTexts().last(), bytes > 1048576 ? QStringLiteral("不支持大于1M的图片") : QStringLiteral("保存成功"));
    }
    EXPECT_EQ(server->requests(Remarks + "add").size(), 1);
}

TEST_F(FaultNoteDialog, TheScreenshotButtonStartsDuruForANewFileInThePictureFolder)
{
    // A Duru that writes down the argument it was started with.
    const QString recorded = files.filePath(QStringLiteral("argument"));
    QFile duru(Platform::programPath(QStringLiteral("Duru")));
    ASSERT_TRUE(duru.open(QIODevice::WriteOnly));
    // The script writes to a ".part" file and renames it when done. The test waits for the final
    // name to exist, so it can never read an argument that is only half written.
    duru.write(QStringLiteral("#!/bin/sh\nprintf %s \"$1\" > '%1.part' && mv '%1.part' '%1'\n").arg(recorded).toUtf8());
    // The file must be closed before it is started, as a program still open for writing cannot be
    // run. It also needs the owner's execute bit, which a newly created file does not have.
    duru.close();
    duru.setPermissions(duru.permissions() | QFile::ExeOwner);

    CKolFunction::loginInfo.language = 2;
    FaultRemark note = partNote();
    FaultNotesAddDialog dialog(index, &note);
    dialog.findChild<QPushButton *>(QStringLiteral("screenshotPushBtn"))->click();
    const QString path = dialog.findChild<QLineEdit *>(QStringLiteral("imgPathLineEdit"))->text();
    const QFileInfo picture(path);
    EXPECT_EQ(picture.absolutePath(), Platform::applicationFolder() + QStringLiteral("/picTmp"));
    // The folder must exist by the time Duru is started, because the picture is to be written into
    // it.
    EXPECT_TRUE(picture.dir().exists());
    // fromString gives a null id for a text that is not a UUID, so this checks the form of the
    // name without knowing its value.
    EXPECT_FALSE(QUuid::fromString(picture.completeBaseName()).isNull()) << path.toStdString();
    EXPECT_TRUE(picture.completeBaseName().startsWith(u'{'));
    EXPECT_EQ(picture.suffix(), QStringLiteral("png"));

    ASSERT_EVENTUALLY(QFile::exists(recorded));
    QFile argument(recorded);
    ASSERT_TRUE(argument.open(QIODevice::ReadOnly));
    const DuruCommand command = DuruCommand::decode(QString::fromUtf8(argument.readAll()));
    EXPECT_EQ(command.actionCmd, QStringLiteral("screenshot"));
    // The command's language number is one higher than the login's: the 2 set above arrives as 3.
    EXPECT_EQ(command.curLan, 3);
    EXPECT_EQ(command.picFilePath, path);

    // A second capture goes to a file of its own.
    dialog.findChild<QPushButton *>(QStringLiteral("screenshotPushBtn"))->click();
    EXPECT_NE(dialog.findChild<QLineEdit *>(QStringLiteral("imgPathLineEdit"))->text(), path);
}

TEST_F(FaultNoteDialog, ASignalLineNoteShowsTheLinesNameAndAPadNoteItsPads)
{
    FaultRemark line;
    line.remarkType = FaultRemark::SignalLineNote;
    line.remarkObj = {QStringLiteral("L1")};
    line.remarkObjName = QStringLiteral("VBAT线");
    FaultNotesAddDialog lineDialog(index, &line);
    // A signal line shows its readable name and not its key L1, while a part without such a name
    // shows the key itself.
    EXPECT_EQ(lineDialog.findChild<QLineEdit *>("remarkObjLineEdit")->text(), QStringLiteral("VBAT线"));

    FaultRemark pads = partNote();
    pads.remarkType = FaultRemark::PadNote;
    pads.remarkObj = {QStringLiteral("U1.1"), QStringLiteral("U1.2")};
    FaultNotesAddDialog padDialog(index, &pads);
    EXPECT_EQ(padDialog.findChild<QLineEdit *>("remarkObjLineEdit")->text(), QStringLiteral("U1.1; U1.2"));
    boxes.accept();
    save(padDialog);
    EXPECT_EQ(pads.remarkObj, QStringList({"U1.2", "U1.1"})) << "the key sorts the pads, and so does what is sent";
}
