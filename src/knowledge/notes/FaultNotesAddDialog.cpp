/*
 * Lets the user add or edit one fault note and sends it to the server. The constructor builds the
 * form, fills it from the caller's note and connects the buttons by name. Saving gathers the
 * fields into a copy, checks them and sends the copy as a new note when remarkId is -1, otherwise
 * as a modification. Only after the server has accepted it is the copy written back to the
 * caller's note and the dialog closed, so cancelling or failing leaves that note as it was.
 */
#include "knowledge/notes/FaultNotesAddDialog.h"

#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/base/DuruCommand.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PlainFiles.h"
#include "knowledge/PageSupport.h"
#include "platform/AppFolder.h"
#include "server/rest/CKolServer.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Theme.h"
#include "widgets/dialogs/MsgBox.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

using Knowledge::named;

namespace {

// The limit is inclusive: a picture of exactly 1048576 bytes passes, one byte more is refused by
// collect.
constexpr qint64 MaxPictureBytes = 1048576;

// %1 is the button colour, filled in by buildForm. Another percent sign followed by a digit would
// be taken as a placeholder too.
const char *const formRules
    = "QLabel { color: white; font-size: 14px; }\n"
      "QLineEdit { background: transparent; border: 1px solid #01F1EF; border-radius: 2px; color: white; }\n"
      "QPushButton { border: none; background-color: %1; border-radius: 2px; color: white; padding: 0 6px; }\n"
      "QPlainTextEdit { background: transparent; border: 1px solid #01F1EF; border-radius: 2px; color: white; "
      "font-size: 14px; }\n"
      "QPushButton#closeButton { background: transparent; image: url(:/imgs/login_dialog/close_icon.png); "
      "padding: 0; }\n"
      "QComboBox { border: 1px solid #00dffd; border-radius: 2px; background: transparent; font-size: 14px; "
      "color: white; padding: 0; padding-left: 6px; }\n"
      "QComboBox:hover { color: #3df3f7; }\n"
      "QComboBox::drop-down { border: none; }\n"
      "QComboBox::down-arrow { image: url(:/imgs/top_form/searchbox_dropdown_icon_hover.png); }\n"
      "QComboBox QAbstractItemView { font-size: 14px; border: 1px solid #00dffd; background-color: #222831; }\n"
      "QComboBox QAbstractItemView::item { border: none; color: white; padding: 2px; }\n"
      "QComboBox QAbstractItemView::item:hover, QComboBox QAbstractItemView::item:selected { color: #00dffd; }\n";

// A labelled field in a column layout without spacing.
QVBoxLayout *field(const char *layoutName, const char *labelName, const QString &text, QWidget *widget)
{
    // Created without a parent: adding the layout to the dialog's grid hands it and its widgets
    // over to the dialog.
    auto *layout = new QVBoxLayout;
    layout->setObjectName(QLatin1String(layoutName));
    layout->setSpacing(0);
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(labelName));
    layout->addWidget(label);
    layout->addWidget(widget);
    return layout;
}

QPushButton *button(const char *name, const QString &text)
{
    auto *made = named<QPushButton>(name);
    made->setText(text);
    return made;
}

} // namespace

// Keeps the pointer, so remark must not be null and must outlive the dialog. m_snapshot is a copy
// of the note as it was opened, against which collect looks for changes.
FaultNotesAddDialog::FaultNotesAddDialog(int drawingIndex, FaultRemark *remark, QWidget *parent)
    : AccountDialog(QStringLiteral(":/imgs/dialog/form_bg_03_icon.png"), Drag::TitleBand, parent)
    , m_note(remark)
    , m_snapshot(*remark)
{
    buildForm();
    fillFields(drawingIndex);
    // Connects on_<object name>_clicked slots to the children of that name, so it has to follow
    // buildForm, and renaming selImgPushBtn, screenshotPushBtn or saveServerPushBtn would silently
    // disconnect its button.
    QMetaObject::connectSlotsByName(this);
}

// Blocks until the dialog closes and returns its result code; remark has changed only if a save
// succeeded.
int FaultNotesAddDialog::run(int drawingIndex, FaultRemark &remark)
{
    FaultNotesAddDialog dialog(drawingIndex, &remark);
    return dialog.exec();
}

// Gives the kind as shown in the title; types without a case of their own share the last name.
QString FaultNotesAddDialog::kindName(int remarkType)
{
    switch (remarkType) {
    case FaultRemark::PadNote:
        return tr("焊盘备注");
    case FaultRemark::PartNote:
        return tr("器件备注");
    case FaultRemark::NetNote:
        return tr("网络备注");
    case FaultRemark::SignalLineNote:
        return tr("信号线备注");
    case FaultRemark::SignalChainNote:
        return tr("信号链备注");
    default:
        return tr("其他备注");
    }
}

void FaultNotesAddDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FaultNotesAddDialog"));
    resize(500, 432);
    setStyleSheet(QString::fromLatin1(formRules).arg(captionBlue()));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(16, 38, 16, 9);

    m_objectEdit = named<QLineEdit>("remarkObjLineEdit");
    m_objectEdit->setReadOnly(true);
    const char *const tagBoxes[] = {"remarkTicketComboBox", "remarkTicketComboBox_2", "remarkTicketComboBox_3"};
    // The order matters: box i stands for position i of the note's ticketCodes.
    for (int i = 0; i < 3; ++i) {
        m_tagBoxes[i] = new GradBgComboBox;
        m_tagBoxes[i]->setObjectName(QLatin1String(tagBoxes[i]));
    }
    grid->addLayout(field("verticalLayout", "remarkObjLabel", tr("备注对象"), m_objectEdit), 0, 0);
    grid->addLayout(field("verticalLayout_2", "remarkTicketLabel", tr("故障标签1"), m_tagBoxes[0]), 0, 1);
    grid->addLayout(field("verticalLayout_3", "remarkTicketLabel_2", tr("故障标签2"), m_tagBoxes[1]), 1, 0);
    grid->addLayout(field("verticalLayout_4", "remarkTicketLabel_3", tr("故障标签3"), m_tagBoxes[2]), 1, 1);

    m_functionCnEdit = named<QLineEdit>("functionDescCnLineEdit");
    m_functionCnEdit->setMinimumHeight(26);
    m_functionEnEdit = named<QLineEdit>("functionDescEnLineEdit");
    grid->addLayout(field("verticalLayout_5", "functionDescCnLabel", tr("功能注释"), m_functionCnEdit), 2, 0);
    grid->addLayout(field("verticalLayout_6", "functionDescEnLabel", tr("注释英译"), m_functionEnEdit), 2, 1);

    auto *pictureButtons = new QHBoxLayout;
    pictureButtons->setObjectName(QStringLiteral("horizontalLayout"));
    pictureButtons->setSpacing(6);
    pictureButtons->addWidget(button("selImgPushBtn", tr("选择图片")));
    pictureButtons->addWidget(button("screenshotPushBtn", tr("屏幕截图")));
    QPushButton *deletePicture = button("delImgPushBtn", tr("删除图片"));
    pictureButtons->addWidget(deletePicture);
    grid->addLayout(pictureButtons, 3, 0);
    auto *saveRow = new QHBoxLayout;
    saveRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    saveRow->setSpacing(6);
    m_pictureEdit = named<QLineEdit>("imgPathLineEdit");
    m_pictureEdit->setReadOnly(true);
    saveRow->addWidget(m_pictureEdit);
    saveRow->addWidget(button("saveServerPushBtn", tr("保存至服务器")));
    grid->addLayout(saveRow, 3, 1);
    // Only empties the path field; the picture file itself stays on disk. The button has no named
    // slot, so it is connected here.
    connect(deletePicture, &QPushButton::clicked, m_pictureEdit, &QLineEdit::clear);

    m_descCnEdit = named<QPlainTextEdit>("CnDescPlainTextEdit");
    m_descEnEdit = named<QPlainTextEdit>("EnDescPlainTextEdit");
    grid->addLayout(field("verticalLayout_7", "CnDescLabel", tr("中文故障描述"), m_descCnEdit), 4, 0);
    grid->addLayout(field("verticalLayout_8", "EnDescLabel", tr("英文故障描述"), m_descEnEdit), 4, 1);
}

// Offers the tags of the model's category in all three boxes and preselects the ones the note
// carries, then copies the texts. The picture field stays empty even when the note already has a
// picture, so a path in it always means a new choice.
void FaultNotesAddDialog::fillFields(int drawingIndex)
{
    CKolFileRW::uncompressFaultTickets();
    const int category = CKolFunction::getCategoryType(Knowledge::modelName(drawingIndex));
    bool shown[3] = {};
    // Row 0 means no tag; its data of -1 is what collect skips.
    for (GradBgComboBox *box : m_tagBoxes)
        box->addItem(QStringLiteral(" "), -1);
    // Counts rows of the boxes, which differ from indexes into g_faultTickets because row 0 is the
    // blank and other categories are skipped. If tickets 0 and 1 belong elsewhere and ticket 2
    // fits, it lands in row 1 with 2 as its data.
    int item = 0;
    for (qsizetype i = 0; i < g_faultTickets.size(); ++i) {
        const FaultTicket &ticket = g_faultTickets.at(i);
        if (ticket.categoryType != category)
            continue;
        ++item;
        const QString text = CKolFunction::pickByLanguage(ticket.chineseName, ticket.englishName);
        for (int box = 0; box < 3; ++box) {
            m_tagBoxes[box]->addItem(text, int(i));
            // value gives an empty text when the note has fewer than three codes. The shown flag
            // lets the first match win if a code occurs twice.
            if (ticket.ticketCode == m_note->ticketCodes.value(box) && !shown[box]) {
                m_tagBoxes[box]->setCurrentIndex(item);
                shown[box] = true;
            }
        }
    }
    // A code that no listed ticket carries cannot be shown. Remembering it keeps collect from
    // wiping it when the boxes are left blank.
    for (int box = 0; box < 3; ++box) {
        if (!m_note->ticketCodes.value(box).isEmpty() && !shown[box])
            m_hiddenTags = true;
    }

    // These two kinds are shown by their name, the others by their list of objects, such as "A;
    // B".
    const bool chainNote
        = m_note->remarkType == FaultRemark::SignalChainNote || m_note->remarkType == FaultRemark::SignalLineNote;
    m_objectEdit->setText(chainNote ? m_note->remarkObjName : m_note->remarkObj.join(QStringLiteral("; ")));
    m_functionCnEdit->setText(m_note->functionDescCn);
    m_functionEnEdit->setText(m_note->functionDescEn);
    m_descCnEdit->setPlainText(m_note->descCn);
    m_descEnEdit->setPlainText(m_note->descEn);

    setTitle((m_note->remarkId == -1 ? tr("添加") : tr("修改")) + kindName(m_note->remarkType) + u'('
        + CKolFunction::getLanName(m_note->model) + u')');
}

// Cancelling the file dialog returns an empty path, so it also clears a picture chosen before.
void FaultNotesAddDialog::on_selImgPushBtn_clicked()
{
    m_pictureEdit->setText(
        QFileDialog::getOpenFileName(this, tr("打开"), QDir::currentPath(), tr("图片文件(*.png *.jpg)")));
}

void FaultNotesAddDialog::on_screenshotPushBtn_clicked()
{
    const QString folder = Platform::applicationFolder() + QStringLiteral("/picTmp");
    QDir().mkpath(folder);
    // A fresh identifier for each shot keeps an earlier picture from being overwritten.
    const QString path = folder + u'/' + QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral(".png");
    const DuruCommand command
        = DuruCommand::screenshot(DuruCommand::languageFor(CKolFunction::loginInfo.language), path);
    QProcess::startDetached(Platform::programPath(QStringLiteral("Duru")), {command.encode()});
    // The capture program runs detached, so the path is entered before the picture exists; the
    // file is first looked at when saving.
    m_pictureEdit->setText(path);
}

// Moves the form into edited and decides whether it may be sent. False means that the user has
// already been told why, so the caller simply stops.
bool FaultNotesAddDialog::collect(FaultRemark &edited)
{
    computeRemarkCode(edited);
    edited.descCn = m_descCnEdit->toPlainText().trimmed();
    edited.descEn = m_descEnEdit->toPlainText().trimmed();
    // Pictures the note had before are dropped from the copy, so that only a newly chosen one is
    // sent or counts as a change.
    edited.picPaths.clear();
    const QString picture = m_pictureEdit->text().trimmed();
    if (!picture.isEmpty())
        edited.picPaths.append(picture);
    edited.functionDescCn = m_functionCnEdit->text();
    edited.functionDescEn = m_functionEnEdit->text();
    QStringList codes;
    for (const GradBgComboBox *box : m_tagBoxes) {
        // The data is an index into g_faultTickets, not a row of the box. Blank boxes add nothing,
        // so the codes close up: with box 1 blank and a tag in box 2, that tag becomes the first
        // code.
        const int ticket = box->currentData().toInt();
        if (ticket >= 0 && ticket < g_faultTickets.size())
            codes.append(g_faultTickets.at(ticket).ticketCode);
    }
    // Tags that the boxes could not show stay unless the user chose others.
    if (!codes.isEmpty() || !m_hiddenTags)
        setTicketCodes(edited, codes);
    edited.operation = FaultRemark::Add;

    // Only a note that is already stored can be unchanged; a new one is sent even with empty
    // fields.
    if (edited.remarkId != -1) {
        const bool changed = edited.ticketCode != m_snapshot.ticketCode
            || edited.functionDescCn != m_snapshot.functionDescCn || edited.functionDescEn != m_snapshot.functionDescEn
            || edited.descCn != m_snapshot.descCn || edited.descEn != m_snapshot.descEn || !edited.picPaths.isEmpty();
        edited.modifyCount = changed ? 1 : 0;
        if (!changed) {
            MsgBox::warning(tr("未做修改，无需保存"));
            return false;
        }
    }
    if (!edited.picPaths.isEmpty() && CKolFileRW::getFileSize(edited.picPaths.first()) > MaxPictureBytes) {
        MsgBox::warning(tr("不支持大于1M的图片"));
        return false;
    }
    return true;
}

// Returns true when the note itself was stored, even if its picture was not.
bool FaultNotesAddDialog::sendAdd(FaultRemark &edited)
{
    QString message;
    // Starts as Failed, so a request that never reaches the server call is reported as a failure.
    CKolServer::RemarkAdded added = CKolServer::RemarkAdded::Failed;
    // The job writes its outcome into the captured locals, which are read once request has
    // returned. It returns true in any case, because the switch below judges the outcome.
    request(
        [&](CKolServer &server, QString &) {
            added = server.FaultRemarkToServer(edited, message);
            return true;
        },
        nullptr, Refusal::Silent);
    switch (added) {
    case CKolServer::RemarkAdded::Stored:
        MsgBox::success(tr("保存成功"));
        return true;
    // Counts as saved, so the dialog closes; sending again would add the note a second time.
    case CKolServer::RemarkAdded::StoredWithoutPicture:
        MsgBox::warning(Knowledge::plainMessage(tr("保存成功，但图片未能上传：%1").arg(message)));
        return true;
    case CKolServer::RemarkAdded::Failed:
        break;
    }
    MsgBox::warning(Knowledge::plainMessage(message));
    return false;
}

// Sends the fields first and the picture only once they are accepted. A failed picture gives a
// warning but still counts as saved, since the fields are already changed on the server.
bool FaultNotesAddDialog::sendModify(FaultRemark &edited)
{
    bool modified = false;
    // Starts as true, so the picture warning appears only after an upload that was tried and
    // failed.
    bool pictureSent = true;
    QString message;
    request(
        [&](CKolServer &server, QString &) {
            modified = server.FaultRemarkModify(edited);
            if (modified)
                pictureSent = server.FaultRemarkPicture(edited, message);
            return true;
        },
        nullptr, Refusal::Silent);
    if (!modified) {
        MsgBox::warning(tr("修改失败"));
        return false;
    }
    if (pictureSent)
        MsgBox::success(tr("修改成功"));
    else
        MsgBox::warning(Knowledge::plainMessage(tr("修改成功，但图片未能上传：%1").arg(message)));
    return true;
}

void FaultNotesAddDialog::on_saveServerPushBtn_clicked()
{
    // Ignores a further click while a request is still running, which would otherwise send the
    // note twice.
    if (isBusy())
        return;
    // All work happens on this copy, so a refused check or a failed request leaves the caller's
    // note untouched.
    FaultRemark edited = *m_note;
    if (!collect(edited))
        return;
    const bool saved = edited.remarkId == -1 ? sendAdd(edited) : sendModify(edited);
    if (!saved)
        return;
    *m_note = edited;
    // The note is written back before this, so the caller finds it updated when run returns.
    accept();
    hide();
}
