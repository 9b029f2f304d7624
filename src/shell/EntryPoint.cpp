#include "shell/EntryPoint.h"

#include "account/PersonalCenterPage.h"
#include "core/AppIdentity.h"
#include "core/InterfaceLanguages.h"
#include "core/SystemUtilities.h"
#include "core/base/Log.h"
#include "core/base/UpdateFailure.h"
#include "platform/QtTranslations.h"
#include "platform/SingleInstance.h"
#include "platform/SystemMemory.h"
#include "shell/MainWidget.h"
#include "widgets/SplashScreen.h"
#include "widgets/Theme.h"
#include "widgets/dialogs/FileDialogSize.h"
#include "widgets/dialogs/MsgBox.h"

#include <QApplication>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QStyleFactory>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <memory>

namespace {

// How far start-up came, in the log.
void step(int number)
{
    const FunctionTrace trace(QStringLiteral("main**%1**").arg(number, 2, 10, QLatin1Char('0')));
}

} // namespace

int runProgram(int argc, char **argv, const QString &applicationName)
{
#ifdef Q_OS_UNIX
    // Log lines go to the error channel. A restarted copy inherits the old copy's, and whoever read it may stop
    // when the old copy ends: a write there must fail quietly, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    qputenv("QSG_RHI_BACKEND", "opengl");
    CKolFunction::returnLargeBlocksToSystem();
    QThread::currentThread()->setObjectName(QStringLiteral("MainThread"));
    g_udpSender = new UdpSender;
    step(1);
    CKolFunction::ManualStartFlag = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    step(2);
    QCoreApplication::setOrganizationName(QStringLiteral("KOLV"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("klv.invalid"));
    QCoreApplication::setApplicationName(applicationName);
    g_appName = applicationName;
    step(3);
    QApplication app(argc, argv);
    step(4);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    useReadableSelection();
    useReadablePlaceholders();
    step(5);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    openFileDialogsWide();
    const int language = InterfaceLanguages::checked(QSettings().value(QStringLiteral("lanNo"), 1).toInt());
    step(6);
    Platform::QtTranslator qtTranslation;
    if (Platform::loadQtTranslation(qtTranslation, QLocale(InterfaceLanguages::localeCode(language))))
        QCoreApplication::installTranslator(&qtTranslation);
    QTranslator programTranslation;
    const QString translation = InterfaceLanguages::translationName(language);
    if (!translation.isEmpty()
        && programTranslation.load(QStringLiteral(":/translation/KLV_Drawing_%1.qm").arg(translation)))
        QCoreApplication::installTranslator(&programTranslation);
    step(7);
    auto instance = std::make_unique<Platform::SingleInstance>(QCoreApplication::applicationName());
    step(8);
    // A start with a marker (after an update or a restart) may overlap the copy that is ending.
    if (argc == 1 && !instance->tryAcquire()) {
        MsgBox::information(QCoreApplication::translate("main", "程序正在运行，请勿重复打开"));
        return 0;
    }
    step(9);
    step(10);
    CKolFunction::initPlatformName();
    auto window = std::make_unique<MainWidget>();
    window->showMaximized();
    if (g_splashScreen)
        g_splashScreen->close();
    // A failed update started this copy again and says why.
    if (const std::optional<QString> failure = UpdateFailure::reason(QCoreApplication::arguments())) {
        QTimer::singleShot(0, window.get(), [failure] {
            MsgBox::warning(QCoreApplication::translate("main", "升级失败，已打开原来的版本：%1")
                                .arg(UpdateFailure::shownReason(*failure)));
        });
    }
    if (argc > 1)
        instance->tryAcquire();
    int exitCode = QApplication::exec();
    // The window's views stop their own work on the thread pool as they go. The rest (the data-file update
    // after a login) ends its waits as the program ends; the pool is joined while the application object still
    // delivers events, which it no longer does once it is being destroyed.
    window.reset();
    QThreadPool::globalInstance()->waitForDone();
    if (exitCode == PersonalCenterPage::RestartExitCode) {
        // The settings are written and the key is free before the new copy starts.
        instance.reset();
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {QStringLiteral("R")}, QString());
        exitCode = 0;
    }
    return exitCode;
}
