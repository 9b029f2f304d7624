#include "account/PersonalCenterPage.h"

#include "account/AccountChanges.h"
#include "account/AntiCounterQueryDlg.h"
#include "account/CommunityPages.h"
#include "account/LoginDlg.h"
#include "account/LoginSettings.h"
#include "account/PasswordRecovery.h"
#include "account/ProgramUpdate.h"
#include "account/RegisterDlg.h"
#include "account/RewardFeedbackPage.h"
#include "account/TechSupportDlg.h"
#include "account/UpdateNotes.h"
#include "core/AppIdentity.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/base/Log.h"
#include "datafiles/PackageRefresh.h"
#include "datafiles/PlainFiles.h"
#include "datafiles/UpdateLog.h"
#include "platform/AppFolder.h"
#include "server/instrument/ConfigFileDownloadObj.h"
#include "server/rest/CKolServer.h"
#include "server/updates/UpdateTask.h"
#include "widgets/ComboBoxes.h"
#include "widgets/ScrollArea.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/MsgBox.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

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

void PersonalCenterPage::setInstrumentPage(QWidget *page)
{
    // Where the window leaves the tab less room than the station window needs, the tab scrolls it.
    auto *area = new ScrollArea(m_deviceUpdatePage);
    area->setObjectName(QStringLiteral("deviceUpdateScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    auto *layout = new QVBoxLayout(m_deviceUpdatePage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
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

void PersonalCenterPage::on_communityTabBtn_clicked()
{
    showTab(CommunityTab);
}

void PersonalCenterPage::on_drawingUpdateTabBtn_clicked()
{
    showTab(DrawingUpdateTab);
}

void PersonalCenterPage::on_softwareUpdateTabBtn_clicked()
{
    showTab(SoftwareUpdateTab);
}

void PersonalCenterPage::on_factoryCodeTabBtn_clicked()
{
    showTab(FactoryCodeTab);
}

void PersonalCenterPage::on_fix1110TabBtn_clicked()
{
    showTab(Fix1110Tab);
}

void PersonalCenterPage::on_feedbackTabBtn_clicked()
{
    showTab(FeedbackTab);
}

void PersonalCenterPage::on_tslBatteryBtn_clicked()
{
    showTab(BatteryTab);
}

void PersonalCenterPage::on_deviceUpdateBtn_clicked()
{
    showTab(DeviceUpdateTab);
}

void PersonalCenterPage::showEvent(QShowEvent *event)
{
    if (m_firstShow) {
        fitScheduleColumns();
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
        showSoftwareUpdateDataCar(oldNotes);
    else
        showSoftwareUpdateDataDrawing(oldNotes);
}

// The vehicle edition has no older notes.
void PersonalCenterPage::showSoftwareUpdateDataCar(const QStringList &)
{
    ReleaseNotes::writeVehicleEdition(m_softwareNotes);
}

void PersonalCenterPage::showSoftwareUpdateDataDrawing(const QStringList &oldNotes)
{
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
    bool answered = false;
    {
        CKolServer server;
        ok = server.onlyLoginAccount(stored.account, stored.password, g_platformName, message);
        answered = server.loginAnswered();
    }
    if (ok) {
        successLoginRefresh();
        return;
    }
    showLoggedOut();
    loadCommunityHomePageNonLogin();
    MsgBox::warning(answered ? tr("自动登录没有成功：%1\n请点击“登录账号”重新登录。").arg(message)
                             : tr("无法连接服务器，自动登录没有成功（%"
                                  "1）。\n请检查网络，或在个人中心选择其他服务器，然后点击“登录账号”重新登录。")
                                   .arg(message));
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
        fetchUpdater();
        return;
    }
    showLoggedIn();
}

void PersonalCenterPage::fetchUpdater()
{
    m_loginButton->setEnabled(false);
    m_loginButton->setText(tr("下载更新中..."));
    const ProgramUpdate::Updater updater = ProgramUpdate::announcedUpdater();
    PackageArrivals::instance().fetch(
        QFileInfo(updater.path).fileName(), [updater] { return ProgramUpdate::fetchUpdater(updater); }, this,
        [this](bool fetched) { updaterFetched(fetched); });
}

void PersonalCenterPage::updaterFetched(bool fetched)
{
    if (fetched && ProgramUpdate::startUpdater()) {
        emit exitRequested(0);
        return;
    }
    const QString what
        = fetched ? tr("服务器上有新版本程序，但更新程序无法启动。") : tr("服务器上有新版本程序，但无法下载更新程序。");
    if (MsgBox::question(what + QLatin1Char('\n') + tr("点“确定”再试一次，点“取消”继续使用当前版本。")) == 1) {
        fetchUpdater();
        return;
    }
    // The user goes on with this version: nothing is under way that the relay would have to wait for.
    g_upgradePending = false;
    showLoggedIn();
}

void PersonalCenterPage::showLoggedIn()
{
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
    const int language = CKolFunction::loginInfo.language;
    QList<UpdateLogEntry> entries;
    if (CKolFileRW::uncompressPcbUpdateLog(language, entries)) {
        showDrawingUpdateData(entries);
    } else {
        // The notes were not at hand: they are read once they have arrived.
        const QString notes = CKolFileRW::updateLogFileName(language);
        if (PackageArrivals::instance().awaited(notes)) {
            auto *waiting = new QObject(this);
            connect(&PackageArrivals::instance(), &PackageArrivals::arrived, waiting,
                [this, waiting, notes, language](const QString &fileName) {
                    if (fileName != notes)
                        return;
                    delete waiting;
                    QList<UpdateLogEntry> arrived;
                    if (CKolFileRW::uncompressPcbUpdateLog(language, arrived))
                        showDrawingUpdateData(arrived);
                });
        }
    }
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
    fitScheduleColumns();
    m_schedule->scrollToTop();
}

// The columns take the width of their contents, except the last, which fills the rest of the table. The table is
// never narrower than all of them: a narrow window scrolls the page sideways rather than cutting the last column's
// texts.
void PersonalCenterPage::fitScheduleColumns()
{
    const int last = m_schedule->columnCount() - 1;
    if (last < 0)
        return;
    int least = 2 * m_schedule->frameWidth() + m_schedule->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < last; ++column) {
        m_schedule->resizeColumnToContents(column);
        least += m_schedule->columnWidth(column);
    }
    const QHeaderView *header = m_schedule->horizontalHeader();
    // The width the column's texts ask for (the table keeps its own override of it protected).
    const QAbstractItemView *view = m_schedule;
    least += std::max(view->sizeHintForColumn(last), header->isHidden() ? 0 : header->sectionSizeHint(last));
    m_schedule->setMinimumWidth(least);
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
