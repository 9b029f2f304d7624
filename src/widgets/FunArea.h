#pragma once

#include <QPixmap>
#include <QString>

// The function buttons of a drawing's function area and the pages behind them share one numbering; the
// customisation button (18) has no page, so there are FunAreaButtonCount pages. The stored button choice
// "funAreaBtnGroupState" is indexed alike.
enum FunAreaIndex : int {
    FunSchematic = 0,
    FunResistanceAnalysis = 1,
    FunDigitalDetection = 2,
    FunCrashAnalysis = 3,
    FunFaultLocation = 4,
    FunPartSearch = 5,
    FunHardDiskSearch = 6,
    FunBootUpDetection = 7,
    FunSignalDetection = 8,
    FunChipDetection = 9,
    FunMicroscope = 10,
    FunFullWordBank = 11,
    FunChargeDetection = 12,
    FunPartMirroring = 13,
    FunRepairCommunity = 14,
    FunAIQuestions = 15,
    FunFunctionAnnotations = 16,
    FunWiringHarness3D = 17,
    FunCustomisation = 18,
};

struct FunAreaEntry
{
    const char *buttonName; // object name of the button, written into DrawingInfo::currentFunctionBtn
    const char *caption; // translated in the context "FunAreaPage"
    const char *icon; // picture path whose %1 is the theme suffix, or "_checked" for the chosen look
    const char *pageObjectName; // null for the customisation button
    const char *pageName; // what g_currentFunAreaPageName takes when the button is clicked
};

// The entry of index 0..18, or null.
const FunAreaEntry *funAreaEntry(int index);

// The icon of a function button, chosen or plain in the current theme; empty outside 0..18.
QString funAreaIcon(int index, bool checked);

// A picture of the function column, read once: every drawing tab's column shows the same ones.
QPixmap funAreaPicture(const QString &path);

// What every page of a function area offers its host. Pages are widgets that the host builds with only a
// parent; the host then binds each page once and tells it whenever its button is clicked.
class FunctionPage
{
public:
    virtual ~FunctionPage() = default;

    // Binds the page to its drawing (-1: a manual's tab, which has none), once, right after it is built.
    virtual void setIndex(int drawingIndex) { static_cast<void>(drawingIndex); }

    // The page's button was clicked, after the host made the page current.
    virtual void showHandle(bool checked) { static_cast<void>(checked); }
};
