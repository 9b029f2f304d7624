#include "core/base/UpdateFailure.h"

#include <QCoreApplication>

namespace UpdateFailure {

namespace {

const QLatin1String Marker("updateFailed=");

} // namespace

QString argument(const QString &reason)
{
    return Marker + reason;
}

std::optional<QString> reason(const QStringList &arguments)
{
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(Marker))
            return arguments[i].mid(Marker.size());
    }
    return std::nullopt;
}

const char *const TooSmall = QT_TRANSLATE_NOOP("UpdateFailure", "文件太小，不是主程序");
const char *const TooLarge = QT_TRANSLATE_NOOP("UpdateFailure", "文件大于服务器给出的大小或程序文件的上限");
const char *const NotReplaced = QT_TRANSLATE_NOOP("UpdateFailure", "新文件未能替换旧文件");

QString shownReason(const QString &reason)
{
    QString shown = reason;
    for (const char *text : {TooSmall, TooLarge, NotReplaced})
        shown.replace(QString::fromUtf8(text), QCoreApplication::translate("UpdateFailure", text));
    return shown;
}

} // namespace UpdateFailure
