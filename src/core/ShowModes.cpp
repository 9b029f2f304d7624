#include "core/ShowModes.h"

#include "core/SystemUtilities.h"
#include "core/WindowState.h"

QPointer<QWidget> g_currentFunAreaPage;

namespace CKolFunction {

void nextFunAreaShowMode(ShowModeRequest request, int &mode, int &lastMode)
{
    switch (request) {
    case ShowModeRequest::SpaceKey:
        if (mode == 0 || mode == 2) {
            mode = 1;
        } else if (mode == 1) {
            mode = lastMode == 0 ? 2 : 0;
            lastMode = mode;
        }
        break;
    case ShowModeRequest::HideButton:
    case ShowModeRequest::BoardFull:
        if (mode == 0) {
            mode = 1;
        } else if (mode == 1 || mode == 2) {
            mode = 0;
            lastMode = 0;
        }
        break;
    case ShowModeRequest::FunctionChosen:
        mode = 1;
        break;
    case ShowModeRequest::FunctionDismissed:
        mode = 0;
        lastMode = 0;
        break;
    case ShowModeRequest::FunctionFull:
        if (mode == 0 || mode == 1) {
            mode = 2;
            lastMode = 2;
        } else if (mode == 2) {
            mode = 1;
        }
        break;
    }
}

void changeFunAreaShowMode(ShowModeRequest request)
{
    nextFunAreaShowMode(request, g_funAreaShowMode, g_funAreaLastShowMode);
    applyFunAreaShowMode();
    if (g_currentFunAreaPage)
        QMetaObject::invokeMethod(g_currentFunAreaPage, "refreshFunAreaShowState");
}

} // namespace CKolFunction
