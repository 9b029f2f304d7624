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

#include <QJsonObject>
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
    QString brandKey; // the name key of the brand node above the model
    // Phone edition: the name by which the device table, the fault codes and the storage-chip table know the
    // phone; empty for a car.
    QString deviceName;
    int storageChip = -1; // the phone's place in the storage-chip table; -1 none
    bool lightning = false; // the charge port: a Lightning port, else USB-C
    bool first = false; // the first model gets the full-size board
};

// A text document of the catalogue: those of the flash-data section (one per brand folder and one per phone
// model) and of the repair zone (its overview and its references).
struct TextDocument
{
    QString nameKey;
    QString title;
    QStringList sections;
};

struct Catalogue
{
    QList<LanInfo> categories;
    std::vector<DrawingInfo> nodes;
    QList<Model> models;
    QList<TextDocument> documents;
};

// The phone that the simulated phone tool plays, by the name under which the device table knows its board code,
// so that the sample's fault codes cover its panics.
struct SimulatedPhoneModel
{
    static constexpr const char *DeviceName = "iPhone XS";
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

// The model's signal lines, their classes, a charging circuit of measuring nodes named as the charge-port tester
// names its pins, and the ISP test points, on nets and parts that the board has.
SampleWriters::SignalChainData signalChain(const Model &model, const SampleBoard::Board &board);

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
QStringList wordLibrarySeries(const QList<Model> &models);
QList<BreakDownCode> faultCodes(const QList<Model> &models);
QByteArray storageChipTable(const QList<Model> &models);
QByteArray modelPartTable(const QList<Model> &models);
// The file names of the charge-chip image library, as its page lists them.
QStringList chipLibraryFiles();
// The instrument firmware files that the programs keep current, with the version each sample file carries: the
// one the simulated instruments run, or a step newer.
QList<std::pair<QString, QString>> firmwareFiles(bool newer = false);

struct PartSpecs
{
    QStringList texts;
    QList<PartSpecInfo> records;
};
// The size of the model's board; the first model's board has the size asked for, the others are smaller.
SampleBoard::Size boardSize(const Model &model, int firstBoardParts);
// The size of the first board when nothing else is asked for.
constexpr int DefaultFirstBoardParts = 800;
// The specifications of the parts of every board, by model name key, as the local part data and the part-query
// service both hold them.
PartSpecs partSpecs(const QMap<QString, QList<SampleBoard::Part>> &parts, int deviceType);
QList<PinValueRecord> pinValues(const QMap<QString, QList<SampleBoard::Part>> &parts);

// What the stand-in services serve beside the data folder's files, for the phones and cars of the catalogues:
// the manuals' folders, the flash-data records of each phone, the official part specifications of every board
// (the first one of the given size), an official boot-current curve of each model, the forum's cases and
// questions of each model and answered problem reports of other users.
QJsonObject standinFixture(int firstBoardParts = DefaultFirstBoardParts);
// The pictures of an answered problem report of the fixture, as the accounts host serves them; the sample set
// writes them below its data folder for the stand-in's content.
// A station's firmware as the instrument services offer it and the data folder holds it.
struct StationFirmware
{
    QString model; // the serial number's part that names the station
    QString binName;
    QString version;
    QString descriptionCn;
    QString descriptionEn;
    QString fileName() const { return binName.chopped(4) + u'_' + version + QStringLiteral(".bin"); }
};
QList<StationFirmware> stationFirmware();
constexpr int FirstFeedbackId = 9001;
constexpr int FeedbackReports = 3;
QStringList feedbackPictures(int reportId);
// The genuine codes of the authenticity query.
QStringList authenticityCodes();
// The answer that every AI service streams: a heading, a table, a block of code, and parts and nets of the
// sample boards.
QString aiAnswer();

// The drawing-update notes of the catalogue's edition, in the language ("CN", "EN" or "TR").
QString updateLog(QLatin1String language, const Catalogue &catalogue);
QStringList softwareNotes();
QList<QStringList> schedule();
QByteArray panicReport();
QList<double> bootCurve();
// The file name of the boot-current recording, without its extension; the stand-in offers it as each model's
// official curve.
QString bootCurveName();

} // namespace SampleContent
