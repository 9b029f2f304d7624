#pragma once

#include <QList>
#include <QString>

namespace Duru {
class Label;
}

// One group of pinned images. Its folder inside "history" holds the images of its pins and its group file.
struct LabelGroup
{
    QString folderId; // the folder's name
    QString groupName; // shown in the menus
    QList<Duru::Label *> labels; // in the order they joined; the pins are windows of the capture board
};
