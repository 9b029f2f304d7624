/*
 * Gathers what a board shows beyond its geometry: reference data matched to pads and parts, label
 * texts, the user's measured values, site and photo files, and fault notes from the server.
 * textForPCBSlot runs the steps in order and hands over two results, each stored before its signal
 * is sent and collected once with takeReferences or takeLabels. It checks between steps whether
 * the page was closed and then skips the remaining ones, so a receiver must accept labels that are
 * only partly filled.
 */
#include "boardview/scene/DataTaskForPCB.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/FaultRemarkItem.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/scene/BoardNames.h"
#include "boardview/scene/BoardQueries.h"
#include "boardview/scene/FaultNotes.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/base/Log.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/LocatingFile.h"
#include "datafiles/PlainFiles.h"
#include "datafiles/ReferenceData.h"
#include "server/rest/CKolServer.h"

#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QMutexLocker>
#include <QSet>

// Deletes the notes still in the list; a receiver that keeps them must take them out first.
BoardLabels::~BoardLabels()
{
    qDeleteAll(notes);
}

namespace {

// The zero character separates the names: without it part "U1" pin "23" and part "U12" pin "3"
// would give the same key.
QString padKey(const QString &part, const QString &pin)
{
    return part + QChar(0) + pin;
}

QString padKey(const DrawingInfo &drawing, const PadRecord &record)
{
    return padKey(BoardNames::partName(drawing, record), BoardNames::pinName(drawing, record));
}

// The first record of a list for each part and pin name that is asked for.
QHash<QString, PadRecord *> firstByName(
    const DrawingInfo &drawing, const QList<PadRecord *> &records, const QSet<QString> &wanted)
{
    QHash<QString, PadRecord *> first;
    first.reserve(wanted.size());
    for (PadRecord *record : records) {
        const QString key = padKey(drawing, *record);
        // The contains test keeps the first record, since insert would replace it with a later
        // one.
        if (wanted.contains(key) && !first.contains(key))
            first.insert(key, record);
    }
    return first;
}

// Profiles are refreshed once an hour after the login.
bool loginIsOld()
{
    // A missing or unreadable login time gives an invalid date, which counts as not old.
    const QDateTime login
        = QDateTime::fromString(CKolFunction::loginInfo.currentTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return login.isValid() && login.secsTo(QDateTime::currentDateTime()) > 3600;
}

} // namespace

DataTaskForPCB::DataTaskForPCB(int drawingIndex) : m_drawingIndex(drawingIndex)
{
    FunctionTrace trace(QStringLiteral("DataTaskForPCB::DataTaskForPCB"));
}

DataTaskForPCB::~DataTaskForPCB() = default;

int DataTaskForPCB::labelLevel(int size) const
{
    const DrawingInfo *drawing = drawingAt(m_drawingIndex);
    return drawing ? BoardQueries::labelLevel(size, drawing->padValueThresholdsA, 5) : 3;
}

int DataTaskForPCB::labelLevelB(int size) const
{
    const DrawingInfo *drawing = drawingAt(m_drawingIndex);
    return drawing ? BoardQueries::labelLevel(size, drawing->padValueThresholdsB, 5) : 3;
}

// Moves the result out, so a second call returns null, as does a call before the result is stored.
std::unique_ptr<BoardReferences> DataTaskForPCB::takeReferences()
{
    return std::move(m_references);
}

std::unique_ptr<BoardLabels> DataTaskForPCB::takeLabels()
{
    return std::move(m_labels);
}

// Pins without a matching pad are removed from the result, while parts without a matching item
// stay in the list and merely get no annotation.
std::unique_ptr<BoardReferences> DataTaskForPCB::readReferences(DrawingInfo &drawing) const
{
    auto result = std::make_unique<BoardReferences>();
    CKolFileRW::readExcelRVData(drawing.rvFileName, result->pins, result->nets, result->parts);

    // The look-ups over the board's pads are made only for the names the reference data holds.
    QSet<QString> pinKeys;
    pinKeys.reserve(result->pins.size());
    for (const PinReferenceRecord &entry : std::as_const(result->pins))
        pinKeys.insert(padKey(entry.partName, entry.pinName));
    // The name look-ups give records, but the result needs items; this map leads from one to the
    // other.
    QHash<const PadRecord *, QGraphicsItem *> itemOf;
    QHash<QString, PadRecord *> firstPads;
    QHash<QString, PadRecord *> firstRound;
    if (!pinKeys.isEmpty()) {
        itemOf.reserve(drawing.padItems.size());
        for (QGraphicsItem *item : std::as_const(drawing.padItems)) {
            if (TextPadItem *pad = TextPadItem::from(item))
                itemOf.insert(pad->record(), item);
        }
        firstPads = firstByName(drawing, drawing.padRecords, pinKeys);
        firstRound = firstByName(drawing, drawing.roundPadRecords, pinKeys);
    }
    // Runs backwards so that removeAt does not shift entries still to be visited. If the page
    // closes midway, the entries not reached stay in the list unmatched.
    for (qsizetype i = result->pins.size() - 1; i >= 0 && !isPageClosed(drawing); --i) {
        PinReferenceRecord &entry = result->pins[i];
        const QString key = padKey(entry.partName, entry.pinName);
        // A pad in padRecords is preferred to a round one of the same name. If neither exists the
        // record is null, the map finds no item and the entry is removed.
        const PadRecord *record = firstPads.value(key, firstRound.value(key));
        if (QGraphicsItem *item = itemOf.value(record))
            entry.pad = item;
        else
            result->pins.removeAt(i);
    }

    QHash<QString, PartItem *> parts;
    if (!result->parts.isEmpty()) {
        parts.reserve(drawing.partItems.size());
        for (PartItem *part : std::as_const(drawing.partItems)) {
            if (!parts.contains(part->partName))
                parts.insert(part->partName, part);
        }
    }
    for (qsizetype i = 0; i < result->parts.size() && !isPageClosed(drawing); ++i) {
        // Stores the position in result->parts, so that list must not be reordered or shortened
        // afterwards.
        if (PartItem *part = parts.value(result->parts[i].name))
            result->partAnnotations.append({part, int(i)});
    }

    for (const PinReferenceRecord &entry : std::as_const(result->pins)) {
        if (isPageClosed(drawing))
            break;
        TextPadItem *pad = TextPadItem::from(entry.pad);
        if (pad && BoardItemType::isPlainPad(pad->type()))
            result->values.append({pad, entry.label, entry.fourthText});
    }
    return result;
}

void DataTaskForPCB::nameTheBoard(DrawingInfo &drawing, BoardLabels &labels) const
{
    // Whole-number division: a detailLevel of 5 adds 2, so level 3 becomes 5. Net names are graded
    // with the second threshold table, pin names and values with the first.
    const int h = drawing.detailLevel / 2;
    labels.pads.reserve(drawing.padItems.size());
    for (QGraphicsItem *item : std::as_const(drawing.padItems)) {
        TextPadItem *pad = TextPadItem::from(item);
        if (!pad)
            continue;
        const PadRecord &r = *pad->record();
        labels.pads.append({pad, BoardNames::pinName(drawing, r), BoardQueries::netLabel(drawing, r.netIndex),
            labelLevel(r.nameSize) + h, labelLevelB(r.netSize) + h, labelLevel(r.valueSize) + h});
    }
}

void DataTaskForPCB::measuredValues(const DrawingInfo &drawing, BoardLabels &labels) const
{
    CKolFileRW::readPinDataRVs();
    // The user's values for this board, then the first plain pad of each of their part and pin names.
    const QString account = CKolFunction::loginInfo.userId;
    QList<PinValueRecord> values;
    {
        // Held only while the matching values are copied; the slower search over the pads below
        // works on the copy.
        QMutexLocker lock(&g_pinResistancesLock);
        for (const PinValueRecord &record : std::as_const(g_pinResistances)) {
            if (record.model == drawing.parentNameKey && record.createAccount == account)
                values.append(record);
        }
    }
    if (values.isEmpty())
        return;
    QSet<QString> wanted;
    for (const PinValueRecord &record : std::as_const(values))
        wanted.insert(padKey(record.part, record.pinNo));
    QHash<QString, TextPadItem *> pads;
    pads.reserve(wanted.size());
    for (QGraphicsItem *item : drawing.padItems) {
        TextPadItem *pad = TextPadItem::from(item);
        if (!pad || !BoardItemType::isPlainPad(pad->type()))
            continue;
        const QString key = padKey(drawing, *pad->record());
        if (wanted.contains(key) && !pads.contains(key))
            pads.insert(key, pad);
    }
    // Several values for one pad are all appended, in the order of the list; a value whose part
    // and pin have no plain pad is dropped.
    for (const PinValueRecord &record : std::as_const(values)) {
        if (TextPadItem *pad = pads.value(padKey(record.part, record.pinNo)))
            labels.measured.append({pad, record.value});
    }
}

// Everything read goes into labels and the drawing is left unchanged. Sites are read only if the
// drawing has none yet, and the theme decides which photo file is used.
void DataTaskForPCB::readFiles(DrawingInfo &drawing, BoardLabels &labels) const
{
    if (drawing.sites.isEmpty()) {
        labels.sitesRead = CKolFileRW::uncompressSearchItemKolSite(
            drawing.siteFileName, labels.partRects, labels.netRects, labels.sites);
    }
    if (isPageClosed(drawing))
        return;
    CKolFileRW::readSwtFull(g_darkTheme ? drawing.photoAltFileName : drawing.photoFileName, &labels.photo);
    labels.photoRead = true;
}

void DataTaskForPCB::faultNotes(const DrawingInfo &drawing, BoardLabels &labels,
    const QList<AnnotationRecord> &partNotes, const QList<AnnotationRecord> &netNotes) const
{
    if (CKolFunction::getEdition() != CKolFunction::PhoneEdition)
        return;
    FaultRemark query;
    query.model = drawing.parentNameKey;
    QString message;
    CKolServer().FaultRemarkFromServerRealTime(labels.remarks, query, message);
    for (qsizetype i = 0; i < labels.remarks.size(); ++i) {
        FaultNotes::fillAnnotation(labels.remarks[i], partNotes, netNotes);
        // The index is the remark's position in labels.remarks. A remark that gives no note is
        // skipped, so positions in notes may differ from those in remarks.
        if (FaultRemarkItem *note = FaultNotes::make(drawing, labels.remarks[i], int(i), FaultNotes::Wording::Loaded))
            labels.notes.append(note);
    }
}

void DataTaskForPCB::checkLoginAndCount(const DrawingInfo &drawing) const
{
    CKolServer server;
    // Comes before the test of isLogin and the login time below. The usage count at the end is
    // sent whether or not the user is logged in.
    server.loginCheck();
    if (CKolFunction::loginInfo.isLogin && loginIsOld()) {
        QString message;
        server.userInfo01(message);
    }
    UsageStatRecord record = usageOfDrawing(drawing, 5, QStringLiteral("data_statistics_openpcb"));
    CKolServer::CZebDataStatisticsAdd(record);
}

void DataTaskForPCB::textForPCBSlot()
{
    FunctionTrace trace(QStringLiteral("DataTaskForPCB::textForPCBSlot"));
    DrawingInfo *drawing = drawingAt(m_drawingIndex);
    if (!drawing) {
        // Both signals are sent even without a drawing, so that nobody waits in vain; the receiver
        // then finds no new results to take.
        emit textForPCBFinishSignal();
        emit DataTaskForPCBFinishSignal();
        return;
    }
    m_references = readReferences(*drawing);
    // The view takes the references when the signal arrives; the notes read their annotations later.
    const QList<AnnotationRecord> partNotes = m_references->parts;
    const QList<AnnotationRecord> netNotes = m_references->nets;
    emit textForPCBFinishSignal();
    qDebug() << "pad items:" << drawing->padItems.size();

    // Filled as a local and stored only when finished, so takeLabels cannot hand out a half-built
    // object.
    auto labels = std::make_unique<BoardLabels>();
    // Closing the page skips what is left: files, photo, the server's notes, the login check and the count.
    if (!isPageClosed(*drawing))
        nameTheBoard(*drawing, *labels);
    if (!isPageClosed(*drawing))
        measuredValues(*drawing, *labels);
    if (!isPageClosed(*drawing))
        readFiles(*drawing, *labels);
    if (!isPageClosed(*drawing))
        faultNotes(*drawing, *labels, partNotes, netNotes);
    if (!isPageClosed(*drawing))
        checkLoginAndCount(*drawing);
    // Done for a closed page too. The labels are stored and the worker is marked finished before
    // the signal, so a receiver of the signal finds both in place.
    m_labels = std::move(labels);
    setWorkerFinished(*drawing, true);
    emit DataTaskForPCBFinishSignal();
}

void DataTaskForPCB::FaultRemarkModifySlot(
    QString createAccount, int accountType, int offsetX, int offsetY, int remarkId)
{
    CKolServer::FaultRemarkModifyPos(createAccount, accountType, offsetX, offsetY, remarkId);
}
