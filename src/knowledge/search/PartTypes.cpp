/*
 * Holds the tables that drive the part search: the unit lists, the conditions and columns of each
 * part type, and the header and cell text of a result column. Unit lists and headers are indexed
 * directly by the Units and Column enums, so their order must follow those enums. Texts are stored
 * untranslated and looked up through one helper when a header or cell is asked for. Each table is
 * a function-local static, built on first use and unchanged afterwards.
 */
#include "knowledge/search/PartTypes.h"

#include "core/Edition.h"
#include "widgets/Theme.h"

#include <QCoreApplication>

namespace PartTypes {

namespace {

// With the resistance list, "10" and position 1 give "10kΩ", while position 3 or -1 gives plain
// "10". The bounds are tested because the position comes from a record and QStringList::at accepts
// only a valid index.
QString withUnit(const QString &value, Units list, int unit)
{
    const QStringList &texts = units(list);
    return unit >= 0 && unit < texts.size() ? value + texts.at(unit) : value;
}

} // namespace

QString translated(const char *text)
{
    // The context must equal the one in this file's QT_TRANSLATE_NOOP marks, since Qt looks a text
    // up by context and source; without a match it returns the source text.
    return QCoreApplication::translate("PartSearchPage", text);
}

const QStringList &units(Units list)
{
    // The omega is U+03A9, the Greek capital letter, not the ohm sign.
    static const QStringList lists[] = {
        {QStringLiteral("Ω"), QStringLiteral("kΩ"), QStringLiteral("MΩ")},
        {"F", "uF", "nF", "pF"},
        {"V", "mV", "uV"},
        {"H", "mH", "uH", "nH"},
        {"A", "mA"},
        {"MHZ", "KHZ", "HZ"},
        {"W"},
        {"PPM"},
    };
    // The enum value is the array index, unchecked, so a new Units member needs its list at the
    // same place. Reordering a list changes what a stored unit position means.
    return lists[int(list)];
}

// QT_TRANSLATE_NOOP leaves the string as it is and only marks it for extraction, so building the
// table once does not fix its language. Entries are filled by position, and std::nullopt marks a
// condition row the type does not use.
const QList<PartType> &partTypes()
{
    using C = Column;
    // Each preset unit also stands in the list its condition names, such as "KHZ" at position 1 of
    // the frequencies; keep the two spellings alike.
    static const QList<PartType> types = {
        {QT_TRANSLATE_NOOP("PartSearchPage", "电阻"), u'R',
            ValueCondition {QT_TRANSLATE_NOOP("PartSearchPage", "请输入阻值"),
                QT_TRANSLATE_NOOP("PartSearchPage", "请输入阻值"), Units::Resistance, "kΩ", "resistance",
                &PartSpecInfo::resistance},
            std::nullopt, std::nullopt,
            {C::Number, C::Model, C::Schematic, C::Resistance, C::Specs, C::Tolerance, C::Power, C::Designator,
                C::Source}},
        {QT_TRANSLATE_NOOP("PartSearchPage", "电容"), u'C',
            ValueCondition {QT_TRANSLATE_NOOP("PartSearchPage", "请输入电容容量值"),
                QT_TRANSLATE_NOOP("PartSearchPage", "请输入电容容量值"), Units::Capacitance, "uF", "capacityValue",
                &PartSpecInfo::capacityValue},
            ValueCondition {QT_TRANSLATE_NOOP("PartSearchPage", "请输入电容耐压值"),
                QT_TRANSLATE_NOOP("PartSearchPage", "请输入电容耐压值"), Units::Voltage, "V", "withstandVoltage",
                &PartSpecInfo::withstandVoltage},
            std::nullopt,
            {C::Number, C::Model, C::Schematic, C::Capacity, C::Voltage, C::Specs, C::Tolerance, C::Designator,
                C::Source}},
        {QT_TRANSLATE_NOOP("PartSearchPage", "电感"), u'L',
            ValueCondition {QT_TRANSLATE_NOOP("PartSearchPage", "请输入电感值"),
                QT_TRANSLATE_NOOP("PartSearchPage", "请输入电感值"), Units::Inductance, "mH", "senseValue",
                &PartSpecInfo::senseValue},
            ValueCondition {QT_TRANSLATE_NOOP("PartSearchPage", "请输入电流值"),
                QT_TRANSLATE_NOOP("PartSearchPage", "请输电流值"), Units::Current, "mA", "current",
                &PartSpecInfo::current},
            std::nullopt,
            {C::Number, C::Model, C::Schematic, C::Inductance, C::Current, C::Specs, C::Tolerance, C::Designator,
                C::Source}},
        {QT_TRANSLATE_NOOP("PartSearchPage", "座子"), u'J', std::nullopt, std::nullopt,
            TextCondition {QT_TRANSLATE_NOOP("PartSearchPage", "请输入座子引脚数"),
                QT_TRANSLATE_NOOP("PartSearchPage", "请输座子引脚数"), "padNumber", nullptr},
            {C::Number, C::Model, C::Schematic, C::PadCount, C::Specs, C::Designator, C::Source}},
        {QT_TRANSLATE_NOOP("PartSearchPage", "芯片"), QChar(), std::nullopt, std::nullopt,
            TextCondition {QT_TRANSLATE_NOOP("PartSearchPage", "请输入型号"),
                QT_TRANSLATE_NOOP("PartSearchPage", "请输入型号"), "specs", &PartSpecInfo::specs},
            {C::Number, C::Model, C::Schematic, C::Specs, C::Designator, C::Source}},
        {QT_TRANSLATE_NOOP("PartSearchPage", "二极管"), u'D', std::nullopt, std::nullopt,
            TextCondition {QT_TRANSLATE_NOOP("PartSearchPage", "请输入型号"),
                QT_TRANSLATE_NOOP("PartSearchPage", "请输入型号"), "specs", &PartSpecInfo::specs},
            {C::Number, C::Model, C::Schematic, C::Specs, C::Designator, C::Source}},
        {QT_TRANSLATE_NOOP("PartSearchPage", "晶振"), u'Y',
            ValueCondition {QT_TRANSLATE_NOOP("PartSearchPage", "请输入晶振频率"),
                QT_TRANSLATE_NOOP("PartSearchPage", "请输入晶振频率"), Units::Frequency, "KHZ", "rate",
                &PartSpecInfo::rate},
            std::nullopt, std::nullopt,
            {C::Number, C::Model, C::Schematic, C::Frequency, C::Accuracy, C::Specs, C::Designator, C::Source}},
    };
    return types;
}

// Compares the first character only: "C12" gives 1, the capacitor's position, while "U3", "c12"
// and an empty designator match no letter and end as the chip.
int typeOfDesignator(const QString &designator)
{
    const QList<PartType> &types = partTypes();
    for (qsizetype i = 0; i < types.size(); ++i) {
        // front() needs a non-empty string, so emptiness is tested first. The chip's null letter
        // is skipped, which leaves the chip reachable only through the fallback.
        if (!designator.isEmpty() && !types.at(i).designatorLetter.isNull()
            && designator.front() == types.at(i).designatorLetter)
            return int(i);
    }
    return ChipType;
}

QString header(Column column)
{
    // One text per Column member, in declaration order from Number to Source; a member inserted
    // without its text here would shift every later header.
    static const char *const headers[]
        = {QT_TRANSLATE_NOOP("PartSearchPage", "序号"), QT_TRANSLATE_NOOP("PartSearchPage", "机型"),
            QT_TRANSLATE_NOOP("PartSearchPage", "原理图"), QT_TRANSLATE_NOOP("PartSearchPage", "阻值"),
            QT_TRANSLATE_NOOP("PartSearchPage", "容值"), QT_TRANSLATE_NOOP("PartSearchPage", "电压"),
            QT_TRANSLATE_NOOP("PartSearchPage", "感值"), QT_TRANSLATE_NOOP("PartSearchPage", "电流"),
            QT_TRANSLATE_NOOP("PartSearchPage", "频率"), QT_TRANSLATE_NOOP("PartSearchPage", "精度"),
            QT_TRANSLATE_NOOP("PartSearchPage", "焊盘数"), QT_TRANSLATE_NOOP("PartSearchPage", "型号"),
            QT_TRANSLATE_NOOP("PartSearchPage", "误差"), QT_TRANSLATE_NOOP("PartSearchPage", "功率"),
            QT_TRANSLATE_NOOP("PartSearchPage", "器件"), QT_TRANSLATE_NOOP("PartSearchPage", "来源")};
    return translated(headers[int(column)]);
}

QString cellText(Column column, const PartSpecInfo &record)
{
    switch (column) {
    // The record alone does not tell its row, so the number column gets no text here.
    case Column::Number:
        return {};
    case Column::Model:
        return CKolFunction::getLanName(record.model);
    // 10 and -10 still read as no schematic, 11 and -11 as one.
    case Column::Schematic:
        // Only the size counts; a data file may hold the least int, which has no positive counterpart.
        return translated(record.schematicNumber > 10 || record.schematicNumber < -10
                ? QT_TRANSLATE_NOOP("PartSearchPage", "有")
                : QT_TRANSLATE_NOOP("PartSearchPage", "无"));
    case Column::Resistance:
        return withUnit(record.resistance, Units::Resistance, record.resistanceType);
    // resistanceType is the unit position of the first value whatever its kind: 2 means nF for a
    // capacitor and uH for an inductor. ecType does the same for the second value, voltage or
    // current.
    case Column::Capacity:
        return withUnit(record.capacityValue, Units::Capacitance, record.resistanceType);
    case Column::Voltage:
        return withUnit(record.withstandVoltage, Units::Voltage, record.ecType);
    case Column::Inductance:
        return withUnit(record.senseValue, Units::Inductance, record.resistanceType);
    case Column::Current:
        return withUnit(record.current, Units::Current, record.ecType);
    case Column::Frequency:
        return withUnit(record.rate, Units::Frequency, record.resistanceType);
    case Column::Accuracy:
        return record.precisions + QStringLiteral("PPM");
    case Column::PadCount:
        return QString::number(record.padNumber);
    case Column::Specs:
        return record.specs;
    case Column::Tolerance:
        return record.errorValue;
    case Column::Power:
        // "0.25" becomes "0.25W"; the dashes keep an empty power from showing as a bare "W".
        return record.power.isEmpty() ? QStringLiteral("---") : record.power + QStringLiteral("W");
    case Column::Designator:
        return record.deviceName;
    case Column::Source:
        return translated(record.fromService ? QT_TRANSLATE_NOOP("PartSearchPage", "我的库")
                                             : QT_TRANSLATE_NOOP("PartSearchPage", "官方库"));
    }
    // Reached only by a value outside the enum, since every member returns above.
    return {};
}

// The theme's colour is written into the returned text, so a box keeps its colour until the style
// is fetched and set again.
QString searchBoxStyle()
{
    return QStringLiteral("QLineEdit{color:%1;background:transparent;}").arg(themed("white", "#333333"));
}

} // namespace PartTypes
