#include "pages/common/WifiDialogs.h"

#include "widgets/animated/RotatingWidgets.h"
#include "widgets/dialogs/MsgBox.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTableWidget>

namespace {

const char ButtonStyle[] = "QPushButton { outline: none; font-size: 14px;; color: rgb(124, 180, 203); image: "
                           "url(:/imgs/dialog/button_bg_icon.png); }\nQPushButton:hover { color: white; "
                           "}\nQPushButton:default { color: white; image: "
                           "url(:/imgs/dialog/button_bg_default_icon.png);  }";

const char TableStyle[] = "QTableWidget { color: white; font-size: 14px; background: transparent; border: none; "
                          "outline: none; }"
                          "QTableWidget::item:selected { color: white; background: transparent; }"
                          "QHeaderView::section { padding: 3px 6px; color: white; border: 1px solid rgb(0, 150, "
                          "251); border-left: none; }"
                          "QScrollBar:vertical { width: 6px; background: transparent; }"
                          "QScrollBar::handle:vertical { background: #BBBBBB; border-radius: 3px; min-height: 18px; }"
                          "QScrollBar::handle:vertical:hover { background: #CCCCCC; }"
                          "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }";

// Name and password share the one length byte of the credentials, with two semicolons and the mode.
int credentialsRoom(const WIFI_INFO &network)
{
    return (network.saved ? 251 : 252) - network.nameByteCount;
}

QPushButton *dialogButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

WIFIConnectDialog::WIFIConnectDialog(QWidget *parent)
    : FramelessDialog(QStringLiteral(":/imgs/dialog/form_bg_03_icon.png"), Drag::TitleBand, parent)
    , m_table(new QTableWidget(this))
{
    setTitle(tr("WIFI连接"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 50, 15, 15);
    auto *label = new QLabel(tr("可用WIFI"), this);
    label->setObjectName(QStringLiteral("label"));
    QFont font = label->font();
    font.setPointSize(13);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("QLabel{color: white}"));
    layout->addWidget(label);

    auto *tableRow = new QWidget(this);
    auto *tableLayout = new QHBoxLayout(tableRow);
    tableLayout->setContentsMargins(25, 0, 25, 0);
    m_table->setObjectName(QStringLiteral("WIFITableWidget"));
    m_table->setColumnCount(2);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setStyleSheet(QLatin1String(TableStyle));
    tableLayout->addWidget(m_table);
    layout->addWidget(tableRow);

    auto *buttons = new QWidget(this);
    buttons->setStyleSheet(QLatin1String(ButtonStyle));
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->addStretch();
    auto *cancel = dialogButton(QStringLiteral("canceBtn"), tr("取消"), buttons);
    auto *ok = dialogButton(QStringLiteral("okBtn"), tr("确认"), buttons);
    buttonLayout->addWidget(cancel);
    buttonLayout->addWidget(ok);
    layout->addWidget(buttons);
    connect(cancel, &QPushButton::clicked, this, &WIFIConnectDialog::on_canceBtn_clicked);
    connect(ok, &QPushButton::clicked, this, &WIFIConnectDialog::on_okBtn_clicked);
}

QString WIFIConnectDialog::levelIcon(int level)
{
    if (level < 3)
        return QStringLiteral(":/imgs/WIFI_dialog/WIFI_one_icon.png");
    if (level == 3)
        return QStringLiteral(":/imgs/WIFI_dialog/WIFI_two_icon.png");
    return QStringLiteral(":/imgs/WIFI_dialog/WIFI_three_icon.png");
}

void WIFIConnectDialog::setWifiList(const QList<WIFI_INFO> &networks)
{
    m_networks = networks;
    m_table->setRowCount(int(networks.size()));
    m_table->setColumnWidth(0, 250);
    m_table->setColumnWidth(1, 100);
    m_table->setIconSize(QSize(32, 32));
    for (int row = 0; row < networks.size(); ++row) {
        m_table->setItem(row, 0, new QTableWidgetItem(QIcon(levelIcon(networks[row].level)), networks[row].name));
        auto *join = new QPushButton(tr("加入网络"));
        join->setStyleSheet(
            QStringLiteral("background-color: transparent; border: none; color:white;font-size: 14px;"));
        join->setCursor(Qt::PointingHandCursor);
        connect(join, &QPushButton::clicked, this, [this, row] { askPassword(row); });
        m_table->setCellWidget(row, 1, join);
    }
}

void WIFIConnectDialog::askPassword(int row)
{
    if (row < 0 || row >= m_networks.size())
        return;
    const QString name = m_networks[row].name;
    QPointer<WIFIPasswordDialog> dialog = new WIFIPasswordDialog;
    dialog->setName(name);
    connect(dialog, &WIFIPasswordDialog::signal_passWord, this,
        [this, name](const QString &password) { completePassword(name, password); });
    dialog->exec();
    if (dialog)
        dialog->deleteLater();
}

void WIFIConnectDialog::completePassword(const QString &name, const QString &password)
{
    for (WIFI_INFO &network : m_networks) {
        if (network.name != name)
            continue;
        const QByteArray bytes = password.toUtf8();
        if (bytes.size() > credentialsRoom(network)) {
            MsgBox::warning(tr("WiFi名称和密码过长，设备无法保存"));
            return;
        }
        network.password = password;
        network.passwordBytes = {};
        std::copy(bytes.begin(), bytes.end(), network.passwordBytes.begin());
        network.passwordByteCount = qint32(bytes.size());
        emit signal_WifiNamePsw(network);
        return;
    }
}

WIFIPasswordDialog::WIFIPasswordDialog(QWidget *parent)
    : FramelessDialog(QStringLiteral(":/imgs/dialog/form_bg_01_icon.png"), Drag::TitleBand, parent)
    , m_label(new QLabel(tr("请输入WiFi密码"), this))
    , m_password(new QLineEdit(this))
{
    setTitle(tr("密码"));
    m_label->setObjectName(QStringLiteral("passwordLabel"));
    m_label->setGeometry(90, 100, 400, 21);
    m_label->setMinimumWidth(400);
    m_label->setStyleSheet(QStringLiteral("QLabel { font-size: 13px; color: white; }"));
    m_password->setObjectName(QStringLiteral("passwordLineEdit"));
    m_password->setGeometry(90, 140, 291, 21);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(QStringLiteral(
        "QLineEdit{color: white; font-size: 14px; border: 1px solid #00dffd; background-color: transparent;}"));
    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("widget"));
    buttons->setGeometry(240, 210, 211, 51);
    buttons->setStyleSheet(QLatin1String(ButtonStyle));
    auto *ok = dialogButton(QStringLiteral("okBtn"), tr("确定"), buttons);
    ok->setGeometry(120, 20, 75, 23);
    ok->setDefault(true);
    auto *cancel = dialogButton(QStringLiteral("cancelBtn"), tr("取消"), buttons);
    cancel->setGeometry(20, 20, 75, 23);
    connect(ok, &QPushButton::clicked, this, &WIFIPasswordDialog::on_okBtn_clicked);
    connect(cancel, &QPushButton::clicked, this, &WIFIPasswordDialog::on_cancelBtn_clicked);
}

void WIFIPasswordDialog::setName(const QString &name)
{
    m_name = name;
    m_label->setText(tr("请输入%1的密码").arg(name));
}

void WIFIPasswordDialog::on_okBtn_clicked()
{
    emit signal_passWord(m_password->text());
    accept();
}

WiFiWaitDialog::WiFiWaitDialog(QWidget *parent)
    : FramelessDialog(QStringLiteral(":/imgs/dialog/form_bg_01_icon.png"), Drag::TitleBand, parent)
    , m_label(new QLabel(this))
{
    setModal(true);
    setTitle(tr("设备WiFi连接中"));
    setStyleSheet(QStringLiteral("QLabel{color:white; font-size:16px}"));
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("widget"));
    row->setGeometry(50, 130, 378, 52);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *spinner = new RotateImg(QStringLiteral(":/imgs/dialog/load_icon.png"), row);
    spinner->setObjectName(QStringLiteral("gifLabel"));
    spinner->setMinimumSize(50, 50);
    spinner->animation()->start();
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMinimumSize(320, 20);
    layout->addWidget(spinner);
    layout->addWidget(m_label);
}

void WiFiWaitDialog::setText(const QString &text)
{
    m_label->setText(text);
}

QString WiFiWaitDialog::text() const
{
    return m_label->text();
}

void WiFiWaitDialog::reject()
{
    emit cancelled();
    FramelessDialog::reject();
}
