#pragma once

#include "datafiles/UpdateLog.h"

#include <QColor>
#include <QList>
#include <QWidget>

class CommunityPage;
class ConfigFileDownloadObj;
class LanCombox;
class PushButton;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTextEdit;
class QThread;
class RewardFeedbackPage;
class ServerSelComboBox;

// The account home, the main window's first tab: it logs the remembered user in at start, opens the account
// dialogs, shows the account and its user name, takes the interface language and the server region, and
// hosts the forum, the update notes, the feedback list and, in the vehicle edition, the battery tool and the
// instrument update page. After every successful log-in it either hands over to the updater or shows the
// account and starts the data-file refresh.
class PersonalCenterPage : public QWidget
{
    Q_OBJECT

public:
    // Pages of tabPagesStackedWidget.
    enum Page : int {
        CommunityTab = 0,
        DrawingUpdateTab = 1,
        SoftwareUpdateTab = 2,
        FactoryCodeTab = 3,
        Fix1110Tab = 4,
        FeedbackTab = 5,
        BatteryTab = 6,
        DeviceUpdateTab = 7,
    };
    // The exit code after which the entry point starts the program again.
    static constexpr int RestartExitCode = 773;

    explicit PersonalCenterPage(QWidget *parent = nullptr);
    ~PersonalCenterPage() override;

    // The vehicle edition's instrument update page: the shell hands over the station window, once; the tab scrolls it.
    void setInstrumentPage(QWidget *page);

    void autoLogin();
    void successLoginRefresh();
    void loadCommunityHomePage();
    void loadCommunityHomePageNonLogin();
    void showDrawingUpdateData(const QList<UpdateLogEntry> &entries);

    // The page's own rules for the current theme.
    static QString themeStyleSheet();
    // The captions of the tabs not chosen: a grey that reads on the page of the current theme.
    static QColor tabCaptionColor();

signals:
    // Start-up progress 0..100 for the splash window: 100 when the program is about to hand over to the
    // updater.
    void splashProgress(int value);
    // The program is to end with this exit code: 0 after the updater started, RestartExitCode for a restart
    // in another interface language.
    void exitRequested(int exitCode);

public slots:
    void ConfigFileDownloadObjExecuteFinishSlot();
    void on_gotoLoginBtn_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_communityTabBtn_clicked();
    void on_drawingUpdateTabBtn_clicked();
    void on_softwareUpdateTabBtn_clicked();
    void on_factoryCodeTabBtn_clicked();
    void on_fix1110TabBtn_clicked();
    void on_feedbackTabBtn_clicked();
    void on_registerBtn_clicked();
    void on_modifyPasswordBtn_clicked();
    void on_antiCounterBtn_clicked();
    void on_techSupportBtn_clicked();
    void on_changeNameBtn_clicked();
    void on_serverSelectComboBox_currentIndexChanged(int index);
    void on_tslBatteryBtn_clicked();
    void on_deviceUpdateBtn_clicked();
    void on_lanComboBox_currentIndexChanged(int index);

private:
    void buildForm();
    QWidget *buildTopRow();
    QWidget *buildTabBar();
    void buildPages();
    void showTab(int page);
    void showSoftwareUpdateData();
    void showSoftwareUpdateDataCar(const QStringList &oldNotes);
    void showSoftwareUpdateDataDrawing(const QStringList &oldNotes);
    void showSchedule();
    void fitScheduleColumns();
    // The updater comes in the background and starts once here; while either fails the user may try again or go
    // on with this version.
    void fetchUpdater();
    void updaterFetched(bool fetched);
    // The account shown and what follows a log-in that does not end the program.
    void showLoggedIn();
    void startRelay();
    void showLoggedOut();

    PushButton *m_loginButton = nullptr;
    LanCombox *m_languages = nullptr;
    ServerSelComboBox *m_servers = nullptr;
    QLabel *m_accountValue = nullptr;
    QLabel *m_nameValue = nullptr;
    QPushButton *m_changeName = nullptr;
    QStackedWidget *m_pages = nullptr;
    CommunityPage *m_community = nullptr;
    RewardFeedbackPage *m_feedback = nullptr;
    QTextEdit *m_drawingNotes = nullptr;
    QTableWidget *m_schedule = nullptr;
    QTextEdit *m_softwareNotes = nullptr;
    QWidget *m_deviceUpdatePage = nullptr;
    ConfigFileDownloadObj *m_relay = nullptr;
    QThread *m_relayThread = nullptr;
    bool m_firstShow = true;
};
