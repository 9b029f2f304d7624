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

// The updater's own reasons. It speaks no language but Chinese; the program gives them in the interface
// language (shownReason). A network error's text stays as the network layer gave it.
extern const char *const TooSmall;
extern const char *const TooLarge;
extern const char *const NotReplaced;
QString shownReason(const QString &reason);

} // namespace UpdateFailure
