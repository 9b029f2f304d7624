/*
 * Builds a complete sample data folder and returns the names of the files it wrote. Data flows in
 * one direction: each requested edition writes its catalogue, documents and boards and leaves its
 * models and board parts behind, the shared tables are derived from those, and the version indexes
 * are made last from the list of written names. Results are collected along the way, so one error
 * message can name several failed files. While it runs, the process-wide application folder points
 * at the target, and the login user and local version list are swapped briefly for the local
 * index, so no other code should depend on these meanwhile.
 */
#include "sample/set/SampleSet.h"

#include "core/LoginInfo.h"
#include "core/TextUtils.h"
#include "core/base/DataPath.h"
#include "core/base/Deployment.h"
#include "datafiles/CurrentRecordings.h"
#include "datafiles/Documents.h"
#include "datafiles/VersionIndexes.h"
#include "platform/AppFolder.h"
#include "sample/set/BoardGenerator.h"
#include "sample/set/BoardPhoto.h"
#include "sample/set/SampleContent.h"
#include "sample/set/SchematicPdf.h"
#include "sample/set/WiringPdf.h"
#include "sample/writers/FileWriters.h"
#include "sample/writers/PackageWriters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

using namespace SampleWriters;

namespace {

// Meant for one run per object: the lists of names, models and parts only grow, so a second run
// would carry over the entries of the first.
class SetWriter
{
public:
    // The previous folder is saved in the initializer list, before the body switches to the new
    // one; the destructor needs that old value.
    explicit SetWriter(const SampleOptions &options)
        : m_options(options), m_previousFolder(Platform::applicationFolder())
    {
        // The readers' own writers (recordings, the local index) write into the data folder of the programs.
        Platform::setApplicationFolder(options.applicationFolder);
        // Assigned in the body rather than the initializer list, because dataFolder() must be
        // asked after the application folder has been switched.
        m_dir = QDir(dataFolder());
    }
    // Restoring in the destructor covers the early error returns of run() as well as its normal
    // end.
    ~SetWriter() { Platform::setApplicationFolder(m_previousFolder); }

    // Returns the written names, relative to the data folder, or an empty list with the reason in
    // error. The pointer is dereferenced without a test, so callers must pass a valid one; on
    // success it is left untouched. After a failed write, files already written stay on disk.
    QStringList run(QString *error)
    {
        // mkpath() also succeeds when the folder already exists, so a set can be written into an
        // existing folder.
        if (!QDir().mkpath(m_dir.path())) {
            *error = QStringLiteral("cannot create %1").arg(m_dir.path());
            return {};
        }
        // Editions come before shared(), which reads the models and parts they gather. With both
        // switched on, phone models precede vehicle models in m_models.
        if (m_options.phone)
            edition(SampleContent::phoneCatalogue(), false);
        if (m_options.vehicle)
            edition(SampleContent::vehicleCatalogue(), true);
        shared();
        // Must follow every step that adds to m_written, since a file added later would be missing
        // from both indexes.
        indexes();
        // Tested only after the indexes, so that a server index that could not be written is
        // reported too.
        if (!m_failed.isEmpty()) {
            *error = QStringLiteral("cannot write %1").arg(m_failed.join(QStringLiteral(", ")));
            return {};
        }
        return m_written;
    }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Files the name under written or failed and lets the run go on. The name must be the one the
    // file has on disk, because written names become index entries.
    void check(bool ok, const QString &name)
    {
        if (ok)
            m_written.append(name);
        else
            m_failed.append(name);
    }

    void edition(const SampleContent::Catalogue &catalogue, bool vehicle)
    {
        const QString name = vehicle ? QStringLiteral("car2MM4.jar") : QStringLiteral("lang2MM4.jar");
        check(writeCatalogue(path(name), catalogue.categories, catalogue.nodes, false), name);
        for (const SampleContent::Model &model : catalogue.models)
            drawings(model, vehicle);
        for (const SampleContent::TextDocument &document : catalogue.documents) {
            // writeDocument() takes folder, key and extension separately, so the file name is put
            // together again here for the record; the two must be kept in step.
            check(writeDocument(m_dir.path(), document.nameKey, QStringLiteral("jmpf"),
                      drawTextDocument(document.title, document.sections), DocumentContainer::PdfOrPng),
                document.nameKey + QStringLiteral(".jmpf"));
        }
        if (vehicle)
            manuals();
        // Kept for shared(), whose tables cover just the models of the editions that were
        // requested.
        m_models.append(catalogue.models);
    }

    // Everything drawn for a model comes from one generated board, so that part and net names
    // agree between its board file, schematic, signal chain, reference data and photos. Generating
    // a second board for one of these files would put that agreement at risk.
    void drawings(const SampleContent::Model &model, bool vehicle)
    {
        const SampleBoard::Board board
            = SampleBoard::generate(SampleContent::boardSize(model, m_options.boardParts), model.boardKey);
        // Keyed by the model's name key, which must therefore be unique across both editions:
        // inserting an existing key replaces the earlier parts.
        m_parts.insert(model.nameKey, board.parts);
        const QString boardFile = model.boardKey + QStringLiteral(".jmff");
        check(BoardFile::write(path(boardFile), board.file), boardFile);

        const Schematic schematic = drawSchematic(board, model.englishName + QStringLiteral(" 电路图 Schematic"));
        check(writeDocument(
                  m_dir.path(), model.nameKey, QStringLiteral("jmpf"), schematic.pdf, DocumentContainer::PdfOrPng),
            model.nameKey + QStringLiteral(".jmpf"));
        // The rectangles and sites come from the same drawSchematic() call as the PDF above.
        // Drawing the schematic differently for one of the two files would leave the positions
        // pointing at the wrong places.
        check(writeLocatingFile(path(model.nameKey + QStringLiteral(".jmst")), schematic.partRects, schematic.netRects,
                  schematic.sites, m_options.userId),
            model.nameKey + QStringLiteral(".jmst"));
        check(writeSignalChain(path(model.nameKey + QStringLiteral(".jmsg")), SampleContent::signalChain(model, board),
                  m_options.userId),
            model.nameKey + QStringLiteral(".jmsg"));
        // Reference values and photos are named by the model part of the board key, not by the
        // full key, so two boards that share that part would write to the same files.
        const QString boardModel = SampleContent::modelOfBoard(model.boardKey);
        const SampleContent::ReferenceData reference = SampleContent::referenceData(board);
        check(writeReferenceData(
                  path(boardModel + QStringLiteral(".xlsr")), true, reference.pins, reference.nets, reference.parts),
            boardModel + QStringLiteral(".xlsr"));
        const QByteArray photo = SampleBoard::photo(board, 1600);
        check(writeBoardPhoto(path(boardModel + QStringLiteral("Full.arj")), 1, photo),
            boardModel + QStringLiteral("Full.arj"));
        check(writeBoardPhoto(path(boardModel + QStringLiteral("Full@.arj")), 2, SampleBoard::photo(board, 900)),
            boardModel + QStringLiteral("Full@.arj"));
        if (!vehicle) {
            // Kept in a variable because the same PDF is written twice, under the layout's key and
            // under the picture board's key.
            const QByteArray layout = drawLayout(
                board, model.englishName + QStringLiteral(" 位置图 Layout"), SampleContent::layoutSections(board));
            check(writeDocument(
                      m_dir.path(), model.layoutKey, QStringLiteral("jmpf"), layout, DocumentContainer::PdfOrPng),
                model.layoutKey + QStringLiteral(".jmpf"));
            check(writeDocument(m_dir.path(), model.pictureKey, QStringLiteral("jmpp"), SampleBoard::photo(board, 1200),
                      DocumentContainer::Jpeg),
                model.pictureKey + QStringLiteral(".jmpp"));
            // A picture board opens only with its document beside the photo, as the catalogue's data check asks.
            check(writeDocument(
                      m_dir.path(), model.pictureKey, QStringLiteral("jmpf"), layout, DocumentContainer::PdfOrPng),
                model.pictureKey + QStringLiteral(".jmpf"));
        } else {
            // The 3D model takes the model's own name key, whereas the wiring diagram below has a
            // key of its own.
            check(writeModelFile(path(model.nameKey + QStringLiteral(".jm3d")), SampleContent::harnessModel()),
                model.nameKey + QStringLiteral(".jm3d"));
            check(writeDocument(m_dir.path(), model.wiringKey, QStringLiteral("jmpf"),
                      drawWiringDiagram(model.englishName + QStringLiteral(" 线束图 Wiring diagram")),
                      DocumentContainer::PdfOrPng),
                model.wiringKey + QStringLiteral(".jmpf"));
        }
    }

    // Runs with the vehicle edition only. Each manual's display name doubles as its file name, so
    // it must contain only characters that are valid in one.
    void manuals()
    {
        const SampleContent::HelpCatalogue help = SampleContent::helpCatalogue();
        check(writeCatalogue(path(QStringLiteral("carHelp2MM4.jar")), help.categories, help.nodes, true),
            QStringLiteral("carHelp2MM4.jar"));
        const QString passphrase = Deployment::text(Deployment::Keys::LayoutDocuments);
        for (const SampleContent::Manual &manual : help.manuals) {
            const QString name = manual.fileName + QStringLiteral(".pdfx");
            check(writeHelpDocument(path(name), drawTextDocument(manual.title, manual.sections), passphrase), name);
        }
    }

    // Runs whichever editions were requested. Tables built from m_models or m_parts cover the
    // requested editions, while the board-number pictures and update logs are written for both.
    void shared()
    {
        // The same user id goes into the locating files and signal chains of drawings() and into
        // the local index, so the whole set belongs to one user.
        const QString user = m_options.userId;
        // The catalogue's board-number help, by edition and language: the sticker of the edition's first board.
        const QString phoneCode = SampleContent::phoneCatalogue().models.first().boardCode;
        // Copied by value, because the catalogue is a temporary that is gone after this statement.
        // first() needs at least one model in the catalogue.
        const QString carCode = SampleContent::vehicleCatalogue().models.first().boardCode;
        const struct
        {
            const char *name;
            // A reference to one of the two local strings above, which therefore have to outlive
            // the table.
            const QString &number;
            const char *caption, *format;
        } helps[] = {{"mbcn.png", phoneCode, "主板编号印在主板的标签上", "PNG"},
            {"mben.png", phoneCode, "The board number is on the board's sticker", "PNG"},
            {"mbcn_car.jpg", carCode, "板号印在控制器主板的标签上", "JPG"},
            {"mben_car.jpg", carCode, "The board number is on the controller board's sticker", "JPG"}};
        for (const auto &help : helps) {
            const QString name = QLatin1String(help.name);
            // The captions are UTF-8 literals with Chinese text, hence fromUtf8(); the file names
            // are plain ASCII, for which QLatin1String is enough.
            check(writeFile(path(name),
                      SampleBoard::boardNumberHelp(help.number, QString::fromUtf8(help.caption), help.format)),
                name);
        }
        check(writeMotherboardCodes(path(QStringLiteral("MBC2MM4.jar")), SampleContent::motherboardCodes(m_models)),
            QStringLiteral("MBC2MM4.jar"));
        check(
            writeBusData(path(QStringLiteral("BUS2MM4.jar")), SampleContent::busData(m_models), QStringLiteral("bus")),
            QStringLiteral("BUS2MM4.jar"));
        check(writeTesterData(path(QStringLiteral("FENNIK2MM4.jar")), SampleContent::testerData(m_models)),
            QStringLiteral("FENNIK2MM4.jar"));
        check(writeFaultTickets(path(QStringLiteral("FaultTickets.jmsg")), SampleContent::faultTickets(),
                  SampleContent::wordLibrarySeries(m_models)),
            QStringLiteral("FaultTickets.jmsg"));
        check(writeFaultCodes(path(QStringLiteral("KOLBDC2MM4.jar")), SampleContent::faultCodes(m_models), user),
            QStringLiteral("KOLBDC2MM4.jar"));
        check(writeTextTable(path(QStringLiteral("hdmq2MM4.jar")), SampleContent::storageChipTable(m_models)),
            QStringLiteral("hdmq2MM4.jar"));
        check(writeTextTable(path(QStringLiteral("mp2MM4.jar")), SampleContent::modelPartTable(m_models)),
            QStringLiteral("mp2MM4.jar"));
        // One file per device type, numbered from zero: PSpecs0.jmps, PSpecs1.jmps and so on. Each
        // call gets the parts of all boards and the type to produce records for.
        for (int type = 0; type < PartDeviceTypeCount; ++type) {
            const SampleContent::PartSpecs specs = SampleContent::partSpecs(m_parts, type);
            const QString name = QStringLiteral("PSpecs%1.jmps").arg(type);
            check(writePartSpecs(path(name), type, specs.texts, specs.records, user), name);
        }
        for (const char *language : {"CN", "EN", "TR"}) {
            for (const bool vehicle : {false, true}) {
                // Three languages times two editions give six files; for CN these are kolPcbCN.log
                // and kolPcbCNcar.log.
                const QString name = QStringLiteral("kolPcb%1%2.log")
                                         .arg(QLatin1String(language), vehicle ? QStringLiteral("car") : QString());
                check(writeUpdateLog(path(name),
                          SampleContent::updateLog(QLatin1String(language),
                              vehicle ? SampleContent::vehicleCatalogue() : SampleContent::phoneCatalogue())),
                    name);
            }
        }
        check(writeSoftwareNotes(path(QStringLiteral("Chinese_SimplifiedSoft.log")), SampleContent::softwareNotes()),
            QStringLiteral("Chinese_SimplifiedSoft.log"));
        check(writeCsv(path(QStringLiteral("KOLVPCBschedule.csv")), SampleContent::schedule()),
            QStringLiteral("KOLVPCBschedule.csv"));
        check(writePinFile(path(QStringLiteral("pinRFile.json")), SampleContent::pinValues(m_parts)),
            QStringLiteral("pinRFile.json"));
        // fileName() cuts four characters off binName and puts the version before the extension: a
        // binName of abc.bin with version 1.2 is stored as abc_1.2.bin.
        for (const SampleContent::StationFirmware &station : SampleContent::stationFirmware())
            check(writeFirmwareImage(path(station.fileName()), station.version), station.fileName());
        // Called with its default argument, so the files carry the version that the simulated
        // instruments run, not the newer one.
        for (const auto &[name, version] : SampleContent::firmwareFiles())
            check(writeFirmwareImage(path(name), version), name);
        // The charge-chip images: a chip's contents, its name at the start.
        for (const QString &name : SampleContent::chipLibraryFiles()) {
            // Starts as 16384 bytes of 0xFF. The replacement below overwrites as many bytes as it
            // inserts, so the length stays the same: a 12-byte name fills bytes 0 to 11. The size
            // is counted on the UTF-8 bytes, not on characters.
            QByteArray image(16384, '\xFF');
            const QByteArray title = name.toUtf8();
            image.replace(0, title.size(), title);
            check(writeFile(path(name), image), name);
        }
        check(writeFile(path(QStringLiteral("panic-full-2024-05-06-070809.ips")), SampleContent::panicReport()),
            QStringLiteral("panic-full-2024-05-06-070809.ips"));
        recording();
        feedbackPictures();
    }

    // A boot-current recording, written by the reader's own writer so that it lands where the page looks.
    void recording()
    {
        CurrentAnalysisRecord record;
        record.fileName = SampleContent::bootCurveName();
        if (!CKolFileRW::writeCurrentDataFile(SampleContent::bootCurve(), record))
            return;
        // A recording consists of two files with the same base name, and both are listed so that
        // the indexes offer the pair.
        m_written << record.fileName + QStringLiteral(".kolavt") << record.fileName + QStringLiteral(".kolav");
        // Where the file host keeps the official curves, for a data folder that serves as the stand-in's content.
        const QString served = QStringLiteral("uploads/drawingCurrentData/");
        const QString name = record.fileName + QStringLiteral(".kolav");
        // Copied rather than moved, because the original is already listed and must stay in the
        // data folder. The copy itself is left out of m_written and so out of the indexes.
        if (QDir().mkpath(m_dir.filePath(served)))
            QFile::copy(path(name), path(served + name));
    }

    // The pictures of the answered problem reports of the stand-in's fixture, where the accounts host serves them
    // for a data folder that serves as its content. Not in the indexes: the program never downloads them as data.
    void feedbackPictures()
    {
        // The ids run from FirstFeedbackId for FeedbackReports reports, here 9001 to 9003.
        for (int id = SampleContent::FirstFeedbackId;
             id < SampleContent::FirstFeedbackId + SampleContent::FeedbackReports; ++id) {
            const QStringList files = SampleContent::feedbackPictures(id);
            for (qsizetype i = 0; i < files.size(); ++i) {
                // The hue differs by report and picture: report 9001 gets 200 for its first
                // picture and 320 for its second, and 9002 starts at 240. The remainder keeps it
                // within 0 to 359, the range fromHsv() accepts; the second picture of 9002 reaches
                // 360 and wraps to 0.
                QImage picture(640, 480, QImage::Format_RGB32);
                picture.fill(
                    QColor::fromHsv(int(40 * (id - SampleContent::FirstFeedbackId) + 120 * i + 200) % 360, 70, 235));
                QPainter painter(&picture);
                painter.setPen(Qt::black);
                painter.setFont(QFont(QStringLiteral("Sans"), 16));
                painter.drawText(picture.rect(), Qt::AlignCenter,
                    QStringLiteral("反馈图片 Feedback picture\n%1  %2 / %3").arg(id).arg(i + 1).arg(files.size()));
                // Drawing has to be finished before the image is saved below.
                painter.end();
                // Drops the first character to get a path below the data folder. A name that still
                // began with a slash would count as absolute, and QDir::filePath() would return it
                // unchanged.
                const QString relative = files[i].mid(1);
                // The folders are created first, since save() does not create them. Failures are
                // appended directly instead of through check(), which would also put successes
                // into m_written and thus into the indexes.
                if (!QDir().mkpath(QFileInfo(path(relative)).absolutePath()) || !picture.save(path(relative), "JPG"))
                    m_failed.append(relative);
            }
        }
    }

    // Every file written is offered by the server index, and the local index says it is current.
    void indexes()
    {
        // Filled before either index is written, so neither index lists itself or the other. Both
        // get the same entries with version 1, which is why the local files count as current.
        QList<FileVersionEntry> entries;
        for (const QString &name : std::as_const(m_written))
            entries.append({name, QStringLiteral("1")});
        check(writeServerVersionIndex(path(QStringLiteral("serverFile2MM4.kolvf")), entries),
            QStringLiteral("serverFile2MM4.kolvf"));
        // compressLocalFileVersion() takes no arguments, so the sample's user and entries are
        // handed over through the globals. The old values are put back right after the call,
        // before its result is looked at, so they return on failure as well.
        const QString user = CKolFunction::loginInfo.userId;
        const QList<FileVersionEntry> local = g_localFileVersions;
        CKolFunction::loginInfo.userId = m_options.userId;
        g_localFileVersions = entries;
        const bool ok = CKolFileRW::compressLocalFileVersion();
        CKolFunction::loginInfo.userId = user;
        g_localFileVersions = local;
        if (ok)
            m_written.append(QStringLiteral("localVer2MM4.jar"));
    }

    // A reference, not a copy: the options must outlive the writer.
    const SampleOptions &m_options;
    const QString m_previousFolder;
    QDir m_dir;
    // Names relative to the data folder, in the order of writing; they serve both as index entries
    // and as the result of run().
    QStringList m_written;
    QStringList m_failed;
    QList<SampleContent::Model> m_models;
    QMap<QString, QList<SampleBoard::Part>> m_parts;
};

} // namespace

// The writer is a temporary that lives until the end of the return statement, so the result is
// complete before its destructor puts the previous application folder back.
QStringList writeSampleSet(const SampleOptions &options, QString *error)
{
    return SetWriter(options).run(error);
}
