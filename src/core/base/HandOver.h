#pragma once

#include <QString>

#include <optional>

// A secret that one of the programs hands to another that it starts (the session for the updater) never stands
// in the argument, which every user of the machine can read in the process list: it travels in a file of the
// user's runtime folder that only the user may read. The argument names the file; the program that reads it
// deletes it.
namespace HandOver {

// Writes the text into a new file of the runtime folder; the file's path, or nothing when none could be written.
std::optional<QString> write(const QString &text);

// What an argument carries: the text of the hand-over file it names, which is then deleted, or the argument
// itself when it names none.
QString read(const QString &argument);

} // namespace HandOver
