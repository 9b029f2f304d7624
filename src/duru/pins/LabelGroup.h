#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace Duru {
class Label;
}

// One group of pinned images. Its folder inside "history" holds the images of its pins and its group file.
struct LabelGroup
{
    QString folderId; // the folder's name
    QString groupName; // shown in the menus
    QList<Duru::Label *> labels; // in the order they joined; the pins are windows of the capture board
    // The stored states of pins whose image could not be read: written back after the others until the user
    // clears or deletes the group, so that nothing goes that the user did not remove.
    QList<QVariant> unreadable;

    // The name of the group that Duru makes itself, kept in the source language whatever the language of the
    // session that made it, and shown in the session's language.
    static QString defaultName() { return QStringLiteral("默认"); }
    QString shownName() const;
};
