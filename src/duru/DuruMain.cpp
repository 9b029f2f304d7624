/*
 * Starts Duru with a gate at each stage. The argument is decoded before any application object
 * exists, so a refused command ends at once, and the single-instance lock is tried before
 * translations and the board are made. The board then lives until the event loop ends.
 */
#include "duru/DuruMain.h"

#include "duru/board/Screen.h"

#include "core/base/DuruCommand.h"
#include "platform/QtTranslations.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QTranslator>

void installTranslations(QTranslator &own, QTranslator &qt, int curLan)
{
    // Qt's own dialogs (saving a capture, the colour dialog, the questions) speak the same language.
    const QLocale locale(QLatin1String(curLan == 1 ? "zh_CN" : curLan == 3 ? "zh_TW" : "en_US"));
    if (Platform::loadQtTranslation(qt, locale))
        QCoreApplication::installTranslator(&qt);
    if (curLan == 1)
        return;
    if (curLan == 3 && own.load(QStringLiteral(":/i18n_zh_TW.qm"))) {
        QCoreApplication::installTranslator(&own);
        return;
    }
    if (own.load(QStringLiteral(":/i18n_en.qm")))
        QCoreApplication::installTranslator(&own);
}

int duruMain(int argc, char **argv)
{
    const QString argument = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : DuruCommand::defaultArgument();
    const DuruCommand command = DuruCommand::decode(argument);
    if (command.mode() == DuruCommand::NoMode)
        return DuruRefused;

    QApplication app(argc, argv);
    Platform::SingleInstance instance(QCoreApplication::applicationName() + command.actionCmd);
    if (!instance.tryAcquire())
        return DuruRefused;
    // Both translators are declared before the screen and so outlive it; installTranslator keeps
    // only a pointer and takes no ownership.
    QTranslator translator;
    Platform::QtTranslator qtTranslator;
    installTranslations(translator, qtTranslator, command.curLan);
    Screen screen(command.mode(), command.curLan, command.picFilePath);
    return app.exec();
}
