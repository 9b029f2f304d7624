/*
 * Lets the user edit three switches and an error range that are held in global variables. The
 * constructor fills the controls from those globals, and the OK handler copies the controls back
 * to the globals and to QSettings before closing. Cancelling leaves both as they were.
 */
#include "pages/measure/ResistanceSettingDialog.h"

#include "core/Preferences.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

// The rectangle is relative to the parent, and the starting state comes from the caller. The name
// becomes the Qt object name, by which the box can be looked up.
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &text, QRect geometry, bool checked)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setChecked(checked);
    return box;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, QRect geometry)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setCursor(Qt::PointingHandCursor);
    // In a dialog, an auto-default button becomes the default while it has the focus, so Enter on
    // a focused cancel button cancels. The :default rule in the style sheet moves the highlighted
    // picture along with it.
    b->setAutoDefault(true);
    return b;
}

} // namespace

ResistanceSettingDialog::ResistanceSettingDialog(QWidget *parent)
    : FramelessDialog(QStringLiteral(":/imgs/dialog/form_bg_01_icon.png"), Drag::TitleBand, parent)
{
    // The child areas are placed at fixed coordinates, so the window must not change size.
    setFixedSize(501, 282);
    setTitle(tr("设置"));
    setStyleSheet(QStringLiteral(
        "QCheckBox { color: white; font-size: 13px; }QCheckBox::indicator:unchecked { width: 10px; height: 10px; "
        "border: 1px solid white; border-radius: 2px; }QCheckBox::indicator:checked {  width: 10px; height: 10px; "
        "border: 1px solid white; border-radius: 2px; background-image: "
        "url(:/imgs/login_dialog/checkbox_icon.png); background-repeat: no-repeat; background-position: "
        "center; }QLabel { font-size: 13px; color: white; }QLineEdit{ color: white; background-color: "
        "transparent;border-radius: 3px; border: 1px solid #0AD6FB;}"));

    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("widget"));
    buttons->setGeometry(250, 220, 211, 51);
    // Set on the container, so these rules reach only the two buttons inside it.
    buttons->setStyleSheet(
        QStringLiteral("QPushButton { outline: none; font-size: 14px;; color: rgb(124, 180, 203); image: "
                       "url(:/imgs/dialog/button_bg_icon.png); }\nQPushButton:hover { color: white; }\n"
                       "QPushButton:default { color: white; image: url(:/imgs/dialog/button_bg_default_icon.png);  }"));
    m_ok = button(buttons, "okBtn", tr("确定"), QRect(120, 20, 75, 23));
    // Makes Enter confirm the dialog while neither button has the focus.
    m_ok->setDefault(true);
    m_cancel = button(buttons, "cancelBtn", tr("取消"), QRect(20, 20, 75, 23));

    auto *boxes = new QWidget(this);
    boxes->setObjectName(QStringLiteral("checkBoxWidget"));
    boxes->setGeometry(150, 80, 171, 84);
    m_autoFill = checkBox(boxes, "autoFillCheckBox", tr("同网络自动填充"), {30, 10, 107, 19}, g_sameNetworkAutoFill);
    m_skipEmpty = checkBox(boxes, "skipEmptyCheckBox", tr("跳过空焊盘"), {30, 37, 83, 19}, g_skipEmptySolder);
    m_skipGround = checkBox(boxes, "skipGroundConChekBox", tr("跳过接地焊盘"), {30, 64, 95, 19}, g_skipGroundSolder);

    auto *range = new QWidget(this);
    range->setObjectName(QStringLiteral("widget_2"));
    range->setGeometry(170, 170, 141, 39);
    // Built on the container, the layout arranges the three widgets in one row; the maximum widths
    // keep the number field narrow beside its caption.
    auto *row = new QHBoxLayout(range);
    auto *label = new QLabel(tr("误差范围："), range);
    label->setMaximumWidth(100);
    m_errorRange = new QLineEdit(QString::number(g_errorRange), range);
    m_errorRange->setObjectName(QStringLiteral("errorRangeLineEdit"));
    m_errorRange->setMaximumWidth(40);
    auto *percent = new QLabel(QStringLiteral("%"), range);
    percent->setMaximumWidth(20);
    row->addWidget(label);
    row->addWidget(m_errorRange);
    row->addWidget(percent);

    connect(m_ok, &QPushButton::clicked, this, &ResistanceSettingDialog::on_okBtn_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The globals change at once for the running program, and the settings keep the same values beyond
// it.
void ResistanceSettingDialog::on_okBtn_clicked()
{
    QSettings settings;
    g_sameNetworkAutoFill = m_autoFill->isChecked();
    settings.setValue(QStringLiteral("SameNetworkAutoFill"), g_sameNetworkAutoFill);
    g_skipEmptySolder = m_skipEmpty->isChecked();
    settings.setValue(QStringLiteral("SkipEmptySolder"), g_skipEmptySolder);
    g_skipGroundSolder = m_skipGround->isChecked();
    settings.setValue(QStringLiteral("SkipGroundSolder"), g_skipGroundSolder);
    // Only text that is a whole number converts: 15 is stored as 15, while 2.5 or an empty field
    // gives 0.
    g_errorRange = m_errorRange->text().toInt(); // no number reads 0
    settings.setValue(QStringLiteral("ErrorRange"), g_errorRange);
    // Comes last, so a caller waiting for the dialog finds the new values already in place.
    accept();
}
