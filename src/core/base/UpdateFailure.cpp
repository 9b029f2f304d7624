#include "core/base/UpdateFailure.h"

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

} // namespace UpdateFailure
