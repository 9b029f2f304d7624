#pragma once

#include <QString>

// Whether an instrument model has a live page that mirrors its screen: the model text names one of
// the stations that have such a page and, when asked, its version reaches that page's first version.
bool isTransferPageSupported(const QString &model, const QString &version, bool checkVersion);
