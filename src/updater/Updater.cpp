#include "updater/Updater.h"

#include "updater/MainWindow.h"
#include "updater/UpdaterLog.h"

#include "core/base/HandOver.h"
#include "core/base/Log.h"
#include "platform/AppFolder.h"

#include <QApplication>

int updaterMain(int argc, char **argv)
{
    g_udpSender = new UdpSender;
    Updater::logStartUp(argc >= 2 ? std::optional(HandOver::read(QString::fromLocal8Bit(argv[1]))) : std::nullopt);

    QApplication app(argc, argv);
    QList<Updater::UpdateFile> files = Updater::downloadList(Platform::applicationFolder());
    Updater::MainWindow window(&files, nullptr, Updater::timingsFrom(qEnvironmentVariable(Updater::TimingsVariable)));
    window.setStartArgument(QStringLiteral("V3version"));
    QObject::connect(&window, &Updater::MainWindow::passFinished, &app, [] { QCoreApplication::exit(0); });
    window.show();
    return app.exec();
}
