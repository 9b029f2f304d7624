#pragma once

#include <QList>
#include <QString>

// The devices that the function pages support, as each page registers them when it is built.
struct PageDevice
{
    QString pageClass;
    QString function;
    QString model;
    QString identity;

    bool operator==(const PageDevice &) const = default;
};

extern QList<PageDevice> g_pageDevices;

namespace CKolFunction {

// Adds the row unless the same row is there already, and logs it.
void registerPageDevice(
    const QString &pageClass, const QString &function, const QString &model, const QString &identity);

} // namespace CKolFunction
