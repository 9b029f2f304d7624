#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Every name that comes from outside (a catalogue, a server record, a listing) becomes a path
// through these helpers. A plain name has no separator, no drive, is not "." or "..", and holds
// no control character; parentheses, "@", dots inside the name and Chinese text are fine.
bool isPlainFileName(QStringView name);

// folder + "/" + name for a plain name.
std::optional<QString> safeChildPath(const QString &folder, QStringView name);

// The drawing data folder, "kolf" beside the programs.
QString dataFolder();

// A file of the drawing data folder.
std::optional<QString> dataFilePath(QStringView name);
