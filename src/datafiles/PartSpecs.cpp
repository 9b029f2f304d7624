/*
 * Loads the part specifications of one device type from a local package into a PartSpecTable. The
 * package holds a text table and then records whose fields depend on the type, so a layout row
 * drives the reading. Series and model are stored as indexes and become strings once the texts are
 * in the table. Everything is read into local lists first, so a failed read returns false with the
 * table unchanged.
 */
#include "datafiles/PartSpecs.h"

#include "core/base/DataPath.h"
#include "core/base/Log.h"
#include "datafiles/PackageLoader.h"

std::array<PartSpecTable, PartDeviceTypeCount> g_partSpecTables;

namespace {

using PackageFormat::Width;

// The texts of each layout before the index pair, and whether schematicNumber is followed by the two unit types.
struct Layout
{
    QString PartSpecInfo::*texts[5];
    bool unitTypes;
};

// Indexed by PartDeviceType, so the rows follow the order of that enum, and the texts in a row
// follow their order in the package. Slots not listed are null member pointers, which the reading
// loop skips: a diode has two texts and three null slots.
constexpr Layout Layouts[PartDeviceTypeCount] = {
    {{&PartSpecInfo::deviceName, &PartSpecInfo::specs, &PartSpecInfo::resistance, &PartSpecInfo::errorValue,
         &PartSpecInfo::power},
        true},
    {{&PartSpecInfo::deviceName, &PartSpecInfo::specs, &PartSpecInfo::capacityValue, &PartSpecInfo::withstandVoltage,
         &PartSpecInfo::errorValue},
        true},
    {{&PartSpecInfo::deviceName, &PartSpecInfo::specs, &PartSpecInfo::senseValue, &PartSpecInfo::current,
         &PartSpecInfo::errorValue},
        true},
    {{&PartSpecInfo::deviceName, &PartSpecInfo::specs, &PartSpecInfo::padNumberText}, false},
    {{&PartSpecInfo::deviceName, &PartSpecInfo::specs}, false},
    {{&PartSpecInfo::deviceName, &PartSpecInfo::specs}, false},
    {{&PartSpecInfo::deviceName, &PartSpecInfo::specs, &PartSpecInfo::rate, &PartSpecInfo::precisions}, true},
};

} // namespace

namespace CKolFileRW {

bool uncompressKolPartSpecs(PartSpecTable &table, int deviceType)
{
    QString traceName = QStringLiteral("CKolFileRW::uncompressKolPartSpecs");
    FunctionTrace trace(traceName);
    if (deviceType < 0 || deviceType >= PartDeviceTypeCount)
        return false;
    const LoadedPackage package
        = loadPackage(Package::PartSpecs, *dataFilePath(packageFileName(Package::PartSpecs, deviceType)));
    if (!package)
        return false;
    PackageReader in = package.body->records();
    QStringList texts;
    qint32 count = in.count(Width::Int32, 4);
    for (qint32 i = 0; i < count && in.ok(); ++i)
        texts.append(in.s32());
    if (!in.ok())
        return false;
    const int typeInHeader = package.body->header.value(QLatin1String("deviceType")).toInt();
    QList<PartSpecInfo> records;
    // With another type in the header no records are read, yet the texts are still added and the
    // result is true.
    if (typeInHeader == deviceType) {
        const Layout &layout = Layouts[deviceType];
        count = in.count(Width::Int32, 12);
        for (qint32 i = 0; i < count && in.ok(); ++i) {
            PartSpecInfo record;
            record.deviceType = deviceType;
            for (QString PartSpecInfo::*text : layout.texts) {
                if (text)
                    record.*text = in.s32();
            }
            record.seriesIndex = in.i32();
            record.modelIndex = in.i32();
            record.schematicNumber = in.i32();
            if (layout.unitTypes) {
                record.resistanceType = in.i32();
                record.ecType = in.i32();
            }
            // An index outside the text table is damaged data: the record is dropped.
            const qsizetype all = table.texts.size() + texts.size();
            // With 100 texts already in the table and 20 new ones, 0 to 119 are valid. The check
            // comes after the whole record is read, so the cursor already stands at the next one.
            if (record.seriesIndex < 0 || record.seriesIndex >= all || record.modelIndex < 0
                || record.modelIndex >= all)
                continue;
            records.append(record);
        }
        if (!in.ok())
            return false;
    }
    // The texts go in first, because the indexes were checked against the combined list.
    table.texts.append(texts);
    for (PartSpecInfo &record : records) {
        record.series = table.texts.at(record.seriesIndex);
        record.model = table.texts.at(record.modelIndex);
        table.records.append(record);
    }
    return true;
}

} // namespace CKolFileRW
