#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reference tables built into the program, filled once at start and fixed afterwards. Readers
// search them in a fixed direction, so the order of the rows decides which match counts.

// A text of an iOS panic or crash line, and the parts to check first.
struct PanicDiagnosis
{
    QString panicText;
    QString partZh;
    QString partEn;
};

struct AppleDeviceEntry
{
    QString productType;
    QString boardCode;
    QString modelName;
};

// The catalogue node of the drawing of a device model.
struct ModelNodeEntry
{
    QString nodeCode;
    QString modelName;
};

struct ReferenceImageEntry
{
    QString title;
    QString image;
    bool flag = false;
};

struct CircuitCategory
{
    QString nameZh;
    QString nameEn;
    QString code;
};

// The crash-analysis page takes the first row whose text occurs in a crash line.
extern QList<PanicDiagnosis> g_panicDiagnoses;
// Looked up by product type or board code; of several matching rows the last counts.
extern QList<AppleDeviceEntry> g_appleDeviceTable;
// Searched from the last row to the first for a model name.
extern QList<ModelNodeEntry> g_modelNodeTable;
extern QList<ReferenceImageEntry> g_currentReferenceImages;
extern QList<CircuitCategory> g_circuitCategories;

// The charge-port test signals: position i of each list names the same signal.
extern QStringList g_chargePortSignalNamesZh;
extern QStringList g_chargePortSignalNamesEn;
extern QStringList g_chargePortPinNames;
extern QStringList g_chargePortPinNamesS;

namespace CKolFunction {

// The three reference waveforms of the interface language.
void fillReferenceImages(int language);
// The panic, device, model-node, circuit-category and charge-port tables, in that order.
void fillReferenceTables();

bool compareBySecondText(const ModelNodeEntry &a, const ModelNodeEntry &b);
bool compareByThirdText(const CircuitCategory &a, const CircuitCategory &b);

// The charge-chip image library: the files for iPads and those for MacBooks, which the charge detection page
// offers and fetches by name.
const QStringList &chargeChipFilesOfIPads();
const QStringList &chargeChipFilesOfMacBooks();

} // namespace CKolFunction
