/*
 * Lets the user type or browse for a folder and keeps the choice when it is confirmed. The field
 * starts with g_folderPath, and browsing changes only the field. Confirming copies the field to
 * g_folderPath and to the settings; cancelling touches neither. The buttons reach their slots
 * through their object names, so a renamed button or slot loses its connection.
 */
#include "widgets/dialogs/MicroscopySettingDialog.h"

#include "core/Preferences.h"
#include "widgets/buttons/PushButton.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>

namespace {

QPushButton *formButton(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(true);
    button->setText(text);
    return button;
}

} // namespace

MicroscopySettingDialog::MicroscopySettingDialog(QWidget *parent)
    : FramelessDialog(QStringLiteral(":/imgs/dialog/form_bg_01_icon.png"), Drag::TitleBand, parent)
    , m_lineEdit(new QLineEdit)
{
    setObjectName(QStringLiteral("MicroscopySettingDialog"));
    setWindowTitle(QStringLiteral("Form"));
    resize(501, 282);

    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("widget"));
    buttons->setGeometry(270, 200, 191, 81);
    buttons->setStyleSheet(QStringLiteral(
        "QPushButton { outline: none; font-size: 14px;; color: rgb(124, 180, 203); image: "
        "url(:/imgs/dialog/button_bg_icon.png); }\nQPushButton:hover { color: white; }\nQPushButton:default { "
        "color: white; image: url(:/imgs/dialog/button_bg_default_icon.png);  }"));
    // Being the default, this button answers Enter and takes the QPushButton:default look from the
    // style sheet above.
    formButton(buttons, "okBtn", QRect(100, 30, 75, 23), tr("确定"))->setDefault(true);
    formButton(buttons, "cancelBtn", QRect(10, 30, 75, 23), tr("取消"));

    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(190, 110, 91, 16);
    label->setStyleSheet(QStringLiteral("QLabel { font-size: 13px; color: white; }"));
    label->setText(tr("设置保存路径"));

    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("widget_2"));
    row->setGeometry(40, 140, 431, 41);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setStyleSheet(QStringLiteral(
        "QLineEdit{ color: white; background-color: transparent;border-radius: 3px; border: 1px solid #0AD6FB;}"));
    auto *browse = new PushButton;
    browse->setObjectName(QStringLiteral("openFilesDiaBtn"));
    browse->setFixedSize(21, 21);
    browse->setText(QStringLiteral("..."));
    browse->setType(PushButton::Themed);
    // The field and the browse button were made without a parent; adding them to the layout makes
    // the row their owner.
    rowLayout->addWidget(m_lineEdit);
    rowLayout->addWidget(browse);

    setTitle(tr("设置"));
    m_lineEdit->setText(g_folderPath);
    // Searches the dialog's children for the names in the on_..._clicked slots, so it must follow
    // the creation and parenting of all three buttons.
    QMetaObject::connectSlotsByName(this);
}

void MicroscopySettingDialog::on_cancelBtn_clicked()
{
    reject();
}

void MicroscopySettingDialog::on_okBtn_clicked()
{
    g_folderPath = m_lineEdit->text();
    QSettings().setValue(QStringLiteral("FolderPath"), g_folderPath);
    accept();
}

void MicroscopySettingDialog::on_openFilesDiaBtn_clicked()
{
    // The folder chooser runs its own event loop, in which this dialog may be destroyed. The
    // guarded pointer then turns null, and no member may be touched.
    const QPointer<MicroscopySettingDialog> self(this);
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("选择文件夹"), QDir::currentPath(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!self)
        return;
    // A cancelled chooser returns an empty string. The field then goes back to the folder in
    // force, dropping whatever had been typed.
    m_lineEdit->setText(folder.isEmpty() ? g_folderPath : folder);
}
