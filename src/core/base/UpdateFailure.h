#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// When an update fails, the updater starts the old main program again with a second argument that says why,
// and the program tells the user; the first argument keeps its meaning.
namespace UpdateFailure {

QString argument(const QString &reason);
// The reason among a program's arguments (its own path first), when one is there.
std::optional<QString> reason(const QStringList &arguments);

} // namespace UpdateFailure
