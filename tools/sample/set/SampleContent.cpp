#include "sample/set/SampleContent.h"

#include "core/TextUtils.h"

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
};

struct BrandRow
{
    const char *code;
    const char *nameKey;
    const char *english;
    const char *chinese;
};

// Kinds of catalogue nodes: 0 a folder, 1 a board drawing, 2 a document drawing, 3 a picture board.
enum NodeKind { Folder = 0, BoardDrawing = 1, DocumentDrawing = 2, PictureDrawing = 3 };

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
    return out;
}

} // namespace

Catalogue phoneCatalogue()
{
    return catalogue(
        {{"08000002", "IDS_APPLE", "Apple", "苹果"}, {"08000292", "IDS_HUAWEI", "Huawei", "华为"},
            {"08000305", "IDS_XIAOMI", "Xiaomi", "小米"}, {"08000938", "IDS_REPAIR_ZONE", "Repair zone", "维修专区"}},
        {{"08000002", "IDS_IPHONE_12", "iPhone 12", "苹果 12", "820-02020"},
            {"08000002", "IDS_IPHONE_13_PRO", "iPhone 13 Pro", "苹果 13 Pro", "820-02382"},
            {"08000292", "IDS_HUAWEI_MATE40_PRO", "Mate 40 Pro", "华为 Mate 40 Pro", "NOH-AN00"},
            {"08000305", "IDS_XIAOMI_MI11", "Mi 11", "小米 11", "M2011K2C"}},
        false);
}

Catalogue vehicleCatalogue()
{
    return catalogue({{"08004564", "IDS_TESLA", "Tesla", "特斯拉"}, {"08005092", "IDS_BYD", "BYD", "比亚迪"}},
        {{"08004564", "IDS_TSL_MODEL3", "Model 3", "Model 3", "1525339-00"},
            {"08005092", "IDS_BYD_HAN_EV", "Han EV", "汉 EV", "HAN-EV-BCM"}},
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

SampleWriters::SignalChainData signalChain(const QString &model)
{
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
    const QString charge = line("充电输入", "Charging input", SignalLine::Nets,
        {QStringLiteral("VBUS_USB"), QStringLiteral("PP_VDD_BOOST"), QStringLiteral("PP_BATT_VCC")});
    const QString usb = line("USB 数据正 2", "USB data positive 2", SignalLine::Nets, {QStringLiteral("USB_DP0")});
    const QString main = line("主供电", "Main supply", SignalLine::Nets, {QStringLiteral("PP_VDD_MAIN")});
    const QString pmu
        = line("电源芯片", "Power chip", SignalLine::Parts, {QStringLiteral("U2000"), QStringLiteral("U3300")});
    SignalClass power(QStringLiteral("供电"), QStringLiteral("Power"), model);
    power.id = CKolFunction::md5OfString(model + QStringLiteral("~Power"));
    chain.classes.append(power);
    chain.classMembers.append({charge, main, pmu});
    SignalClass data(QStringLiteral("数据"), QStringLiteral("Data"), model);
    data.id = CKolFunction::md5OfString(model + QStringLiteral("~Data"));
    chain.classes.append(data);
    chain.classMembers.append({usb});
    // A charging circuit: its group node and the measuring nodes in order.
    const QString group = CKolFunction::md5OfString(model + QStringLiteral("~charging"));
    const auto addNode = [&](int id, const char *zh, const char *en, int order, const QString &lineKey) {
        SignalNode n;
        n.nodeId = id;
        n.chineseName = QString::fromUtf8(zh);
        n.englishName = QString::fromUtf8(en);
        n.valueA = order;
        n.valueText1 = group;
        n.id = CKolFunction::md5OfString(model + u'~' + n.englishName);
        n.valueText2 = order ? group : QString();
        n.textA = lineKey;
        n.numberC = lineKey.isEmpty() ? 0 : 10000;
        chain.nodes.append(n);
    };
    addNode(1, "充电电路", "Charging circuit", 0, QString());
    addNode(2, "尾插 VBUS", "Dock VBUS", 1, charge);
    addNode(3, "主供电", "Main supply", 2, main);
    addNode(4, "电源芯片", "Power chip", 3, pmu);
    return chain;
}

ReferenceData referenceData(const SampleBoard::Board &board)
{
    ReferenceData out;
    for (const SampleBoard::Part &part : board.parts) {
        if (part.kind == SampleBoard::PartKind::Passive) {
            if (out.pins.size() < 400) {
                for (int pin = 0; pin < part.pins.size(); ++pin) {
                    const bool ground = part.nets[pin] == QLatin1String("GND");
                    out.pins.append({part.name, part.pins[pin],
                        ground ? QStringLiteral("0")
                               : QStringLiteral("%1").arg(300 + SampleBoard::stableHash(part.name) % 500),
                        ground ? QStringLiteral("0.000")
                               : QStringLiteral("0.%1").arg(400 + SampleBoard::stableHash(part.name) % 400),
                        0, 0, nullptr});
                }
            }
            continue;
        }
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
    QList<CKolBusData> records;
    qint32 id = 1;
    for (const Model &model : models) {
        const struct
        {
            const char *type;
            const char *device;
            const char *points;
            qint32 kind;
        } rows[] = {{"UART", "AP 调试串口 AP debug UART", "TP-0101,TP-0102", 0},
            {"I2C", "U3300 充电芯片 charger", "TP2301,TP2302", 0}, {"I2C", "U5000 音频 audio", "TP5001,TP5002", 1},
            {"EEPROM", "U4300 EEPROM", "TP-0430", 9}, {"SPI", "U3000 闪存 NAND", "TP3001", 9}};
        for (const auto &row : rows) {
            CKolBusData r;
            r.modelKey = model.nameKey;
            r.groupKey = QStringLiteral("main");
            r.deviceName = QString::fromUtf8(row.device);
            r.pointText = QString::fromLatin1(row.points);
            r.busText1 = QStringLiteral("SDA 1.8V");
            r.busText2 = QStringLiteral("SCL 1.8V");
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
    QList<FENNIKData> list;
    for (const Model &model : models)
        list.append({model.nameKey, {}, QStringLiteral("@VBUS 5.02V@D+ 0.62V@D- 0.61V@CC1 0.41V@CC2 0.00V@ID 1.80V@")});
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

QStringList wordLibrarySeries()
{
    return {QStringLiteral("iPhone 12"), QStringLiteral("iPhone 13 Pro"), QStringLiteral("Mate 40 Pro")};
}

QList<BreakDownCode> faultCodes()
{
    const struct
    {
        qint32 id;
        qint32 kind;
        const char *a;
        const char *b;
        const char *zh;
        const char *zh2;
        const char *parts;
        const char *nets;
    } rows[] = {{50001, 28, "wdt", "timeout", "看门狗超时", "检查 PMU 与 CPU 供电", "U2000,U1000", "PP_CPU_PCORE"},
        {50002, 18, "smc", "", "SMC 异常", "检查 I2C 总线上拉", "U3300", "I2C0_SDA,I2C0_SCL"},
        {50003, 24, "nand", "", "闪存异常", "重植闪存或更换", "U3000", "PP3V0_NAND"},
        {50004, 38, "mic", "missing", "麦克风缺失", "检查尾插排线", "J5600", "AUDIO_I2S0_BCLK"}};
    QList<BreakDownCode> codes;
    for (const auto &row : rows) {
        BreakDownCode c;
        c.codeId = row.id;
        c.matchKind = row.kind;
        c.codeName = QString::fromLatin1(row.a);
        c.pattern2 = QString::fromLatin1(row.b);
        c.pattern3 = QStringLiteral("sensor");
        c.pattern1 = QString::number(row.id);
        c.bucket = CKolFunction::firstCharIndex(c.codeName);
        c.chineseText = QString::fromUtf8(row.zh);
        c.chineseText2 = QString::fromUtf8(row.zh2);
        c.chipNames = {QStringLiteral("iPhone 12"), QStringLiteral("iPhone 13 Pro")};
        c.list2 = QString::fromLatin1(row.parts).split(u',');
        c.list3 = QString::fromLatin1(row.nets).split(u',');
        codes.append(c);
    }
    return codes;
}

QByteArray storageChipTable()
{
    return "KIOXIA THGAF9G9L4LBAIR;64GB;NAND;KIOXIA;UFS;4GB;LPDDR4X;-;iPhone 12|iPhone 12 mini\n"
           "SanDisk SDRGJHIDR-128G;128GB;NAND;SanDisk;UFS;6GB;LPDDR4X;-;iPhone 13 Pro\n"
           "Hynix H9HQ15AFAMBDAR;256GB;UFS;SK hynix;UFS;8GB;LPDDR5;双面 BGA;Mate 40 Pro|Mi 11\n";
}

QByteArray modelPartTable()
{
    return "iPhone 12|U3000;iPhone 13 Pro|U3000;Mate 40 Pro|U3000;Mi 11|U3000";
}

PartSpecs partSpecs(const QMap<QString, QList<SampleBoard::Part>> &parts, int deviceType)
{
    PartSpecs out;
    out.texts = {QStringLiteral("08000002")};
    const QChar letters[] = {u'R', u'C', u'L', u'J', u'U', u'D', u'Y'};
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        const qint32 modelIndex = qint32(out.texts.size());
        out.texts.append(it.key());
        int n = 0;
        for (const SampleBoard::Part &part : it.value()) {
            if (!part.name.startsWith(letters[deviceType]) || n++ >= 60)
                continue;
            PartSpecInfo spec;
            spec.deviceName = part.name;
            spec.seriesIndex = 0;
            spec.modelIndex = modelIndex;
            spec.schematicNumber = 2;
            spec.specs = deviceType == 3 ? QStringLiteral("BTB-%1P").arg(part.pins.size()) : QStringLiteral("0201");
            spec.resistance = QStringLiteral("%1").arg(10 + SampleBoard::stableHash(part.name) % 90);
            spec.resistanceType = 1;
            spec.errorValue = QStringLiteral("±1%");
            spec.power = QStringLiteral("1/20W");
            spec.capacityValue = QStringLiteral("%1").arg(1 + SampleBoard::stableHash(part.name) % 22);
            spec.withstandVoltage = QStringLiteral("6.3V");
            spec.senseValue = QStringLiteral("0.47");
            spec.current = QStringLiteral("2.5A");
            spec.padNumberText = QString::number(part.pins.size());
            spec.rate = QStringLiteral("24MHz");
            spec.precisions = QStringLiteral("±10ppm");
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
                r.value = QStringLiteral("0.%1").arg(300 + pin * 37);
                r.createAccount = QStringLiteral("official");
                records.append(r);
            }
        }
    }
    return records;
}

QString updateLog(QLatin1String language)
{
    if (language == QLatin1String("EN"))
        return QStringLiteral("[2024-05-06]Added iPhone 13 Pro motherboard, schematic and bus data.\n"
                              "[2024-04-20]Added Mate 40 Pro and Mi 11 drawings.\n");
    if (language == QLatin1String("TR"))
        return QStringLiteral("[2024-05-06]新增 iPhone 13 Pro 主機板、電路圖與匯流排資料。\n[2024-04-20]新增華為 Mate "
                              "40 Pro、小米 11 圖紙。\n");
    return QStringLiteral(
        "[2024-05-06]新增 iPhone 13 Pro 主板、电路图与总线数据。\n[2024-04-20]新增华为 Mate 40 Pro、小米 11 图纸。\n");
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
    return {{QStringLiteral("型号"), QStringLiteral("图纸"), QStringLiteral("状态"), QStringLiteral("日期")},
        {QStringLiteral("iPhone 15 Pro"), QStringLiteral("主板"), QStringLiteral("制作中"), QStringLiteral("2024-06")},
        {QStringLiteral("Mate 60 Pro"), QStringLiteral("主板"), QStringLiteral("计划"), QStringLiteral("2024-07")}};
}

QByteArray panicReport()
{
    return R"json({"bug_type":"210","timestamp":"2024-05-06 07:08:09.00 +0800","os_version":"iPhone OS 17.4.1 (21E236)","incident_id":"4B2C0D6A-1F00-4C77-9E55-2A6E7D1B3C40"}
{"build":"iPhone OS 17.4.1 (21E236)","product":"iPhone13,2","kernel":"Darwin Kernel Version 23.4.0","incident":"4B2C0D6A-1F00-4C77-9E55-2A6E7D1B3C40","crashReporterKey":"0123456789abcdef","date":"2024-05-06 07:08:09.00 +0800","panicString":"panic(cpu 0 caller 0xfffffff01a2b3c4d): wdt timeout: no checkins from watchdogd in 180 seconds\nDebugger message: panic\nMemory ID: 0x6\n","panicFlags":"0x0"}
)json";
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
