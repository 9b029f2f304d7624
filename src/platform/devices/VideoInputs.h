#pragma once

#include <QList>
#include <QString>

// The video-input devices (cameras) of the machine, with the names they give themselves.
namespace Platform::Video {

struct Input
{
    QString friendlyName;
    QString path; // the device node
};

QList<Input> list();

} // namespace Platform::Video
