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
};
