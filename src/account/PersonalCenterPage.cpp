#include "account/PersonalCenterPage.h"

#include "account/AccountChanges.h"
#include "account/AccountDialog.h"
#include "account/AntiCounterQueryDlg.h"
#include "account/CommunityPages.h"
#include "account/LoginDlg.h"
#include "account/LoginSettings.h"
#include "account/PasswordRecovery.h"
#include "account/ProgramUpdate.h"
#include "account/RegisterDlg.h"
#include "account/RewardFeedbackPage.h"
#include "account/TechSupportDlg.h"
#include "account/TslBatteryPage.h"
#include "account/UpdateNotes.h"
#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/base/Log.h"
#include "datafiles/PlainFiles.h"
#include "platform/AppFolder.h"
#include "server/instrument/ConfigFileDownloadObj.h"
#include "server/rest/CKolServer.h"
#include "server/updates/UpdateTask.h"
#include "widgets/ComboBoxes.h"
#include "widgets/ScrollArea.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The interface languages by language number, each in its own language.
const char *const languageNames[]
    = {"English", "简体中文", "繁體中文（台灣）", "بالعربية", "Čeština", "Nederlands", "Français", "Deutsch",
        "Ελληνική γλώσσα", "Magyar nyelv", "Italiano", "日本語", "한국어", "Język polski", "Português", "Русский язык",
        "Español", "ภาษาไทย", "Tiếng Việt", "Български", "Eesti keel", "Dansk sprog", "Suomen kieli", "Română",
        "slovenski jezik", "Svenska språket", "Türk", "IndonesiaName", "Українська мова", "فارسی"};

const char *const serverRegions[]
    = {QT_TRANSLATE_NOOP("PersonalCenterPage", "大陆"), QT_TRANSLATE_NOOP("PersonalCenterPage", "香港"),
        QT_TRANSLATE_NOOP("PersonalCenterPage", "美国"), QT_TRANSLATE_NOOP("PersonalCenterPage", "伊朗")};

enum class Shown { Both, Phone, Vehicle };

struct Tab
{
    const char *button;
    const char *text;
    PersonalCenterPage::Page page;
    Shown shown;
};

// Left to right.
const Tab tabs[] = {
    {"tslBatteryBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "特斯拉电池信息"), PersonalCenterPage::BatteryTab,
        Shown::Vehicle},
    {"deviceUpdateBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "设备更新"), PersonalCenterPage::DeviceUpdateTab,
        Shown::Vehicle},
    {"communityTabBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "维修社区"), PersonalCenterPage::CommunityTab,
        Shown::Both},
    {"drawingUpdateTabBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "图纸更新"), PersonalCenterPage::DrawingUpdateTab,
        Shown::Both},
    {"softwareUpdateTabBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "软件更新"), PersonalCenterPage::SoftwareUpdateTab,
        Shown::Both},
    {"factoryCodeTabBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "查询工厂码"), PersonalCenterPage::FactoryCodeTab,
        Shown::Phone},
    {"fix1110TabBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "修复1110+刷机"), PersonalCenterPage::Fix1110Tab,
        Shown::Phone},
    {"feedbackTabBtn", QT_TRANSLATE_NOOP("PersonalCenterPage", "有奖反馈"), PersonalCenterPage::FeedbackTab,
        Shown::Both},
};

bool isVehicleEdition()
{
    return CKolFunction::getEdition() == CKolFunction::VehicleEdition;
}

bool loggedIn()
{
    if (CKolFunction::loginInfo.isLogin)
        return true;
    MsgBox::warning(PersonalCenterPage::tr("请先登录"));
    return false;
}

PushButton *tile(QWidget *parent, const char *name, int type)
{
    auto *button = new PushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(186, 62);
    button->setCursor(Qt::PointingHandCursor);
    button->setType(type);
    return button;
}

QLabel *infoLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget *infoRow(QWidget *parent, const char *name, QLabel *caption, QLabel *colon, QWidget *value)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    caption->setParent(row);
    // Wide enough for a caption in any language; in Chinese the justified caption spans it.
    caption->setFixedSize(96, 26);
    colon->setParent(row);
    colon->setFixedSize(12, 26);
    value->setParent(row);
    layout->addWidget(caption);
    layout->addWidget(colon);
    layout->addWidget(value);
    return row;
}

QTextEdit *notesEdit(QWidget *parent, const char *name)
{
    auto *edit = new QTextEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFrameShape(QFrame::NoFrame);
    edit->setLineWrapMode(QTextEdit::NoWrap);
    return edit;
}

QWidget *emptyPage(const char *name)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    return page;
}

} // namespace

PersonalCenterPage::PersonalCenterPage(QWidget *parent) : QWidget(parent)
{
    const FunctionTrace trace(QStringLiteral("PersonalCenterPage::PersonalCenterPage"));
    buildForm();

    if (g_serverNo >= 0 && g_serverNo < m_servers->count())
        m_servers->setCurrentIndex(g_serverNo);
    const int language = CKolFunction::loginInfo.language;
    if (language >= 0 && language < m_languages->count())
        m_languages->setCurrentIndex(language);

    showSoftwareUpdateData();

    if (QSettings().value(LoginSettings::autoLoginKey(), false).toBool()) {
        m_loginButton->setEnabled(false);
        m_loginButton->setText(tr("登录中..."));
        QTimer::singleShot(0, this, &PersonalCenterPage::autoLogin);
    } else {
        loadCommunityHomePageNonLogin();
    }
    m_changeName->setVisible(!m_nameValue->text().isEmpty());
}

PersonalCenterPage::~PersonalCenterPage()
{
    if (m_relayThread) {
        m_relayThread->quit();
        m_relayThread->wait();
        delete m_relay;
        delete m_relayThread;
    }
}

void PersonalCenterPage::buildForm()
{
    setObjectName(QStringLiteral("PersonalCenterPage"));
    resize(1705, 931);
    setStyleSheet(themeStyleSheet());
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(buildTopRow());
    column->addWidget(buildTabBar());
    buildPages();
    column->addWidget(m_pages);
    QMetaObject::connectSlotsByName(this);
}

QWidget *PersonalCenterPage::buildTopRow()
{
    auto *area = new ScrollArea(this);
    area->setObjectName(QStringLiteral("topScrollArea"));
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    area->setFixedHeight(185);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("topScrollAreaContents"));
    auto *grid = new QGridLayout(contents);
    grid->setObjectName(QStringLiteral("gridLayout"));

    auto *loginColumn = new QWidget(contents);
    loginColumn->setObjectName(QStringLiteral("widget_2"));
    auto *loginLayout = new QVBoxLayout(loginColumn);
    loginLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    const QMargins margins = loginLayout->contentsMargins();
    loginLayout->setContentsMargins(15, margins.top(), 15, margins.bottom());
    m_loginButton = new PushButton(loginColumn);
    m_loginButton->setObjectName(QStringLiteral("gotoLoginBtn"));
    m_loginButton->setFixedSize(184, 60);
    m_loginButton->setType(PushButton::LoginButton);
    m_languages = new LanCombox(loginColumn);
    m_languages->setObjectName(QStringLiteral("lanComboBox"));
    m_languages->setFixedSize(184, 60);
    for (const char *name : languageNames)
        m_languages->addItem(QString::fromUtf8(name));
    loginLayout->addWidget(m_loginButton);
    loginLayout->addWidget(m_languages);
    grid->addWidget(loginColumn, 0, 0, 2, 1);

    auto *user = new QWidget(contents);
    user->setObjectName(QStringLiteral("userInfoWidget"));
    user->setFixedSize(350, 163);
    auto *userLayout = new QVBoxLayout(user);
    userLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    userLayout->setSpacing(0);
    userLayout->setContentsMargins(0, 0, 0, 0);
    QLabel *accountCaption = infoLabel(user, "accountLabel", tr("账号"));
    m_accountValue = infoLabel(user, "accountValueLabel", QString());
    m_accountValue->setMinimumSize(210, 26);
    m_accountValue->setMaximumHeight(26);
    userLayout->addWidget(infoRow(
        user, "widget_7", accountCaption, infoLabel(user, "accountColon", QStringLiteral(":")), m_accountValue));

    auto *nameValue = new QWidget(user);
    nameValue->setObjectName(QStringLiteral("widget"));
    nameValue->setFixedSize(210, 26);
    auto *nameLayout = new QHBoxLayout(nameValue);
    nameLayout->setObjectName(QStringLiteral("horizontalLayout"));
    nameLayout->setContentsMargins(0, 0, 0, 0);
    m_nameValue = infoLabel(nameValue, "usernameValueLabel", QString());
    m_nameValue->setMaximumHeight(26);
    m_changeName = new QPushButton(nameValue);
    m_changeName->setObjectName(QStringLiteral("changeNameBtn"));
    m_changeName->setMaximumSize(30, 30);
    m_changeName->setCursor(Qt::PointingHandCursor);
    m_changeName->setToolTip(tr("修改用户名"));
    // The light icon stands on the dark theme.
    m_changeName->setStyleSheet(
        QStringLiteral("QPushButton {background: transparent; border: none;image: "
                       "url(%1);}QPushButton:hover {image: url(%2);}")
            .arg(themed(":/imgs/body_widget/change_name_icon_light.png", ":/imgs/body_widget/change_name_icon.png"),
                themed(":/imgs/body_widget/change_name_icon_light_hover.png",
                    ":/imgs/body_widget/change_name_icon_hover.png")));
    nameLayout->addWidget(m_nameValue);
    nameLayout->addWidget(m_changeName);
    nameLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QLabel *nameCaption = infoLabel(user, "usernameLabel", tr("用户名"));
    userLayout->addWidget(
        infoRow(user, "widget_6", nameCaption, infoLabel(user, "usernameColon", QStringLiteral(":")), nameValue));
    justifyLabels({accountCaption, nameCaption});
    grid->addWidget(user, 0, 1, 2, 1);

    m_servers = new ServerSelComboBox(contents);
    m_servers->setObjectName(QStringLiteral("serverSelectComboBox"));
    m_servers->setFixedSize(186, 62);
    m_servers->setCursor(Qt::PointingHandCursor);
    for (const char *region : serverRegions)
        m_servers->addItem(tr(region));
    grid->addWidget(m_servers, 0, 2);
    grid->addWidget(tile(contents, "registerBtn", PushButton::RegisterTile), 0, 3);
    grid->addWidget(tile(contents, "modifyPasswordBtn", PushButton::ChangePasswordTile), 1, 3);
    grid->addWidget(tile(contents, "techSupportBtn", PushButton::TechSupportTile), 0, 4);
    grid->addWidget(tile(contents, "antiCounterBtn", PushButton::AuthenticityTile), 1, 4);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 5);

    area->setWidget(contents);
    area->setType(ScrollArea::Horizontal);
    return area;
}

QWidget *PersonalCenterPage::buildTabBar()
{
    auto *area = new ScrollArea(this);
    area->setObjectName(QStringLiteral("centerScrollArea"));
    area->setFixedHeight(32);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("centerScrollAreaContents"));
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout"));
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QWidget(contents);
    bar->setObjectName(QStringLiteral("tabBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(32);
    auto *row = new QHBoxLayout(bar);
    row->setObjectName(QStringLiteral("horizontalLayout_5"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    const Shown hidden = isVehicleEdition() ? Shown::Phone : Shown::Vehicle;
    for (const Tab &tab : tabs) {
        auto *button = new QPushButton(tr(tab.text), bar);
        button->setObjectName(QLatin1String(tab.button));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setMinimumSize(110, 30);
        button->setMaximumHeight(30);
        button->setCursor(Qt::PointingHandCursor);
        button->setChecked(tab.page == DrawingUpdateTab);
        button->setVisible(tab.shown != hidden);
        const Page page = tab.page;
        connect(button, &QPushButton::clicked, this, [this, page] { showTab(page); });
        row->addWidget(button);
    }
    contentsLayout->addWidget(bar);
    area->setWidget(contents);
    area->setType(ScrollArea::Horizontal);
    return area;
}

void PersonalCenterPage::buildPages()
{
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("tabPagesStackedWidget"));

    m_community = new CommunityPage;
    m_community->setObjectName(QStringLiteral("communityPage"));

    auto *drawingPage = emptyPage("drawingUpdatePage");
    auto *drawingLayout = new QHBoxLayout(drawingPage);
    drawingLayout->setObjectName(QStringLiteral("horizontalLayout_6"));
    drawingLayout->setSpacing(0);
    drawingLayout->setContentsMargins(0, 0, 0, 0);
    m_drawingNotes = notesEdit(drawingPage, "drawingUpdateTextEdit");
    m_drawingNotes->setReadOnly(true);
    m_drawingNotes->setTabStopDistance(30);
    m_schedule = new QTableWidget(0, 2, drawingPage);
    m_schedule->setObjectName(QStringLiteral("drawingUpdateTableWidget"));
    m_schedule->setFrameShape(QFrame::NoFrame);
    m_schedule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_schedule->setSelectionMode(QAbstractItemView::SingleSelection);
    m_schedule->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_schedule->horizontalHeader()->setStretchLastSection(true);
    m_schedule->verticalHeader()->hide();
    m_schedule->horizontalHeader()->hide(); // until a schedule gives the headings
    // The vehicle edition has no schedule.
    m_schedule->setVisible(!isVehicleEdition());
    drawingLayout->addWidget(m_drawingNotes, 2);
    drawingLayout->addWidget(m_schedule, 1);

    auto *softwarePage = emptyPage("softwareUpdatePage");
    auto *softwareLayout = new QHBoxLayout(softwarePage);
    softwareLayout->setObjectName(QStringLiteral("horizontalLayout_7"));
    m_softwareNotes = notesEdit(softwarePage, "softwareUpdateTextEdit");
    softwareLayout->addWidget(m_softwareNotes);

    m_feedback = new RewardFeedbackPage;
    m_feedback->setObjectName(QStringLiteral("feedbackPage"));
    auto *battery = new TslBatteryPage;
    battery->setObjectName(QStringLiteral("tslBatteryPage"));
    m_deviceUpdatePage = emptyPage("deviceUpdatePage");

    for (QWidget *page : std::initializer_list<QWidget *> {m_community, drawingPage, softwarePage,
             emptyPage("factoryCodePage"), emptyPage("fix1110Page"), m_feedback, battery, m_deviceUpdatePage})
        m_pages->addWidget(page);
    m_pages->setCurrentIndex(DrawingUpdateTab);
}

QString PersonalCenterPage::themeStyleSheet()
{
    return QStringLiteral(
        "#tabBar { border-top: 1px solid rgb(4, 129, 215); border-bottom: 1px solid rgb(4, 129, 215); }\n"
        "#tabBar QPushButton { border: none; border-right: 1px solid rgb(4, 129, 215); color: rgb(172, 172, 172); "
        "font-size: 14px; background: transparent; }\n"
        "#tabBar QPushButton:hover { color: %1; }\n"
        "#tabBar QPushButton:checked { color: white; font-weight: bold; font-size: 15px; "
        "background-color: rgb(0, 150, 251); }\n"
        "#centerScrollAreaContents, #topScrollAreaContents, #tabPagesStackedWidget > QWidget { background-color: %2; "
        "}\n"
        "QTextEdit { background: transparent; padding-left: 10px; }\n"
        "#drawingUpdateTextEdit { border-right: 1px solid rgb(4, 129, 215); }\n"
        "#topScrollAreaContents QLabel { color: %3; font-size: 16px; }\n"
        "#drawingUpdateTableWidget { background: transparent; color: %3; gridline-color: %4; "
        "selection-background-color: rgb(0, 150, 251); }\n"
        "#drawingUpdateTableWidget QHeaderView { background: transparent; }\n"
        "#drawingUpdateTableWidget QHeaderView::section { background-color: %4; color: %3; border: none; "
        "padding: 4px; }\n")
        .arg(themed("#3df3f7", "#0096FB"), themed("#23252c", "#eef8ff"), themed("white", "#333333"),
            themed("#3b3b41", "#cfe3f5"));
}

void PersonalCenterPage::setInstrumentPage(QWidget *page)
{
    auto *layout = m_deviceUpdatePage->layout();
    if (!layout) {
        layout = new QVBoxLayout(m_deviceUpdatePage);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(page);
}

void PersonalCenterPage::showTab(int page)
{
    if (page == FeedbackTab) {
        if (!loggedIn())
            return;
        m_pages->setCurrentIndex(page);
        m_feedback->loadIfEmpty();
        return;
    }
    m_pages->setCurrentIndex(page);
}

void PersonalCenterPage::showEvent(QShowEvent *event)
{
    if (m_firstShow) {
        m_schedule->resizeColumnsToContents();
        m_firstShow = false;
    }
    QWidget::showEvent(event);
}

void PersonalCenterPage::showSoftwareUpdateData()
{
    const FunctionTrace trace(QStringLiteral("PersonalCenterPage::showSoftwareUpdateData"));
    QStringList oldNotes;
    CKolFileRW::readOsLansSoft(oldNotes);
    if (g_appName == QLatin1String("KLV CAR"))
        ReleaseNotes::writeVehicleEdition(m_softwareNotes);
    else
        ReleaseNotes::writePhoneEdition(m_softwareNotes, oldNotes);
}

void PersonalCenterPage::autoLogin()
{
    const LoginSettings stored = LoginSettings::read();
    LoginInfo &info = CKolFunction::loginInfo;
    info.username = stored.account;
    info.password = stored.password;
    info.platform = g_platformName;
    QString message;
    bool ok = false;
    {
        CKolServer server;
        ok = server.onlyLoginAccount(stored.account, stored.password, g_platformName, message);
    }
    if (ok) {
        successLoginRefresh();
        return;
    }
    showLoggedOut();
    loadCommunityHomePageNonLogin();
}

void PersonalCenterPage::showLoggedOut()
{
    m_loginButton->setEnabled(true);
    m_loginButton->setType(PushButton::LoginButton);
}

void PersonalCenterPage::successLoginRefresh()
{
    const FunctionTrace trace(QStringLiteral("PersonalCenterPage::successLoginRefresh"));
    if (g_upgradePending) {
        emit splashProgress(100);
        if (ProgramUpdate::fetchUpdater() && ProgramUpdate::startUpdater()) {
            emit exitRequested(0);
            return;
        }
    }
    m_loginButton->setEnabled(true);
    m_loginButton->setText(tr("切换登录"));
    m_accountValue->setText(CKolFunction::loginInfo.userId);
    m_nameValue->setText(CKolFunction::loginInfo.nickname);
    loadCommunityHomePage();
    m_changeName->show();
    m_feedback->accountChanged();
    if (!m_relay && !g_upgradePending)
        startRelay();
    QThreadPool::globalInstance()->start(&CKolFunction::updateDataFilesTask);
}

void PersonalCenterPage::startRelay()
{
    m_relay = new ConfigFileDownloadObj;
    m_relayThread = new QThread;
    m_relayThread->setObjectName(QStringLiteral("ConfigFileDownloadObj"));
    m_relay->moveToThread(m_relayThread);
    connect(m_relay, &ConfigFileDownloadObj::ConfigFileDownloadObjExecuteSignal, m_relay,
        &ConfigFileDownloadObj::ConfigFileDownloadObjExecuteSlot);
    connect(m_relay, &ConfigFileDownloadObj::ConfigFileDownloadObjExecuteFinishSignal, this,
        &PersonalCenterPage::ConfigFileDownloadObjExecuteFinishSlot);
    m_relayThread->start(QThread::InheritPriority);
    emit m_relay->ConfigFileDownloadObjExecuteSignal();
}

void PersonalCenterPage::loadCommunityHomePage()
{
    const FunctionTrace trace(QStringLiteral("PersonalCenterPage::loadCommunityHomePage"));
    m_community->loadUrl(CommunityAddress::section(CommunityAddress::Section::Index, QString()));
}

void PersonalCenterPage::loadCommunityHomePageNonLogin()
{
    const FunctionTrace trace(QStringLiteral("PersonalCenterPage::loadCommunityHomePageNonLogin"));
    m_community->loadUrl(CommunityAddress::home());
}

void PersonalCenterPage::ConfigFileDownloadObjExecuteFinishSlot()
{
    QList<UpdateLogEntry> entries;
    if (CKolFileRW::uncompressPcbUpdateLog(CKolFunction::loginInfo.language, entries))
        showDrawingUpdateData(entries);
    if (isVehicleEdition()) {
        m_schedule->hide();
        return;
    }
    showSchedule();
}

void PersonalCenterPage::showDrawingUpdateData(const QList<UpdateLogEntry> &entries)
{
    const FunctionTrace trace(QStringLiteral("PersonalCenterPage::showDrawingUpdateData"));
    NotesWriter writer(m_drawingNotes);
    for (const UpdateLogEntry &entry : entries) {
        writer.heading(entry.title);
        writer.item(entry.body);
    }
    writer.finish();
}

void PersonalCenterPage::showSchedule()
{
    QList<QStringList> records;
    const int count = CKolFileRW::readCSV(
        QStringLiteral("%1/%2/KOLVPCBschedule.csv").arg(Platform::applicationFolder(), g_dataFolder), records);
    if (count == 0)
        return;
    m_schedule->setRowCount(count - 1);
    m_schedule->setHorizontalHeaderLabels(records.first());
    m_schedule->horizontalHeader()->show();
    for (int row = 1; row < count; ++row) {
        const QStringList &fields = records.at(row);
        for (int column = 0; column < m_schedule->columnCount() && column < fields.size(); ++column)
            m_schedule->setItem(row - 1, column, new QTableWidgetItem(fields.at(column)));
    }
    m_schedule->resizeColumnsToContents();
    m_schedule->scrollToTop();
}

void PersonalCenterPage::on_gotoLoginBtn_clicked()
{
    auto *dialog = new LoginDlg;
    dialog->setWindowModality(Qt::ApplicationModal);
    connect(dialog, &QDialog::accepted, this, &PersonalCenterPage::successLoginRefresh);
    connect(dialog, &QDialog::rejected, this, [this] {
        if (!CKolFunction::loginInfo.isLogin)
            loadCommunityHomePageNonLogin();
    });
    dialog->show();
}

void PersonalCenterPage::on_registerBtn_clicked()
{
    auto *dialog = new RegisterDlg(true);
    dialog->setWindowModality(Qt::ApplicationModal);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    connect(dialog, &RegisterDlg::openLoginDlg, this, &PersonalCenterPage::on_gotoLoginBtn_clicked);
    connect(dialog, &RegisterDlg::registerSuccess, this, [this] {
        SuccessHintDlg hint(tr("您已成功注册！"), tr("立即登录"));
        if (hint.exec() == QDialog::Accepted)
            on_gotoLoginBtn_clicked();
    });
    dialog->show();
}

void PersonalCenterPage::on_modifyPasswordBtn_clicked()
{
    if (!loggedIn())
        return;
    auto *dialog = new ModifyPwdDialog;
    dialog->exec();
    dialog->deleteLater();
}

void PersonalCenterPage::on_antiCounterBtn_clicked()
{
    if (!loggedIn())
        return;
    auto *dialog = new AntiCounterQueryDlg;
    dialog->exec();
    dialog->deleteLater();
}

void PersonalCenterPage::on_techSupportBtn_clicked()
{
    TechSupportDlg dialog(CKolFunction::loginInfo.language);
    dialog.exec();
}

void PersonalCenterPage::on_changeNameBtn_clicked()
{
    auto *dialog = new ChangeUsernameDlg;
    if (dialog->exec() == QDialog::Accepted)
        m_nameValue->setText(dialog->getNewName());
    dialog->deleteLater();
}

void PersonalCenterPage::on_serverSelectComboBox_currentIndexChanged(int index)
{
    if (index < 0 || index == g_serverNo)
        return;
    g_serverNo = index;
    QSettings().setValue(QStringLiteral("serverNo"), index);
}

void PersonalCenterPage::on_lanComboBox_currentIndexChanged(int index)
{
    if (index < 0 || index == CKolFunction::loginInfo.language)
        return;
    QSettings().setValue(QStringLiteral("lanNo"), index);
    CKolFunction::loginInfo.language = index;
    if (MsgBox::question(tr("是否立即重启")) == 1)
        emit exitRequested(RestartExitCode);
}
