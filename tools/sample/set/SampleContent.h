#pragma once

#include "core/Edition.h"
#include "datafiles/BusData.h"
#include "datafiles/CatalogueFiles.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PartSpecs.h"
#include "datafiles/ReferenceData.h"
#include "datafiles/ReferencePackages.h"
#include "sample/set/BoardGenerator.h"
#include "sample/writers/FileWriters.h"
#include "sample/writers/PackageWriters.h"

#include <QList>
#include <QMap>
#include <QString>

#include <vector>

// What the sample data says: brands, models, their drawings and the repair knowledge around them.
namespace SampleContent {

struct Model
{
    QString nameKey; // the model node's name key: the base of its schematic, signal chain and locating file
    QString englishName;
    QString chineseName;
    QString boardKey; // the board drawing's name key: the base of its board file
    QString layoutKey; // phone edition: the layout drawing
    QString pictureKey; // phone edition: the picture board
    QString wiringKey; // vehicle edition: the wiring diagram, whose 3D model is named after the model
    QString boardCode;
    bool first = false; // the first model gets the full-size board
};

struct Catalogue
{
    QList<LanInfo> categories;
    std::vector<DrawingInfo> nodes;
    QList<Model> models;
};

Catalogue phoneCatalogue();
Catalogue vehicleCatalogue();

struct Manual
{
    QString fileName; // the help entry's display name
    QString title;
    QStringList sections;
};

struct HelpCatalogue
{
    QList<LanInfo> categories;
    std::vector<DrawingInfo> nodes;
    QList<Manual> manuals;
};

HelpCatalogue helpCatalogue();

// The model part of a board drawing's name key, which names its photo and reference values.
QString modelOfBoard(const QString &boardKey);

// The model's signal lines, their classes and a charging circuit of measuring nodes.
SampleWriters::SignalChainData signalChain(const QString &model);

struct ReferenceData
{
    QList<PinReferenceRecord> pins;
    QList<AnnotationRecord> nets;
    QList<AnnotationRecord> parts;
};
ReferenceData referenceData(const SampleBoard::Board &board);

QStringList layoutSections(const SampleBoard::Board &board);
QList<SampleWriters::ModelMesh> harnessModel();

QList<MotherboardCode> motherboardCodes(const QList<Model> &models);
QList<CKolBusData> busData(const QList<Model> &models);
QList<FENNIKData> testerData(const QList<Model> &models);
QList<FaultTicket> faultTickets();
QStringList wordLibrarySeries();
QList<BreakDownCode> faultCodes();
QByteArray storageChipTable();
QByteArray modelPartTable();

struct PartSpecs
{
    QStringList texts;
    QList<PartSpecInfo> records;
};
// The parts of every board, by model name key.
PartSpecs partSpecs(const QMap<QString, QList<SampleBoard::Part>> &parts, int deviceType);
QList<PinValueRecord> pinValues(const QMap<QString, QList<SampleBoard::Part>> &parts);

QString updateLog(QLatin1String language);
QStringList softwareNotes();
QList<QStringList> schedule();
QByteArray panicReport();
QList<double> bootCurve();

} // namespace SampleContent
