#include "core/base/DuruCommand.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QLatin1StringView ActionKey("actionCmd");
const QLatin1StringView LanguageKey("curLan");
const QLatin1StringView PictureKey("picFilePath");
const QLatin1StringView PaintingAction("painting");
const QLatin1StringView ScreenshotAction("screenshot");

} // namespace

DuruCommand DuruCommand::painting(int curLan)
{
    return {PaintingAction, curLan, {}};
}

DuruCommand DuruCommand::screenshot(int curLan, const QString &picFilePath)
{
    return {ScreenshotAction, curLan, picFilePath};
}

int duruExitCode(int processExitCode)
{
    return processExitCode == 255 ? DuruRefused : processExitCode;
}

int DuruCommand::languageFor(int languageNumber)
{
    switch (languageNumber) {
    case 1:
        return 1;
    case 2:
        return 3;
    default:
        return 2;
    }
}

DuruCommand::Mode DuruCommand::mode() const
{
    if (actionCmd == PaintingAction)
        return Painting;
    if (actionCmd == ScreenshotAction)
        return Screenshot;
    return NoMode;
}

QString DuruCommand::encode() const
{
    QJsonObject object {{ActionKey, actionCmd}, {LanguageKey, curLan}};
    if (mode() == Screenshot)
        object.insert(PictureKey, picFilePath);
    return QString::fromLatin1(QJsonDocument(object).toJson(QJsonDocument::Indented).toBase64());
}

DuruCommand DuruCommand::decode(const QString &argument)
{
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromBase64(argument.toLatin1())).object();
    DuruCommand command;
    command.actionCmd = object.value(ActionKey).toString();
    command.curLan = object.value(LanguageKey).toInt(0);
    if (command.mode() == Screenshot)
        command.picFilePath = object.value(PictureKey).toString();
    return command;
}

QString DuruCommand::defaultArgument()
{
    return QStringLiteral("ewoiYWN0aW9uQ21kIjogInBhaW50aW5nIiwKImN1ckxhbiI6IDEKfQ==");
}
