#include "duru/DuruMain.h"

#include "duru/board/Screen.h"

#include "core/base/DuruCommand.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QTranslator>

namespace {

// 1 keeps the texts in Simplified Chinese, in which they are written; 3 is Traditional Chinese, anything else
// English, which also stands in for a Traditional Chinese file that does not load.
void installTranslation(QTranslator &translator, int curLan)
{
    if (curLan == 1)
        return;
    if (curLan == 3 && translator.load(QStringLiteral(":/i18n_zh_TW.qm"))) {
        QCoreApplication::installTranslator(&translator);
        return;
    }
    if (translator.load(QStringLiteral(":/i18n_en.qm")))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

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
    QTranslator translator;
    installTranslation(translator, command.curLan);
    Screen screen(command.mode(), command.curLan, command.picFilePath);
    return app.exec();
}
