#include "instruments/link/LivePages.h"

namespace {

struct LivePageModel
{
    const char *word; // contained in the model's USB name
    const char *firstVersion; // compared as text; empty: every version
};

// The hot-air stations share one page; the power-supply station has its own.
constexpr LivePageModel LivePageModels[] = {
    {"BRISKEL", ""},
    {"CARDUN", ""},
    {"VELMOT", ""},
    {"TARVOSK", ""},
};

} // namespace

bool isTransferPageSupported(const QString &model, const QString &version, bool checkVersion)
{
    for (const LivePageModel &entry : LivePageModels) {
        if (!model.contains(QLatin1String(entry.word)))
            continue;
        return !checkVersion || version >= QLatin1String(entry.firstVersion);
    }
    return false;
}
