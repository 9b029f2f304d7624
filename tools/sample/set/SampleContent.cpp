#include "sample/set/SampleContent.h"

#include "core/ReferenceTables.h"
#include "core/TextUtils.h"
#include "datafiles/FaultRemark.h"
#include "instruments/SimulatedIdentities.h"

#include <QJsonArray>
#include <QVector3D>
#include <QtMath>

#include <algorithm>

namespace SampleContent {

namespace {

DrawingInfo node(
    const QString &code, const QString &nameKey, const QString &parentCode, const QString &display, int kind)
{
    DrawingInfo info;
    info.code = code;
    info.nameKey = nameKey;
    info.parentCode = parentCode;
    info.displayName = display;
    info.kind = kind;
    info.fileName = nameKey;
    return info;
}

// The catalogue's Traditional Chinese names: the Simplified ones with the few characters that differ in them.
QString traditional(const QString &simplified)
{
    static const QString from = QStringLiteral("苹华为维专亚汉线图纸实册");
    static const QString to = QStringLiteral("蘋華為維專亞漢線圖紙實冊");
    QString out = simplified;
    for (QChar &c : out) {
        const qsizetype at = from.indexOf(c);
        if (at >= 0)
            c = to.at(at);
    }
    return out;
}

LanInfo category(const QString &nameKey, const QString &chinese, const QString &english)
{
    return {nameKey, chinese, english, traditional(chinese)};
}

struct ModelRow
{
    const char *brandCode;
    const char *nameKey;
    const char *english;
    const char *chinese;
    const char *boardCode;
    const char *deviceName = "";
    int storageChip = -1;
    bool lightning = false;
};

// The storage chips of the sample phones, by their place in the table.
struct StorageChip
{
    const char *chip, *capacity, *chipType, *vendor, *storageKind, *ram, *ramType, *remark;
};
constexpr StorageChip StorageChips[] = {
    {"KIOXIA THGAF9G9L4LBAIR", "64GB", "NAND", "KIOXIA", "UFS", "4GB", "LPDDR4X", "-"},
    {"SanDisk SDRGJHIDR-128G", "128GB", "NAND", "SanDisk", "UFS", "6GB", "LPDDR4X", "-"},
    {"Hynix H9HQ15AFAMBDAR", "256GB", "UFS", "SK hynix", "UFS", "8GB", "LPDDR5", "2-sided BGA"},
};
// The storage part on every sample board.
const char *const StoragePart = "U3000";

// The catalogue's flash-data section: a top category whose series folders hold one document per phone.
const char *const FlashSectionCode = "08006661";
// The top category of the repair zone.
const char *const RepairZoneCode = "08000938";

struct BrandRow
{
    const char *code;
    const char *nameKey;
    const char *english;
    const char *chinese;
};

// Kinds of catalogue nodes: 0 a folder, 1 a board drawing, 2 a document drawing, 3 a picture board.
enum NodeKind { Folder = 0, BoardDrawing = 1, DocumentDrawing = 2, PictureDrawing = 3 };

// Below the section, a folder per brand and in it a document per model. The documents open as layouts: beside
// a model's own notes the program shows the document of the folder above, the brand's overview.
template<typename NextCode> void flashSection(Catalogue &out, const QList<BrandRow> &brands, NextCode nextCode)
{
    const QStringList notes {QStringLiteral("1 读取 Reading\n用编程器读出整颗闪存，保存为全字库文件。\nRead the whole "
                                            "flash chip with the programmer and keep it as the full flash data file."),
        QStringLiteral(
            "2 写入 Writing\n更换闪存后写入同版本的全字库，再开机激活。\nAfter replacing the chip, write the "
            "full flash data of the same version, then power on and activate.")};
    const QString section = QString::fromLatin1(FlashSectionCode);
    out.nodes.push_back(node(section, QStringLiteral("IDS_FULL_WORD_BANK"), QString::fromLatin1(CatalogueRootCode),
        QStringLiteral("全字库"), Folder));
    out.categories.append(
        category(QStringLiteral("IDS_FULL_WORD_BANK"), QStringLiteral("全字库"), QStringLiteral("Full flash data")));
    for (const BrandRow &brand : brands) {
        const QString brandKey = QString::fromLatin1(brand.nameKey);
        const auto hasModels = std::any_of(
            out.models.cbegin(), out.models.cend(), [&](const Model &model) { return model.brandKey == brandKey; });
        if (!hasModels)
            continue;
        const QString folderCode = nextCode();
        const QString folderKey = brandKey + QStringLiteral("_FULL_WORD_BANK");
        const QString zh = QString::fromUtf8(brand.chinese) + QStringLiteral(" 全字库");
        out.nodes.push_back(node(folderCode, folderKey, section, zh, Folder));
        const QString en = QString::fromUtf8(brand.english) + QStringLiteral(" full flash data");
        out.categories.append(category(folderKey, zh, en));
        out.documents.append({folderKey, zh + u' ' + en, notes});
        for (const Model &model : std::as_const(out.models)) {
            if (model.brandKey != brandKey)
                continue;
            const QString key = model.nameKey + QStringLiteral("_full_word_bank_Layout");
            const QString title = model.chineseName + QStringLiteral(" 全字库");
            out.nodes.push_back(node(nextCode(), key, folderCode, title, DocumentDrawing));
            out.categories.append(category(key, title, model.englishName + QStringLiteral(" full flash data")));
            out.documents.append({key, title + u' ' + model.englishName + QStringLiteral(" full flash data"), notes});
        }
    }
}

// The repair zone holds no model: it holds the repairer's references, documents that open as layouts beside the
// zone's overview, as the flash-data documents do.
template<typename NextCode> void repairZone(Catalogue &out, const BrandRow &zone, NextCode nextCode)
{
    const QString zoneKey = QString::fromLatin1(zone.nameKey);
    out.documents.append({zoneKey, QStringLiteral("维修专区 Repair zone"),
        {QStringLiteral(
            "维修专区收录各机型通用的维修参考。\nThe repair zone holds the references that serve every model.")}});
    const QString key = zoneKey + QStringLiteral("_Soldering_Layout");
    const QString title = QStringLiteral("焊接温度参考");
    out.nodes.push_back(node(nextCode(), key, QString::fromLatin1(zone.code), title, DocumentDrawing));
    out.categories.append(category(key, title, QStringLiteral("Soldering temperatures")));
    out.documents.append({key, title + QStringLiteral(" Soldering temperatures"),
        {QStringLiteral(
             "1 风枪 Hot air\n拆焊 BGA 芯片：350 °C，风量 80%，主板预热至 150 °C。\nRemoving a BGA chip: 350 °C "
             "at 80 % airflow, with the board preheated to 150 °C."),
            QStringLiteral("2 烙铁 Soldering iron\n小元件 320 °C，接口排针 360 °C。\nSmall parts: 320 °C; connector "
                           "pins: 360 °C.")}});
}

Catalogue catalogue(const QList<BrandRow> &brands, const QList<ModelRow> &rows, bool vehicle)
{
    Catalogue out;
    const QString root = QString::fromLatin1(CatalogueRootCode);
    // The catalogue tree hangs below the entry whose display name is "root".
    out.nodes.push_back(node(root, QStringLiteral("IDS_ROOT"), QString(), QStringLiteral("root"), Folder));
    out.categories.append(category(QStringLiteral("IDS_ROOT"), QStringLiteral("图纸"), QStringLiteral("Drawings")));
    for (const BrandRow &brand : brands) {
        out.nodes.push_back(node(QString::fromLatin1(brand.code), QString::fromLatin1(brand.nameKey), root,
            QString::fromUtf8(brand.chinese), Folder));
        out.categories.append(category(
            QString::fromLatin1(brand.nameKey), QString::fromUtf8(brand.chinese), QString::fromUtf8(brand.english)));
    }
    int code = vehicle ? 8200000 : 8100000;
    const auto nextCode = [&code] { return QStringLiteral("0%1").arg(++code); };
    for (const ModelRow &row : rows) {
        Model model;
        model.nameKey = QString::fromLatin1(row.nameKey);
        model.englishName = QString::fromUtf8(row.english);
        model.chineseName = QString::fromUtf8(row.chinese);
        model.boardCode = QString::fromLatin1(row.boardCode);
        model.deviceName = QString::fromUtf8(row.deviceName);
        model.storageChip = row.storageChip;
        model.lightning = row.lightning;
        for (const BrandRow &brand : brands) {
            if (qstrcmp(brand.code, row.brandCode) == 0)
                model.brandKey = QString::fromLatin1(brand.nameKey);
        }
        model.first = out.models.isEmpty();
        model.boardKey = model.nameKey + QStringLiteral("_motherboard_PCB");
        const QString modelCode = nextCode();
        out.nodes.push_back(
            node(modelCode, model.nameKey, QString::fromLatin1(row.brandCode), model.chineseName, Folder));
        out.categories.append(category(model.nameKey, model.chineseName, model.englishName));
        const auto drawing = [&](const QString &key, const char *zh, const char *en, int kind) {
            out.nodes.push_back(node(nextCode(), key, modelCode, model.chineseName + QString::fromUtf8(zh), kind));
            out.categories.append(
                category(key, model.chineseName + QString::fromUtf8(zh), model.englishName + QString::fromUtf8(en)));
        };
        drawing(model.boardKey, " 主板", " motherboard", BoardDrawing);
        if (vehicle) {
            model.wiringKey = model.nameKey + QStringLiteral("_Wiring_diagram_Layout");
            drawing(model.wiringKey, " 线束图", " wiring diagram", DocumentDrawing);
        } else {
            model.layoutKey = model.nameKey + QStringLiteral("_Layout");
            model.pictureKey = model.nameKey + QStringLiteral("_maintenance_materials");
            drawing(model.layoutKey, " 位置图", " layout", DocumentDrawing);
            drawing(model.pictureKey, " 实物图", " board photo", PictureDrawing);
        }
        out.models.append(model);
    }
    flashSection(out, brands, nextCode);
    for (const BrandRow &brand : brands) {
        if (qstrcmp(brand.code, RepairZoneCode) == 0)
            repairZone(out, brand, nextCode);
    }
    return out;
}

} // namespace

Catalogue phoneCatalogue()
{
    return catalogue(
        {{"08000002", "IDS_APPLE", "Apple", "苹果"}, {"08000292", "IDS_HUAWEI", "Huawei", "华为"},
            {"08000305", "IDS_XIAOMI", "Xiaomi", "小米"}, {"08000938", "IDS_REPAIR_ZONE", "Repair zone", "维修专区"}},
        {{"08000002", "IDS_IPHONE_12", "iPhone 12", "苹果 12", "820-02020", "iPhone 12", 0, true},
            {"08000002", "IDS_IPHONE_13_PRO", "iPhone 13 Pro", "苹果 13 Pro", "820-02382", "iPhone 13 Pro", 1, true},
            {"08000292", "IDS_HUAWEI_MATE40_PRO", "Mate 40 Pro", "华为 Mate 40 Pro", "NOH-AN00", "Mate 40 Pro", 2},
            {"08000305", "IDS_XIAOMI_MI11", "Mi 11", "小米 11", "M2011K2C", "Mi 11", 2}},
        false);
}

Catalogue vehicleCatalogue()
{
    // The fuel cars' brand: the catalogue's fuel-car tab shows the brands whose name key has "Gas_Car", the
    // new-energy tab the others.
    return catalogue({{"08004564", "IDS_TESLA", "Tesla", "特斯拉"}, {"08005092", "IDS_BYD", "BYD", "比亚迪"},
                         {"08005310", "IDS_Gas_Car_TOYOTA", "Toyota", "丰田"}},
        {{"08004564", "IDS_TSL_MODEL3", "Model 3", "Model 3", "1525339-00"},
            {"08005092", "IDS_BYD_HAN_EV", "Han EV", "汉 EV", "HAN-EV-BCM"},
            {"08005310", "IDS_TOYOTA_CAMRY", "Camry", "凯美瑞", "CAMRY-BCM"}},
        true);
}

HelpCatalogue helpCatalogue()
{
    HelpCatalogue out;
    out.nodes.push_back(
        node(QStringLiteral("09000001"), QStringLiteral("IDS_MANUALS"), QString(), QStringLiteral("root"), 0));
    out.nodes.push_back(node(QStringLiteral("09000002"), QStringLiteral("IDS_MANUALS_TESLA"),
        QStringLiteral("09000001"), QStringLiteral("特斯拉"), 0));
    out.categories.append(
        category(QStringLiteral("IDS_MANUALS"), QStringLiteral("维修手册"), QStringLiteral("Manuals")));
    const struct
    {
        const char *code;
        const char *file;
        const char *title;
    } manuals[]
        = {{"09000003", "Model 3 车身控制器维修手册", "Model 3 车身控制器维修手册 Body controller repair manual"},
            {"09000004", "Model 3 低压电源系统", "Model 3 低压电源系统 Low-voltage power system"}};
    for (const auto &manual : manuals) {
        out.nodes.push_back(node(QString::fromLatin1(manual.code), QStringLiteral("IDS_MANUAL_%1").arg(manual.code),
            QStringLiteral("09000002"), QString::fromUtf8(manual.file), 2));
        out.manuals.append({QString::fromUtf8(manual.file), QString::fromUtf8(manual.title),
            {QStringLiteral(
                 "1 安全 Safety\n断开 12 V 蓄电池负极，等待两分钟后再拆下控制器。\nDisconnect the 12 V battery "
                 "negative terminal and wait two minutes before removing the controller."),
                QStringLiteral(
                    "2 检测 Checks\n测量 X050 针脚 1 对地电压应为 12 V；针脚 4 为 CAN-H，静态约 2.5 V。\nMeasure "
                    "X050 pin 1 to ground: 12 V. Pin 4 is CAN-H, about 2.5 V at rest."),
                QStringLiteral(
                    "3 更换 Replacement\n更换后使用诊断仪写入车辆配置并清除故障码。\nAfter replacement, write the "
                    "vehicle configuration with the diagnostic tool and clear the fault codes.")}});
    }
    for (size_t i = 0; i < out.nodes.size(); ++i)
        out.nodes[i].index = int(i);
    return out;
}

QString modelOfBoard(const QString &boardKey)
{
    QString model = boardKey;
    model.remove(QStringLiteral("AB_PCB"));
    model.remove(QStringLiteral("_PCB"));
    model.remove(QStringLiteral("_copper"));
    return model;
}

SampleWriters::SignalChainData signalChain(const Model &sample, const SampleBoard::Board &board)
{
    const QString &model = sample.nameKey;
    SampleWriters::SignalChainData chain;
    chain.model = model;
    const auto line = [&](const char *zh, const char *en, int kind, QStringList names) {
        SignalLine l(QString::fromUtf8(zh), QString::fromUtf8(en), model);
        l.id = CKolFunction::md5OfString(model + u'~' + QString::fromUtf8(en));
        l.lineValue = kind;
        l.netNames = names;
        chain.lines.append(l);
        return l.id;
    };
    // A signal of the board when it has one by that name, else the dock connector that carries it.
    const auto net = [&](const char *zh, const char *en, const char *name) {
        const QString wanted = QString::fromLatin1(name);
        return board.signalNames.contains(wanted) || board.rails.contains(wanted)
            ? line(zh, en, SignalLine::Nets, {wanted})
            : line(zh, en, SignalLine::Parts, {QStringLiteral("J5600")});
    };
    const QString charge = line("充电输入", "Charging input", SignalLine::Nets,
        {QStringLiteral("VBUS_USB"), QStringLiteral("PP_VDD_BOOST"), QStringLiteral("PP_BATT_VCC")});
    // The reader takes a chain with this line for a Lightning port.
    const QString usb = sample.lightning ? net("USB 数据正 2", "USB data positive 2", "USB_DP1")
                                         : net("USB 数据正", "USB data positive", "USB_DP0");
    const QString usbNegative = net("USB 数据负", "USB data negative", "USB_DN0");
    const QString main = line("主供电", "Main supply", SignalLine::Nets, {QStringLiteral("PP_VDD_MAIN")});
    const QString pmu
        = line("电源芯片", "Power chip", SignalLine::Parts, {QStringLiteral("U2000"), QStringLiteral("U3300")});
    const QString detect = line("接口识别", "Port detection", SignalLine::Parts, {QStringLiteral("U3300")});
    const QString isp = line("ISP 数据", "ISP data", SignalLine::Parts, {QStringLiteral("U3000")});
    const QString ispSupply = line("闪存供电", "Flash supply", SignalLine::Nets, {QStringLiteral("PP3V0_NAND")});
    SignalClass power(QStringLiteral("供电"), QStringLiteral("Power"), model);
    power.id = CKolFunction::md5OfString(model + QStringLiteral("~Power"));
    chain.classes.append(power);
    chain.classMembers.append({charge, main, pmu, ispSupply});
    SignalClass data(QStringLiteral("数据"), QStringLiteral("Data"), model);
    data.id = CKolFunction::md5OfString(model + QStringLiteral("~Data"));
    chain.classes.append(data);
    chain.classMembers.append({usb, usbNegative, detect, isp});

    // A chain: a root whose own key is its group key, then measuring nodes below it in order.
    int nodeId = 0;
    const auto addChain = [&](const char *zh, const char *en, const QList<std::pair<QStringList, QString>> &rows) {
        const QString group = CKolFunction::md5OfString(model + u'~' + QString::fromUtf8(en));
        SignalNode root;
        root.nodeId = ++nodeId;
        root.chineseName = QString::fromUtf8(zh);
        root.englishName = QString::fromUtf8(en);
        root.id = root.valueText1 = group;
        chain.nodes.append(root);
        int order = 0;
        for (const auto &[names, lineKey] : rows) {
            SignalNode n;
            n.nodeId = ++nodeId;
            n.chineseName = names.value(0);
            n.englishName = names.value(1);
            n.valueA = ++order;
            n.valueB = 1;
            n.valueText1 = group;
            n.valueText2 = group;
            n.id = CKolFunction::md5OfString(model + u'~' + QString::fromUtf8(en) + u'~' + n.englishName);
            n.textA = lineKey;
            n.numberC = 10000;
            chain.nodes.append(n);
        }
    };
    const auto names = [](const char *zh, const char *en) {
        return QStringList {QString::fromUtf8(zh), QString::fromUtf8(en)};
    };
    // The charging circuit's nodes carry the charge-port tester's names of the port's pins, then the lines
    // inside the phone that no pin standard covers.
    QList<std::pair<QStringList, QString>> charging {{names("VBUS 电压", "VBUS voltage"), charge}};
    if (sample.lightning) {
        charging.append({{names("附件识别ACC1", "Attachment Identification ACC1"), detect},
            {names("附件识别ACC2", "Attachment Identification ACC2"), detect},
            {names("USB数据正2", "USB data positive 2"), usb},
            {names("USB数据负2", "USB data negative 2"), usbNegative}});
    } else {
        charging.append({{names("快充协议CC1", "Fast Charging Protocol 1"), detect},
            {names("快充协议CC2", "Fast Charging Protocol 2"), detect}, {names("USB数据正", "USB data positive"), usb},
            {names("USB数据负", "USB data negative"), usbNegative}});
    }
    charging.append({{names("主供电", "Main supply"), main}, {names("电源芯片", "Power chip"), pmu}});
    addChain("充电电路", "Charging circuit", charging);
    if (!sample.wiringKey.isEmpty()) {
        // A car's controller board: fed from the battery and the ignition, talking over CAN through its connector.
        const QString battery
            = line("常电 KL30", "Battery feed KL30", SignalLine::Nets, {QStringLiteral("PP_BATT_VCC")});
        const QString ignition
            = line("点火供电 KL15", "Ignition feed KL15", SignalLine::Nets, {QStringLiteral("PP_VDD_BOOST")});
        const QString canHigh = net("CAN 高", "CAN high", "UART0_TXD");
        const QString canLow = net("CAN 低", "CAN low", "UART0_RXD");
        const QString connector
            = line("诊断接口", "Diagnostic connector", SignalLine::Parts, {QStringLiteral("J5600")});
        chain.classMembers[0] << battery << ignition;
        chain.classMembers[1] << canHigh << canLow << connector;
        addChain("电源电路", "Power supply circuit",
            {{names("常电 KL30", "Battery feed KL30"), battery},
                {names("点火供电 KL15", "Ignition feed KL15"), ignition}, {names("主供电", "Main supply"), main},
                {names("电源芯片", "Power chip"), pmu}});
        addChain("CAN 通讯电路", "CAN bus circuit",
            {{names("CAN 高", "CAN high"), canHigh}, {names("CAN 低", "CAN low"), canLow},
                {names("诊断接口", "Diagnostic connector"), connector}});
    }
    // Its English name is its Chinese one: the flash-data page finds the root by that name in every language.
    addChain("ISP测试点", "ISP测试点",
        {{names("ISP 数据", "ISP data"), isp}, {names("闪存供电", "Flash supply"), ispSupply}});
    return chain;
}

namespace {

// A pin's reference resistance as the resistance page rates it: whole units of the meter's reading scaled by
// a thousand, "GND" for a ground pin.
QString referenceValue(const SampleBoard::Part &part, int pin)
{
    if (part.nets.value(pin) == QLatin1String("GND"))
        return QStringLiteral("GND");
    return QString::number(300 + SampleBoard::stableHash(part.name + u'.' + part.pins[pin]) % 500);
}

} // namespace

ReferenceData referenceData(const SampleBoard::Board &board)
{
    ReferenceData out;
    int passivePins = 0;
    for (const SampleBoard::Part &part : board.parts) {
        const bool passive = part.kind == SampleBoard::PartKind::Passive;
        // Every chip and connector has its references; of the passives the first few hundred pins.
        if (!passive || passivePins < 400) {
            for (int pin = 0; pin < part.pins.size(); ++pin) {
                const QString value = referenceValue(part, pin);
                out.pins.append({part.name, part.pins[pin], value,
                    value == QLatin1String("GND") ? QStringLiteral("0.000")
                                                  : QStringLiteral("%1").arg(value.toInt() / 1000.0, 0, 'f', 3),
                    0, 0, nullptr});
            }
            if (passive)
                passivePins += int(part.pins.size());
        }
        if (passive)
            continue;
        out.parts.append({part.name, part.function.section(QStringLiteral(" / "), 0, 0),
            part.function.section(QStringLiteral(" / "), 1, 1), {}, {}});
    }
    for (const QString &rail : board.rails)
        out.nets.append(
            {rail, QStringLiteral("%1 供电").arg(rail), QStringLiteral("%1 supply rail").arg(rail), {}, {}});
    return out;
}

QStringList layoutSections(const SampleBoard::Board &board)
{
    QStringList chips;
    for (const SampleBoard::Part &part : board.parts) {
        if (part.kind != SampleBoard::PartKind::Passive)
            chips.append(QStringLiteral("%1  %2  (%3 面 side %4)")
                             .arg(part.name, part.function, part.side ? QStringLiteral("B") : QStringLiteral("A"),
                                 part.side ? QStringLiteral("B") : QStringLiteral("A")));
    }
    return {QStringLiteral("主要器件位置 Main parts\n") + chips.join(u'\n'),
        QStringLiteral("供电 Power rails\n") + board.rails.join(QStringLiteral(", "))};
}

QList<SampleWriters::ModelMesh> harnessModel()
{
    // Three harness branches as square tubes along bent paths, and a connector block.
    QList<SampleWriters::ModelMesh> meshes;
    const auto tube = [](const QString &name, const QList<QVector3D> &path, float r) {
        SampleWriters::ModelMesh mesh;
        mesh.name = name;
        for (qsizetype i = 0; i < path.size(); ++i) {
            // The square stands across the path, so that the four sides are walls and not one flat strip.
            const QVector3D along
                = (path[std::min(i + 1, path.size() - 1)] - path[std::max<qsizetype>(i - 1, 0)]).normalized();
            QVector3D u = QVector3D::crossProduct(along, QVector3D(0, 0, 1));
            if (u.length() < 0.1f)
                u = QVector3D::crossProduct(along, QVector3D(1, 0, 0));
            u = u.normalized() * r;
            const QVector3D v = QVector3D::crossProduct(along, u);
            const QVector3D &p = path[i];
            mesh.points << p - u - v << p + u - v << p + u + v << p - u + v;
        }
        for (qint32 i = 0; i + 1 < qint32(path.size()); ++i) {
            for (qint32 k = 0; k < 4; ++k)
                mesh.faces.append({4 * i + k, 4 * i + (k + 1) % 4, 4 * (i + 1) + (k + 1) % 4, 4 * (i + 1) + k});
        }
        return mesh;
    };
    meshes.append(tube(QStringLiteral("前舱线束 Front harness"),
        {QVector3D(0, 0, 0), QVector3D(0.4f, 0.05f, 0), QVector3D(0.7f, 0.3f, 0.1f), QVector3D(0.9f, 0.6f, 0.1f)},
        0.02f));
    meshes.append(tube(QStringLiteral("仪表线束 Instrument harness"),
        {QVector3D(0, 0, 0), QVector3D(-0.3f, 0.2f, 0.05f), QVector3D(-0.5f, 0.5f, 0.05f)}, 0.015f));
    meshes.append(tube(QStringLiteral("车门线束 Door harness"),
        {QVector3D(0, 0, 0), QVector3D(0.1f, -0.4f, 0), QVector3D(0.2f, -0.7f, 0.2f)}, 0.012f));
    SampleWriters::ModelMesh block;
    block.name = QStringLiteral("X050");
    for (int i = 0; i < 8; ++i)
        block.points.append(QVector3D(i & 1 ? 0.05f : -0.05f, i & 2 ? 0.04f : -0.04f, i & 4 ? 0.03f : -0.03f));
    block.faces = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    meshes.append(block);
    return meshes;
}

QList<MotherboardCode> motherboardCodes(const QList<Model> &models)
{
    QList<MotherboardCode> codes;
    for (const Model &model : models)
        codes.append({model.nameKey, model.boardCode, {}, {}});
    return codes;
}

QList<CKolBusData> busData(const QList<Model> &models)
{
    // A device's name is the one text of its record that every interface language shows: its part and what the
    // trade calls it, without Chinese; the remarks come in each language.
    QList<CKolBusData> records;
    qint32 id = 1;
    for (const Model &model : models) {
        const struct
        {
            const char *type;
            const char *device;
            const char *devices; // designator "-" decimal bus address, each ended by "~"
            const char *sda;
            const char *scl;
            qint32 kind;
        } rows[] = {{"UART", "AP UART", "U1000-0~", "U1000.A1", "U1000.A2", 0},
            {"I2C", "U3300 Charger", "U3300-9~U2100-0~", "U3300.A1", "U3300.A2", 0},
            {"I2C", "U5000 Audio", "U5000-3~", "U5000.A1", "U5000.A2", 1},
            {"EEPROM", "U3100 EEPROM", "U3100-5~", "U3100.A1", "U3100.A2", 0},
            {"SPI", "U3000 NAND", "U3000-1~", "U3000.A1", "U3000.A2", 9}};
        for (const auto &row : rows) {
            CKolBusData r;
            r.modelKey = model.nameKey;
            r.groupKey = QStringLiteral("main");
            r.deviceName = QString::fromUtf8(row.device);
            r.pointText = QString::fromLatin1(row.devices);
            r.busText1 = QString::fromLatin1(row.sda);
            r.busText2 = QString::fromLatin1(row.scl);
            r.busText3 = QStringLiteral("PP1V8_S2");
            r.busNote = QStringLiteral("开机后测量");
            r.busText4 = QStringLiteral("Measure after power-on");
            r.busType = QString::fromLatin1(row.type);
            r.kindNumber = row.kind;
            r.recordId = id++;
            records.append(r);
        }
    }
    return records;
}

QList<FENNIKData> testerData(const QList<Model> &models)
{
    // The tester's standard of each of its 21 pins, in the record's order: ID0, ID1, CC1, CC2, SBU1, SBU2, the
    // four USB 3.0 receive and four send lines, D-, L0n, L1n, D+, L0p, L1p, VBUS.
    const char *const lightning[21] = {"0.52", "0.52", "OL", "OL", "OL", "OL", "OL", "OL", "OL", "OL", "OL", "OL", "OL",
        "OL", "OL", "0.61", "0.61", "OL", "0.62", "0.62", "0.38"};
    const char *const typeC[21] = {"OL", "OL", "0.41", "0.41", "0.56", "0.56", "0.48", "0.48", "0.48", "0.48", "0.47",
        "0.47", "0.47", "0.47", "0.61", "OL", "OL", "0.62", "OL", "OL", "0.36"};
    QList<FENNIKData> list;
    for (const Model &model : models) {
        QString text = QStringLiteral("@");
        for (const char *value : model.lightning ? lightning : typeC)
            text += QLatin1String(value) + u'@';
        list.append({model.nameKey, {}, text});
    }
    return list;
}

QList<FaultTicket> faultTickets()
{
    const struct
    {
        const char *code;
        const char *zh;
        const char *en;
        qint32 category;
    } rows[] = {{"T1001", "不开机", "No power-on", 1001}, {"T1002", "不充电", "Not charging", 1001},
        {"T1003", "无信号", "No service", 1001}, {"T1004", "无 Wi-Fi", "No Wi-Fi", 1001},
        {"T1005", "触摸失灵", "Touch not working", 1001}, {"T1006", "无声音", "No sound", 1001},
        {"T1007", "重启", "Restarts", 1001}, {"T4001", "仪表不亮", "Cluster dark", 4001},
        {"T4002", "CAN 通讯故障", "CAN fault", 4001}};
    QList<FaultTicket> tickets;
    qint32 number = 1;
    for (const auto &row : rows) {
        FaultTicket t;
        t.ticketNumber = number++;
        t.categoryType = row.category;
        t.ticketCode = QString::fromLatin1(row.code);
        t.chineseName = QString::fromUtf8(row.zh);
        t.englishName = QString::fromUtf8(row.en);
        tickets.append(t);
    }
    return tickets;
}

namespace {

// A phone has the images of its storage chip, a car those of its body controller's flash.
bool hasFlashData(const Model &model)
{
    return model.storageChip >= 0 || !model.wiringKey.isEmpty();
}

} // namespace

QStringList wordLibrarySeries(const QList<Model> &models)
{
    // The series are the brands of the models with flash data, by their name keys. Both editions read the one
    // list: a set with phones lists the phones' brands, as a car brand is no name of the phone catalogue; a set
    // of the vehicle edition alone lists the cars' brands.
    const bool phones
        = std::any_of(models.cbegin(), models.cend(), [](const Model &model) { return model.storageChip >= 0; });
    QStringList series;
    for (const Model &model : models) {
        const bool listed = phones ? model.storageChip >= 0 : hasFlashData(model);
        if (listed && !series.contains(model.brandKey))
            series.append(model.brandKey);
    }
    return series;
}

QList<BreakDownCode> faultCodes(const QList<Model> &models)
{
    // The panics that the sample's reports and the simulated phone's boot log hold; the match texts are those
    // of the normalised panic line (small letters and digits), in order. A code has one description for every
    // interface language: each carries its Chinese and its English.
    const struct
    {
        qint32 id;
        qint32 kind;
        const char *a;
        const char *b;
        const char *excluded;
        const char *zh;
        const char *zh2;
        const char *parts;
        const char *nets;
    } rows[] = {{50001, 28, "wdt", "timeout", "", "看门狗超时 / Watchdog timeout",
                    "检查 PMU 与 CPU 供电 / Check the PMU and the CPU supply", "U2000,U1000", "PP_CPU_PCORE"},
        {50002, 18, "smc", "", "", "SMC 异常 / SMC fault", "检查 I2C 总线上拉 / Check the I2C pull-ups", "U3300",
            "I2C0_SDA,I2C0_SCL"},
        {50003, 24, "nand", "", "timeout", "闪存异常 / Flash fault", "重植闪存或更换 / Reball or replace the flash",
            "U3000", "PP3V0_NAND"},
        {50004, 38, "mic", "missing", "", "麦克风缺失 / Microphone missing",
            "检查尾插排线 / Check the charging port flex", "J5600", "AUDIO_I2S0_BCLK"},
        {50005, 28, SimulatedPhone::PanicMatch, SimulatedPhone::PanicMatch2, "",
            "电池供电欠压 / Battery supply undervoltage",
            "检查电池座与主供电 / Check the battery connector and the main supply", "U2000,J4300",
            "PP_BATT_VCC,PP_VDD_MAIN"}};
    QStringList phones;
    for (const Model &model : models) {
        if (!model.deviceName.isEmpty())
            phones.append(model.deviceName);
    }
    phones.append(QString::fromLatin1(SimulatedPhoneModel::DeviceName));
    QList<BreakDownCode> codes;
    for (const auto &row : rows) {
        BreakDownCode c;
        c.codeId = row.id;
        c.matchKind = row.kind;
        c.codeName = QString::fromLatin1(row.a);
        c.pattern2 = QString::fromLatin1(row.b);
        c.pattern3 = QStringLiteral("sensor");
        c.excludedPattern = QString::fromLatin1(row.excluded);
        c.pattern1 = QString::number(row.id);
        c.bucket = CKolFunction::firstCharIndex(c.codeName);
        c.chineseText = QString::fromUtf8(row.zh);
        c.chineseText2 = QString::fromUtf8(row.zh2);
        c.chipNames = phones;
        c.list2 = QString::fromLatin1(row.parts).split(u',');
        c.list3 = QString::fromLatin1(row.nets).split(u',');
        codes.append(c);
    }
    return codes;
}

QByteArray storageChipTable(const QList<Model> &models)
{
    QByteArray table;
    for (int chip = 0; chip < int(std::size(StorageChips)); ++chip) {
        const StorageChip &c = StorageChips[chip];
        QStringList phones;
        for (const Model &model : models) {
            if (model.storageChip == chip)
                phones.append(model.nameKey);
        }
        table += QStringList {QString::fromUtf8(c.chip), QString::fromUtf8(c.capacity), QString::fromUtf8(c.chipType),
                     QString::fromUtf8(c.vendor), QString::fromUtf8(c.storageKind), QString::fromUtf8(c.ram),
                     QString::fromUtf8(c.ramType), QString::fromUtf8(c.remark), phones.join(u'|')}
                     .join(u';')
                     .toUtf8()
            + '\n';
    }
    return table;
}

QByteArray modelPartTable(const QList<Model> &models)
{
    QStringList entries;
    for (const Model &model : models) {
        if (model.storageChip >= 0)
            entries.append(model.nameKey + u'|' + QLatin1String(StoragePart));
    }
    return entries.join(u';').toUtf8();
}

QStringList chipLibraryFiles()
{
    return CKolFunction::chargeChipFilesOfIPads() + CKolFunction::chargeChipFilesOfMacBooks();
}

QList<std::pair<QString, QString>> firmwareFiles(bool newer)
{
    // At the version the simulated instruments run, so that connecting one finds it up to date; or a step newer,
    // so that it offers the upgrade.
    const QByteArray version = newer ? SimulatedFirmware::NextVersion : SimulatedFirmware::Version;
    QList<std::pair<QString, QString>> files;
    for (const char *name : {"KOL_M_WYNDAL.bin", "KOLV_QUENTARO.bin", "KOLV_PELLAN.bin", "KOLV_NUVELL.bin",
             "KOLV_Rustavel.bin", "KOLV_Ombrelix.bin", "halbern.bin", "KOLV_YORVENT.bin"})
        files.append({QString::fromLatin1(name), QString::fromLatin1(version)});
    // The charge-port tester compares its whole version reply with the image's text, which therefore carries
    // the reply.
    files.append(
        {QStringLiteral("KOLV_FENNIK.bin"), QString::fromLatin1(SimulatedFirmware::versionReply("FENNIK", version))});
    return files;
}

SampleBoard::Size boardSize(const Model &model, int firstBoardParts)
{
    SampleBoard::Size size;
    size.parts = model.first ? firstBoardParts : 500;
    return size;
}

namespace {

// A part's specification as the official library holds it: the values are the numbers alone, their units
// the indexes of the part search's unit lists (kΩ, uF and V, uH and A, MHZ).
PartSpecInfo partSpec(const SampleBoard::Part &part, int deviceType, const QString &storageChip)
{
    PartSpecInfo spec;
    spec.deviceType = deviceType;
    spec.deviceName = part.name;
    // More than ten: every sample drawing has its schematic.
    spec.schematicNumber = 20;
    const quint32 hash = SampleBoard::stableHash(part.name);
    switch (deviceType) {
    case Resistor:
        spec.specs = QStringLiteral("0201");
        spec.resistance = QString::number(10 + hash % 90);
        spec.resistanceType = 1;
        spec.errorValue = QStringLiteral("±1%");
        spec.power = QStringLiteral("0.05");
        break;
    case Capacitor:
        spec.specs = QStringLiteral("0201");
        spec.capacityValue = QString::number(1 + hash % 22);
        spec.resistanceType = 1;
        spec.withstandVoltage = QStringLiteral("6.3");
        spec.ecType = 0;
        spec.errorValue = QStringLiteral("±10%");
        break;
    case Inductor:
        spec.specs = QStringLiteral("0402");
        spec.senseValue = QStringLiteral("0.47");
        spec.resistanceType = 2;
        spec.current = QStringLiteral("2.5");
        spec.ecType = 0;
        spec.errorValue = QStringLiteral("±20%");
        break;
    case Connector:
        spec.specs = QStringLiteral("BTB-%1P").arg(part.pins.size());
        spec.padNumberText = QString::number(part.pins.size());
        spec.padNumber = int(part.pins.size());
        break;
    case Crystal:
        spec.specs = QStringLiteral("2016");
        spec.rate = QStringLiteral("24");
        spec.resistanceType = 0;
        spec.precisions = QStringLiteral("10");
        break;
    default: {
        // A chip's model: the storage chip of the phone, else the initials of what it does and its number.
        QString initials;
        for (const QString &word : part.function.section(QStringLiteral(" / "), 1, 1).split(u' ', Qt::SkipEmptyParts))
            initials.append(word.at(0).toUpper());
        spec.specs = !storageChip.isEmpty() && part.name == QLatin1String(StoragePart) ? storageChip
                                                                                       : initials + part.name.mid(1);
        break;
    }
    }
    return spec;
}

bool isOfType(const SampleBoard::Part &part, int deviceType)
{
    const QChar letters[] = {u'R', u'C', u'L', u'J', u'U', u'D', u'Y'};
    return part.name.startsWith(letters[deviceType]);
}

} // namespace

PartSpecs partSpecs(const QMap<QString, QList<SampleBoard::Part>> &parts, int deviceType)
{
    QHash<QString, QString> storageChips;
    for (const Model &model : phoneCatalogue().models) {
        if (model.storageChip >= 0)
            storageChips.insert(model.nameKey, QString::fromLatin1(StorageChips[model.storageChip].chip));
    }
    PartSpecs out;
    out.texts = {QStringLiteral("08000002")};
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        const qint32 modelIndex = qint32(out.texts.size());
        out.texts.append(it.key());
        for (const SampleBoard::Part &part : it.value()) {
            if (!isOfType(part, deviceType))
                continue;
            PartSpecInfo spec = partSpec(part, deviceType, storageChips.value(it.key()));
            spec.seriesIndex = 0;
            spec.modelIndex = modelIndex;
            out.records.append(spec);
        }
    }
    return out;
}

QList<PinValueRecord> pinValues(const QMap<QString, QList<SampleBoard::Part>> &parts)
{
    QList<PinValueRecord> records;
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        int n = 0;
        for (const SampleBoard::Part &part : it.value()) {
            if (part.kind == SampleBoard::PartKind::Passive || n++ > 3)
                continue;
            for (int pin = 0; pin < part.pins.size() && pin < 6; ++pin) {
                PinValueRecord r;
                r.id = QStringLiteral("%1-%2-%3").arg(it.key(), part.name, part.pins[pin]);
                r.model = it.key();
                r.part = part.name;
                r.pinNo = part.pins[pin];
                r.value = referenceValue(part, pin);
                r.createAccount = QStringLiteral("official");
                records.append(r);
            }
        }
    }
    return records;
}

namespace {

// The official part library: the specifications of every sample board's parts, each under its model, the
// brand's catalogue code and the edition whose catalogue has the model ("0" phone, "1" vehicle), as the part
// search asks for them.
QJsonArray officialParts(int firstBoardParts)
{
    QMap<QString, QList<SampleBoard::Part>> boards;
    QHash<QString, QString> series;
    QHash<QString, QString> platforms;
    const Catalogue catalogues[] = {phoneCatalogue(), vehicleCatalogue()};
    for (int edition = 0; edition < 2; ++edition) {
        const Catalogue &catalogue = catalogues[edition];
        for (const Model &model : catalogue.models) {
            boards.insert(
                model.nameKey, SampleBoard::generate(boardSize(model, firstBoardParts), model.boardKey).parts);
            platforms.insert(model.nameKey, QString::number(edition));
            for (const DrawingInfo &brand : catalogue.nodes) {
                if (brand.nameKey == model.brandKey)
                    series.insert(model.nameKey, brand.code);
            }
        }
    }
    QJsonArray parts;
    for (int type = 0; type < PartDeviceTypeCount; ++type) {
        const PartSpecs specs = partSpecs(boards, type);
        for (const PartSpecInfo &spec : specs.records) {
            const QString model = specs.texts.value(spec.modelIndex);
            parts.append(QJsonObject {{QStringLiteral("deviceType"), type}, {QStringLiteral("userType"), 0},
                {QStringLiteral("platform"), platforms.value(model)}, {QStringLiteral("series"), series.value(model)},
                {QStringLiteral("model"), model}, {QStringLiteral("deviceName"), spec.deviceName},
                {QStringLiteral("specs"), spec.specs}, {QStringLiteral("errorValue"), spec.errorValue},
                {QStringLiteral("resistance"), spec.resistance}, {QStringLiteral("power"), spec.power},
                {QStringLiteral("capacityValue"), spec.capacityValue},
                {QStringLiteral("withstandVoltage"), spec.withstandVoltage},
                {QStringLiteral("senseValue"), spec.senseValue}, {QStringLiteral("current"), spec.current},
                {QStringLiteral("rate"), spec.rate}, {QStringLiteral("precisions"), spec.precisions},
                {QStringLiteral("padNumber"), spec.padNumber},
                {QStringLiteral("schematicNumber"), spec.schematicNumber},
                {QStringLiteral("resistanceType"), spec.resistanceType}, {QStringLiteral("ecType"), spec.ecType}});
        }
    }
    return parts;
}

// The forum's repair cases and questions of each model, on the faults that the sample's other data shows: the
// boot curve's power chip, the charging circuit and the flash chip.
QJsonArray forumPosts()
{
    // Each text in Chinese and in English, the title with the model's name in each language.
    const struct
    {
        const char *section, *author, *title, *titleEn, *text, *textEn;
    } posts[] = {{"case", "维修小王", "%1 不开机，电流停在 0.32 A", "%1 does not boot, the current stops at 0.32 A",
                     "开机电流停在 0.32 A 后回落。测量 PP_VDD_MAIN 对地阻值偏低，更换电源管理 U2000 后正常开机。",
                     "The boot current stops at 0.32 A and falls back. PP_VDD_MAIN read low to ground; it boots "
                     "again with a new power chip U2000."},
        {"case", "13900001111", "%1 不充电", "%1 does not charge",
            "充电口 VBUS 电压正常，电流为零。按充电电路逐点测量，接口识别 U3300 虚焊，补焊后恢复充电。",
            "VBUS at the port is right, but no current flows. Measured point by point along the charging circuit: "
            "the port detector U3300 had a dry joint; it charges again once resoldered."},
        {"ask", "13900002222", "%1 更换闪存 U3000 后要写全字库吗？",
            "%1: does a new flash U3000 need the full flash data?",
            "要。写入同版本的全字库后再开机激活，全字库页可下载本机的全字库。",
            "Yes. Write the full flash data of the same version, then boot and activate it; the flash data page "
            "downloads this model's."}};
    QJsonArray out;
    for (const Catalogue &catalogue : {phoneCatalogue(), vehicleCatalogue()}) {
        for (const Model &model : catalogue.models) {
            for (const auto &post : posts) {
                out.append(QJsonObject {{QStringLiteral("model"), model.nameKey},
                    {QStringLiteral("section"), QLatin1String(post.section)},
                    {QStringLiteral("author"), QString::fromUtf8(post.author)},
                    {QStringLiteral("title"),
                        QString::fromUtf8(post.title).arg(model.chineseName) + QStringLiteral(" / ")
                            + QString::fromUtf8(post.titleEn).arg(model.englishName)},
                    {QStringLiteral("text"),
                        QString::fromUtf8(post.text) + QStringLiteral(" / ") + QString::fromUtf8(post.textEn)},
                    {QStringLiteral("createTime"), QStringLiteral("2024-05-06 10:21:07")}});
            }
        }
    }
    return out;
}

// The fault notes that the service holds for each model: the maker's, on a part and a net of the board and
// tagged with a fault of the model's kind, and one that another user shared. Every sample board has these
// parts and nets. The maker's notes carry its administrator's account, which the lists show as it is in every
// interface language.
QJsonArray faultNotes()
{
    struct Note
    {
        int accountType;
        const char *account;
        int kind; // a part or a net note
        const char *object;
        const char *phoneTicket, *carTicket;
        const char *zh, *en;
    };
    const Note notes[] = {
        {0, "13700000000", FaultRemark::PartNote, "U2000", "T1001", "T4001",
            "开机电流停在 0.32 A 后回落：先量 PP_VDD_MAIN 对地阻值，偏低时更换电源管理 U2000。",
            "The boot current stops at 0.32 A and falls back: measure PP_VDD_MAIN to ground and replace the power "
            "chip U2000 when it reads low."},
        {0, "13700000000", FaultRemark::NetNote, "VBUS_USB", "T1002", "T4002",
            "VBUS_USB 有 5 V 而充电电流为零：检查接口识别 U3300 的焊接。",
            "VBUS_USB carries 5 V but no charging current flows: check the soldering of the port detector U3300."},
        {2, "13900001111", FaultRemark::PartNote, "U3300", "T1002", "T4002", "补焊 U3300 后恢复充电。",
            "Charging came back after U3300 was resoldered."},
    };
    QJsonArray out;
    const Catalogue catalogues[] = {phoneCatalogue(), vehicleCatalogue()};
    for (const Catalogue &catalogue : catalogues) {
        const bool vehicle = catalogue.models.first().layoutKey.isEmpty();
        for (const Model &model : catalogue.models) {
            for (const Note &note : notes) {
                out.append(QJsonObject {{QStringLiteral("createAccount"), QString::fromUtf8(note.account)},
                    {QStringLiteral("modifyAccount"), QString::fromUtf8(note.account)},
                    {QStringLiteral("accountType"), note.accountType},
                    {QStringLiteral("publicFlag"), note.accountType == 0 ? 0 : 1}, {QStringLiteral("checkFlag"), 0},
                    {QStringLiteral("remarkType"), note.kind}, {QStringLiteral("series"), model.brandKey},
                    {QStringLiteral("model"), model.nameKey}, {QStringLiteral("remarkCode"), QString()},
                    {QStringLiteral("ticketCode"), QLatin1String(vehicle ? note.carTicket : note.phoneTicket)},
                    {QStringLiteral("descCn"), QString::fromUtf8(note.zh)},
                    {QStringLiteral("descEn"), QString::fromUtf8(note.en)},
                    {QStringLiteral("remarkObj"), QJsonArray {QLatin1String(note.object)}},
                    {QStringLiteral("offsetX"), 0}, {QStringLiteral("offsetY"), 0},
                    {QStringLiteral("picMD5"), QString()}, {QStringLiteral("descJpgUrl"), QString()},
                    {QStringLiteral("createTime"), QStringLiteral("2024-05-06 10:21:07")}});
            }
        }
    }
    return out;
}

} // namespace

QJsonObject standinFixture(int firstBoardParts)
{
    QJsonObject folders;
    const HelpCatalogue help = helpCatalogue();
    // A manual's folder is its place in the help catalogue below the root; it lists the manual's document,
    // the file that the sample set writes for it.
    for (const Manual &manual : help.manuals)
        folders.insert(
            QStringLiteral("特斯拉\\") + manual.fileName, QJsonArray {manual.fileName + QStringLiteral(".pdfx")});

    // The flash data of each phone with a storage chip and of each car, by its catalogue name and its brand as
    // the series: a phone's by the system versions it was read at, a car's by its controller's versions.
    QJsonArray wordBank;
    int exCode = 1;
    for (const Catalogue &catalogue : {phoneCatalogue(), vehicleCatalogue()}) {
        for (const Model &model : catalogue.models) {
            if (!hasFlashData(model))
                continue;
            const QString versions
                = model.wiringKey.isEmpty() ? QStringLiteral("17.4.1@16.6") : QStringLiteral("V2.1@V1.8");
            wordBank.append(
                QJsonObject {{QStringLiteral("exCode"), QStringLiteral("WB%1").arg(exCode++, 4, 10, QChar(u'0'))},
                    {QStringLiteral("model"), model.nameKey}, {QStringLiteral("series"), model.brandKey},
                    {QStringLiteral("wordVersion"), versions},
                    {QStringLiteral("url"), QStringLiteral("/files/word-bank/%1.zip").arg(model.nameKey)}});
        }
    }

    // Reports of other users that the service has answered, for each edition; the program sends "Test" as the
    // content of every report and asks for the answered ones with that keyword.
    QJsonArray feedback;
    const struct
    {
        const char *platform, *nickname, *title, *reply;
    } reports[] = {{"0", "13900001111", "苹果 12 打开主板图后放大卡顿 / iPhone 12 lags when its board is zoomed",
                       "已在 3.0.1 中优化大图的绘制，请更新后再试。/ Large drawings are drawn faster since 3.0.1: "
                       "please update and try again."},
        {"0", "维修小王", "位置图搜索不到 U3300 / The layout search does not find U3300",
            "位置图已更新，请在个人中心检查数据更新。/ The layout is updated: look for the data update in the personal "
            "centre."},
        {"1", "13900002222", "Model 3 线束图缺少 X050 针脚说明 / The Model 3 wiring diagram lacks the X050 pins",
            "已补充 X050 针脚定义，请更新线束图。/ The X050 pins are added: please update the wiring diagram."}};
    static_assert(std::size(reports) == FeedbackReports);
    int id = FirstFeedbackId;
    for (const auto &report : reports) {
        QJsonArray files;
        for (const QString &picture : feedbackPictures(id))
            files.append(picture);
        feedback.append(QJsonObject {{QStringLiteral("id"), QString::number(id++)},
            {QStringLiteral("nickname"), QString::fromUtf8(report.nickname)},
            {QStringLiteral("userName"), QString::fromUtf8(report.nickname)},
            {QStringLiteral("title"), QString::fromUtf8(report.title)}, {QStringLiteral("files"), files},
            {QStringLiteral("processStatus"), 1}, {QStringLiteral("statusDescription"), QStringLiteral("已处理")},
            {QStringLiteral("replyFeedback"), QString::fromUtf8(report.reply)},
            {QStringLiteral("createTime"), QStringLiteral("2024-05-06 10:21:07")},
            {QStringLiteral("platform"), QLatin1String(report.platform)},
            {QStringLiteral("content"), QStringLiteral("Test")}});
    }
    // The recording of the sample set as the official curve of every model, its fault on the power chip; the
    // curve's English name is its characteristic value.
    QJsonArray curves;
    int curve = 1;
    for (const Catalogue &catalogue : {phoneCatalogue(), vehicleCatalogue()}) {
        for (const Model &model : catalogue.models) {
            curves.append(QJsonObject {{QStringLiteral("errorId"), QStringLiteral("C%1").arg(curve++)},
                {QStringLiteral("userId"), QStringLiteral("official")}, {QStringLiteral("userType"), 0},
                {QStringLiteral("intervalTime"), 10}, {QStringLiteral("model"), model.nameKey},
                {QStringLiteral("series"), model.brandKey},
                {QStringLiteral("errorName"), QStringLiteral("不开机 / No boot")},
                {QStringLiteral("errorDesc"),
                    QStringLiteral("开机电流停在 0.32 A 后回落 / The boot current stops at 0.32 A and falls back")},
                {QStringLiteral("errorType"), QStringLiteral("0")},
                {QStringLiteral("abnormalDevice"), QStringLiteral("U2000,U3300")},
                {QStringLiteral("abnormalNetwork"), QStringLiteral("PP_VDD_MAIN")},
                {QStringLiteral("characteristicValue"), QStringLiteral("No boot")},
                {QStringLiteral("fileName"), bootCurveName() + QStringLiteral(".kolav")}});
        }
    }
    // The stations' options and their firmware, the files that the sample data folder holds: the station window's
    // device page lists them and downloads them.
    QJsonArray deviceOptions;
    QJsonArray configFiles;
    for (const StationFirmware &station : stationFirmware()) {
        deviceOptions.append(QJsonObject {{QStringLiteral("Ver_Name"), QStringLiteral("ORVELL_") + station.model},
            {QStringLiteral("USB_Name"), station.model}, {QStringLiteral("Bin_Name"), station.binName}});
        const QJsonObject firmware {{QStringLiteral("fileName"), station.binName},
            {QStringLiteral("version"), station.version}, {QStringLiteral("url"), station.fileName()},
            {QStringLiteral("updateTime"), QStringLiteral("2024-04-20")},
            {QStringLiteral("descCn"), station.descriptionCn}, {QStringLiteral("descEn"), station.descriptionEn}};
        configFiles.append(QJsonObject {{QStringLiteral("fileName"), station.model},
            {QStringLiteral("url"), station.fileName()}, {QStringLiteral("version"), station.version},
            {QStringLiteral("updateTime"), firmware.value(QLatin1String("updateTime"))},
            {QStringLiteral("list"), QJsonArray {firmware}}});
    }
    return {{QStringLiteral("helpMenu"), folders}, {QStringLiteral("wordBank"), wordBank},
        {QStringLiteral("feedback"), feedback}, {QStringLiteral("curves"), curves},
        {QStringLiteral("partSpecs"), officialParts(firstBoardParts)}, {QStringLiteral("forum"), forumPosts()},
        {QStringLiteral("deviceOptions"), deviceOptions}, {QStringLiteral("configFiles"), configFiles},
        {QStringLiteral("faultNotes"), faultNotes()},
        {QStringLiteral("authenticityCodes"), QJsonArray::fromStringList(authenticityCodes())},
        {QStringLiteral("aiAnswer"), aiAnswer()}};
}

QList<StationFirmware> stationFirmware()
{
    return {{QStringLiteral("TARVOSK"), QStringLiteral("KLV_PowerSupply.bin"), QStringLiteral("V1.2.3"),
                QStringLiteral("输出更稳定"), QStringLiteral("Steadier output")},
        {QStringLiteral("BRISKEL"), QStringLiteral("KLV_HotAir.bin"), QStringLiteral("V1.2.3"),
            QStringLiteral("升温更快"), QStringLiteral("Faster heating")},
        {QStringLiteral("CARDUN"), QStringLiteral("KLV_HotAir_CARDUN.bin"), QStringLiteral("V1.2.3"),
            QStringLiteral("风量更稳"), QStringLiteral("Steadier airflow")},
        {QStringLiteral("VELMOT"), QStringLiteral("KLV_HotAir_VELMOT.bin"), QStringLiteral("V1.2.3"),
            QStringLiteral("温度更准"), QStringLiteral("More accurate temperature")}};
}

QStringList feedbackPictures(int reportId)
{
    return {QStringLiteral("/uploads/feedback/%1-1.jpg").arg(reportId),
        QStringLiteral("/uploads/feedback/%1-2.jpg").arg(reportId)};
}

QStringList authenticityCodes()
{
    return {QStringLiteral("KLV100000000000001"), QStringLiteral("KLV100000000000002"),
        QStringLiteral("KLV100000000000003")};
}

QString aiAnswer()
{
    // Parts and nets of every sample board, so that the answer to a boot log points at the board. One line break
    // between lines and no blank line: the answer views make each line break a paragraph, and a blank line that
    // the service sends inside one event reaches them as nothing, so that the next line, a table or the code
    // block's fence, would run on into the one before.
    return QStringLiteral(
        "## 可能的故障 Likely faults\n"
        "开机电流停在 0.32 A 后回落，多为电源管理芯片 U2000 或充电芯片 U3300 的供电异常。\n"
        "The boot current stops at 0.32 A and falls back: most often the supply of the power chip U2000 or of the "
        "charger U3300.\n"
        "| 测点 Point | 正常值 Normal | 说明 Note |\n"
        "|---|---|---|\n"
        "| PP_VDD_MAIN | 3.8 V | 主供电 Main supply |\n"
        "| U2000 | 0.35 kΩ | 对地阻值 Resistance to ground |\n"
        "| U3300 | 0.55 kΩ | 对地阻值 Resistance to ground |\n"
        "```\n"
        "panic(cpu 0 caller 0xfffffff01a2b3c4d): wdt timeout\n"
        "→ 检查 U2000 Check U2000\n"
        "```\n");
}

QString updateLog(QLatin1String language, const Catalogue &catalogue)
{
    // The first model came with its bus data, the others before it.
    const bool vehicle = catalogue.models.first().layoutKey.isEmpty();
    const bool english = language == QLatin1String("EN");
    QStringList others;
    for (const Model &model : catalogue.models.mid(1))
        others.append(english ? model.englishName : model.chineseName);
    const QString first = english ? catalogue.models.first().englishName : catalogue.models.first().chineseName;
    if (english)
        return QStringLiteral("[2024-05-06]Added %1 motherboard, %2 and bus data.\n[2024-04-20]Added %3 drawings.\n")
            .arg(first, vehicle ? QStringLiteral("wiring diagram") : QStringLiteral("schematic"),
                others.join(QStringLiteral(", ")));
    const QString text = QStringLiteral("[2024-05-06]新增 %1 主板、%2与总线数据。\n[2024-04-20]新增 %3 图纸。\n")
                             .arg(first, vehicle ? QStringLiteral("线束图") : QStringLiteral("电路图"),
                                 others.join(QStringLiteral("、")));
    return language == QLatin1String("TR") ? traditional(text) : text;
}

QStringList softwareNotes()
{
    return {QStringLiteral("3.0.0  新版图纸查看：双面显示、网络高亮、飞线与铜皮显示，电路图与主板双向定位。"),
        QStringLiteral(
            "3.0.0  Drawing viewer: both sides, net highlight, fly lines and copper, two-way locating between "
            "schematic and board."),
        QStringLiteral("2.9.8  修复部分电路图搜索不到器件的问题。 Fixed parts not found in some schematics.")};
}

QList<QStringList> schedule()
{
    // One file serves every interface language: each text carries its Chinese and its English.
    return {{QStringLiteral("型号 Model"), QStringLiteral("图纸 Drawing"), QStringLiteral("状态 State"),
                QStringLiteral("日期 Date")},
        {QStringLiteral("iPhone 15 Pro"), QStringLiteral("主板 Motherboard"), QStringLiteral("制作中 In progress"),
            QStringLiteral("2024-06")},
        {QStringLiteral("Mate 60 Pro"), QStringLiteral("主板 Motherboard"), QStringLiteral("计划 Planned"),
            QStringLiteral("2024-07")}};
}

QByteArray panicReport()
{
    return R"json({"bug_type":"210","timestamp":"2024-05-06 07:08:09.00 +0800","os_version":"iPhone OS 17.4.1 (21E236)","incident_id":"4B2C0D6A-1F00-4C77-9E55-2A6E7D1B3C40"}
{"build":"iPhone OS 17.4.1 (21E236)","product":"iPhone13,2","kernel":"Darwin Kernel Version 23.4.0","incident":"4B2C0D6A-1F00-4C77-9E55-2A6E7D1B3C40","crashReporterKey":"0123456789abcdef","date":"2024-05-06 07:08:09.00 +0800","panicString":"panic(cpu 0 caller 0xfffffff01a2b3c4d): wdt timeout: no checkins from watchdogd in 180 seconds\nDebugger message: panic\nMemory ID: 0x6\n","panicFlags":"0x0"}
)json";
}

QString bootCurveName()
{
    return CKolFunction::md5OfString(QStringLiteral("sample boot curve"));
}

QList<double> bootCurve()
{
    // A power-on: inrush, a plateau while the processor boots, then a settled draw (amperes, 100 samples a second).
    QList<double> samples;
    for (int i = 0; i < 800; ++i) {
        const double t = i / 100.0;
        double a = t < 0.2 ? 0.9 * t / 0.2 : t < 1.5 ? 0.18 + 0.05 * qSin(t * 9) : t < 3.0 ? 0.32 : 0.21;
        samples.append(a + 0.004 * qSin(i * 1.7));
    }
    return samples;
}

} // namespace SampleContent
