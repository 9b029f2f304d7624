/*
 * Collects a description and pictures for a feedback report and sends them to the server. A remark
 * id of -1 means a general report, which needs at least one picture; any other id means a report
 * on a fault note, where text is enough and the picture controls are hidden. Pictures come from a
 * file dialog or from Duru, a separate program that writes a capture to a common path. Both ways
 * end in addImage, which keeps m_pictures and m_thumbnails in step.
 */
#include "account/SubmitFeedbackDialog.h"

#include "core/LoginInfo.h"
#include "core/base/DuruCommand.h"
#include "core/base/Log.h"
#include "platform/AppFolder.h"
#include "server/rest/CKolServer.h"
#include "widgets/ScrollArea.h"
#include "widgets/dialogs/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// The rules find the buttons by object name, and the :default ones give the sending button its
// highlighted look.
const char *const formRules
    = "QPushButton { border: none; }\n"
      "QPushButton#confirmBtn, QPushButton#cancelBtn, QPushButton#screenshotBtn { font-size: 15px; "
      "color: rgb(124, 180, 203); image: url(:/imgs/dialog/button_bg_03_icon.png); }\n"
      "QPushButton#confirmBtn:default, QPushButton#cancelBtn:default, QPushButton#screenshotBtn:default { "
      "color: white; image: url(:/imgs/dialog/button_bg_02_icon.png); }\n"
      "QPushButton#confirmBtn:hover, QPushButton#cancelBtn:hover, QPushButton#screenshotBtn:hover { color: white; }\n"
      "QPushButton#confirmBtn:disabled, QPushButton#cancelBtn:disabled, QPushButton#screenshotBtn:disabled { "
      "color: rgb(90, 110, 124); }\n"
      "ScrollArea, QWidget#scrollAreaWidgetContents { background: transparent; }\n"
      "QPlainTextEdit { background: transparent; border: 1px solid rgb(1, 237, 236); border-radius: 2px; "
      "color: white; font-size: 14px; }\n"
      "QPushButton#addImgBtn { image: url(:/imgs/dialog/add_img_btn_icon.png); }\n"
      "QLabel { color: white; font-size: 14px; }\n"
      "QLabel#hintLabel { color: #FFA000; font-size: 12px; }\n";

// All three buttons share one row at the foot of the fixed-size dialog, so only the x position
// differs.
QPushButton *placedButton(QWidget *parent, const char *name, const QString &text, int x)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, 330, 101, 31);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

SubmitFeedbackDialog::SubmitFeedbackDialog(int remarkId, const QString &text, QWidget *parent)
    : AccountDialog(QStringLiteral(":/imgs/dialog/form_bg_02_icon.png"), Drag::TitleBand, parent), m_remarkId(remarkId)
{
    buildForm();
    setTitle(m_remarkId == -1 ? tr("器件(或网络)问题反馈") : tr("故障备注问题反馈"));
    m_text->setPlainText(text);
    m_text->setFocus();
    // A text handed in by the caller is already in the field, so the cursor goes behind it and
    // typing continues there.
    m_text->moveCursor(QTextCursor::End);

    m_duru = new QProcess(this);
    connect(m_duru, &QProcess::finished, this, &SubmitFeedbackDialog::onScreenshotFinished);
    // A Duru that cannot start reports no finish.
    connect(m_duru, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // After the other errors that end the process, such as a crash, finished is sent too and
        // onScreenshotFinished handles them. Reacting here as well would show two warnings.
        if (error != QProcess::FailedToStart)
            return;
        CKolFunction::sendErrorLog(QStringLiteral("Duru未能启动：") + m_duru->errorString());
        endCapture();
        MsgBox::warning(tr("截图失败或已取消"));
    });
}

SubmitFeedbackDialog::~SubmitFeedbackDialog()
{
    // Duru must not write into a capture folder that goes with the dialog.
    if (m_duru->state() != QProcess::NotRunning) {
        // The wait matters because the capture folder is removed with the members, right after
        // this body, while the process object is a child that goes only later. It lasts 3 seconds
        // at most, so closing cannot hang on it.
        m_duru->kill();
        m_duru->waitForFinished(3000);
    }
}

void SubmitFeedbackDialog::buildForm()
{
    setObjectName(QStringLiteral("SubmitFeedbackDialog"));
    resize(501, 372);
    setStyleSheet(QLatin1String(formRules));

    placedButton(this, "cancelBtn", tr("取消"), 370);
    // The sending button wears the default look; else the dialog would give it to the first button it finds.
    placedButton(this, "confirmBtn", tr("提交"), 240)->setDefault(true);
    m_screenshot = placedButton(this, "screenshotBtn", tr("截图"), 20);
    // Connected by hand, as there is no slot named after cancelBtn for connectSlotsByName to find.
    connect(findChild<QPushButton *>(QStringLiteral("cancelBtn")), &QPushButton::clicked, this, &QDialog::reject);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("bodyWidget"));
    body->setGeometry(17, 38, 466, 281);
    auto *column = new QVBoxLayout(body);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(6);
    column->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(tr("反馈描述"), body);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedHeight(26);
    m_text = new QPlainTextEdit(body);
    m_text->setObjectName(QStringLiteral("titlePlainTextEdit"));
    m_text->setTabChangesFocus(true);

    auto *hints = new QWidget(body);
    hints->setObjectName(QStringLiteral("hintWidget"));
    hints->setFixedHeight(26);
    auto *hintRow = new QHBoxLayout(hints);
    hintRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    hintRow->setSpacing(10);
    hintRow->setContentsMargins(0, 0, 0, 0);
    auto *upload = new QLabel(tr("图片上传"), hints);
    upload->setObjectName(QStringLiteral("imgUploadLabel"));
    auto *hint = new QLabel(tr("注：仅支持png、jpg格式，大小≤2M"), hints);
    hint->setObjectName(QStringLiteral("hintLabel"));
    hint->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    hintRow->addWidget(upload);
    hintRow->addWidget(hint);

    auto *scroll = new ScrollArea(body);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFixedHeight(60);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->resize(466, 60);
    m_thumbnailRow = new QHBoxLayout(contents);
    m_thumbnailRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_thumbnailRow->setContentsMargins(0, 0, 0, 0);
    auto *add = new QPushButton(contents);
    add->setObjectName(QStringLiteral("addImgBtn"));
    add->setFixedSize(60, 60);
    add->setCursor(Qt::PointingHandCursor);
    add->setFocusPolicy(Qt::NoFocus);
    add->setToolTip(tr("添加图片"));
    m_thumbnailRow->addWidget(add);
    // The add button and this stretch stay the last two items of the row. addImage counts on that
    // when it inserts a thumbnail.
    m_thumbnailRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    scroll->setWidget(contents);
    scroll->setType(ScrollArea::Horizontal);

    column->addWidget(label);
    column->addWidget(m_text);
    column->addWidget(hints);
    column->addWidget(scroll);
    if (m_remarkId != -1) {
        // A report on a fault note carries no pictures.
        hints->hide();
        scroll->hide();
        m_screenshot->hide();
    }
    // Has to run after the children exist. It connects confirmBtn, screenshotBtn and addImgBtn to
    // their slots by object name.
    QMetaObject::connectSlotsByName(this);
}

// One fixed path for every capture, so it can hold only the latest one. That is why the file is
// removed before a start and moved away after it.
QString SubmitFeedbackDialog::capturePath()
{
    return Platform::applicationFolder() + QStringLiteral("/screenshot.png");
}

void SubmitFeedbackDialog::addImage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MsgBox::warning(tr("添加图片 ") + path + tr(" 失败"));
        return;
    }
    QPixmap picture;
    picture.loadFromData(file.readAll());
    // Each call adds one entry to m_pictures and one to m_thumbnails, so the same index means the
    // same picture in both. doDelImage depends on this.
    m_pictures.append(path);

    auto *contents = m_thumbnailRow->parentWidget();
    auto *thumbnail = new QLabel(contents);
    thumbnail->setObjectName(QStringLiteral("thumbnailLabel"));
    thumbnail->setFixedSize(60, 60);
    if (!picture.isNull())
        thumbnail->setPixmap(picture.scaled(60, 60, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    thumbnail->setToolTip(QDir::toNativeSeparators(path));
    // Places the thumbnail before the add button and the stretch. The first one finds 2 items and
    // goes to index 0; with two thumbnails there are 4 items and the third goes to index 2.
    m_thumbnailRow->insertWidget(m_thumbnailRow->count() - 2, thumbnail);
    m_thumbnails.append(thumbnail);

    // The button is a child of its thumbnail, which is how doDelImage gets from the clicked button
    // to the picture.
    auto *remove = new QPushButton(tr("删除"), thumbnail);
    remove->setObjectName(QStringLiteral("deleteImgBtn"));
    remove->setGeometry(0, 43, 60, 17);
    remove->setIconSize(QSize(16, 16));
    remove->setCursor(Qt::PointingHandCursor);
    // Red on a strip nearly white over any picture: 5 : 1 at the least, whatever the picture holds.
    remove->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgba(255, 255, 255, 235); color: #C80000; }"));
    connect(remove, &QPushButton::clicked, this, &SubmitFeedbackDialog::doDelImage);
}

void SubmitFeedbackDialog::doDelImage()
{
    // Works only as the receiver of a signal; in a direct call sender() is null and nothing
    // happens.
    auto *button = qobject_cast<QWidget *>(sender());
    if (!button)
        return;
    auto *thumbnail = static_cast<QLabel *>(button->parentWidget());
    const qsizetype index = m_thumbnails.indexOf(thumbnail);
    if (index < 0)
        return;
    m_thumbnailRow->removeWidget(thumbnail);
    // Both lists lose the same index, so the remaining pictures still match their thumbnails.
    m_thumbnails.removeAt(index);
    m_pictures.removeAt(index);
    // Deleted later rather than now, because the clicked button belongs to the thumbnail and is
    // still sending its signal.
    thumbnail->deleteLater();
}

void SubmitFeedbackDialog::on_addImgBtn_clicked()
{
    const QString path
        = QFileDialog::getOpenFileName(this, tr("打开"), QDir::currentPath(), tr("图片文件(*.jpeg *.jpg *.png)"));
    if (!path.isEmpty())
        addImage(path);
}

void SubmitFeedbackDialog::on_screenshotBtn_clicked()
{
    // One process object serves all captures, so a second start has to wait until the first has
    // ended.
    if (m_duru->state() != QProcess::NotRunning)
        return;
    // The file's presence after Duru ends tells a capture from a cancelled one: none may be left from before.
    QFile::remove(capturePath());
    m_screenshot->setEnabled(false);
    // Makes the dialog invisible so that it does not cover what is being captured. Hiding it
    // instead would end the exec() loop it runs in and so close it.
    setWindowOpacity(0);
    const DuruCommand command
        = DuruCommand::screenshot(DuruCommand::languageFor(CKolFunction::loginInfo.language), capturePath());
    m_duru->start(Platform::programPath(QStringLiteral("Duru")), {command.encode()}, QIODevice::ReadWrite);
}

// Undoes what on_screenshotBtn_clicked did to the window. Both outcomes, a finished process and a
// failed start, must come through here, or the dialog would stay invisible.
void SubmitFeedbackDialog::endCapture()
{
    setWindowOpacity(1);
    m_screenshot->setEnabled(true);
}

void SubmitFeedbackDialog::onScreenshotFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // Comes first, so the dialog is visible again before any message appears or a picture is
    // added.
    endCapture();
    const int result = duruExitCode(exitCode);
    if (exitStatus != QProcess::NormalExit || result != DuruFinished) {
        // A start that Duru refused means another capture is under way; one that it could not write has left the
        // picture on the clipboard.
        if (exitStatus == QProcess::NormalExit && result == DuruRefused)
            MsgBox::warning(tr("另一个截图正在进行，请先完成它"));
        else if (exitStatus == QProcess::NormalExit && result == DuruImageNotSaved)
            MsgBox::warning(tr("截图无法保存为文件，图片已复制到剪贴板"));
        else
            MsgBox::warning(tr("截图失败或已取消"));
        return;
    }
    // Duru ended well but left no file, which means the user cancelled. The dialog simply returns
    // without a message.
    if (!QFile::exists(capturePath()))
        return;
    const QString kept = keepCapture();
    if (!kept.isEmpty())
        addImage(kept);
}

// Moves the capture out of the common capture path into a file of this dialog's own, so that a later
// capture cannot replace a picture that is already attached.
QString SubmitFeedbackDialog::keepCapture()
{
    // The folder is made with the first capture and removed together with its files when the
    // dialog goes, so the kept paths are valid only during the dialog's life.
    if (!m_captures)
        m_captures = std::make_unique<QTemporaryDir>();
    // The counter rises before each use, so the files are screenshot-1.png, screenshot-2.png and
    // so on. Deleting a thumbnail does not lower it, and a name is never used twice.
    const QString kept = m_captures->filePath(QStringLiteral("screenshot-%1.png").arg(++m_captureCount));
    // QFile::rename does not overwrite an existing file, and it copies and removes when the
    // temporary folder is on another volume.
    if (!m_captures->isValid() || !QFile::rename(capturePath(), kept)) {
        CKolFunction::sendErrorLog(QStringLiteral("截图无法保存：") + kept);
        MsgBox::warning(tr("截图失败或已取消"));
        return {};
    }
    return kept;
}

void SubmitFeedbackDialog::on_confirmBtn_clicked()
{
    const QString text = m_text->toPlainText();
    // Checked apart from the pictures, so that the cursor goes back to the text field only when
    // the text is what is missing.
    if (!passesChecks({{text.isEmpty(), tr("请输入反馈内容")}})) {
        m_text->setFocus();
        return;
    }
    if (!passesChecks({{m_remarkId == -1 && m_pictures.isEmpty(), tr("请添加相关图片")}}))
        return;
    QString message;
    // Only the general report sends picture paths and takes the server's message back for display.
    // A report on a fault note sends its id and text, and a fixed text confirms it.
    const bool sent = m_remarkId == -1
        ? request(
            [&](CKolServer &server, QString &reply) { return server.submitProblemFeedback(text, m_pictures, reply); },
            &message)
        : request([&](CKolServer &server, QString &reply) {
              return server.FaultRemarkFeedToServer(m_remarkId, text, reply);
          });
    // After a failure the dialog stays open with its text and pictures, so the user can send
    // again.
    if (!sent)
        return;
    MsgBox::information(m_remarkId == -1 ? message : tr("反馈成功"));
    accept();
}
