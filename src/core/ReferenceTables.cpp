#include "core/ReferenceTables.h"

#include <QCoreApplication>

#include <algorithm>

QList<PanicDiagnosis> builtInPanicDiagnoses();

QList<PanicDiagnosis> g_panicDiagnoses;
QList<AppleDeviceEntry> g_appleDeviceTable;
QList<ModelNodeEntry> g_modelNodeTable;
QList<ReferenceImageEntry> g_currentReferenceImages;
QList<CircuitCategory> g_circuitCategories;
QStringList g_chargePortSignalNamesZh;
QStringList g_chargePortSignalNamesEn;
QStringList g_chargePortPinNames;
QStringList g_chargePortPinNamesS;

namespace {

// Product types repeat where one phone came with several boards.
constexpr const char *AppleDevices[][3] = {
    {"iPhone1,1", "m68ap", "iPhone 2G"},
    {"iPhone1,2", "n82ap", "iPhone 3G"},
    {"iPhone2,1", "n88ap", "iPhone 3GS"},
    {"iPhone3,1", "n90ap", "iPhone 4"},
    {"iPhone3,2", "n90bap", "iPhone 4"},
    {"iPhone3,3", "n92ap", "iPhone 4"},
    {"iPhone4,1", "n94ap", "iPhone 4s"},
    {"iPhone5,1", "n41ap", "iPhone 5"},
    {"iPhone5,2", "n42ap", "iPhone 5"},
    {"iPhone5,3", "n48ap", "iPhone 5c"},
    {"iPhone5,4", "n49ap", "iPhone 5c"},
    {"iPhone6,1", "n51ap", "iPhone 5s"},
    {"iPhone6,2", "n53ap", "iPhone 5s"},
    {"iPhone7,1", "n56ap", "iPhone 6 Plus"},
    {"iPhone7,2", "n61ap", "iPhone 6"},
    {"iPhone8,1", "n71ap", "iPhone 6s"},
    {"iPhone8,1", "n71map", "iPhone 6s"},
    {"iPhone8,2", "n66ap", "iPhone 6s Plus"},
    {"iPhone8,2", "n66map", "iPhone 6s Plus"},
    {"iPhone8,4", "n69ap", "iPhone SE(1rd generation)"},
    {"iPhone8,4", "n69uap", "iPhone SE(1rd generation)"},
    {"iPhone9,1", "d10ap", "iPhone 7"},
    {"iPhone9,2", "d11ap", "iPhone 7 Plus"},
    {"iPhone9,3", "d101ap", "iPhone 7"},
    {"iPhone9,4", "d111ap", "iPhone 7 Plus"},
    {"iPhone10,1", "d20ap", "iPhone 8"},
    {"iPhone10,2", "d21ap", "iPhone 8 Plus"},
    {"iPhone10,3", "d22ap", "iPhone X"},
    {"iPhone10,4", "d201ap", "iPhone 8"},
    {"iPhone10,5", "d211ap", "iPhone 8 Plus"},
    {"iPhone10,6", "d221ap", "iPhone X"},
    {"iPhone11,2", "d321ap", "iPhone XS"},
    {"iPhone11,4", "d331ap", "iPhone XS Max"},
    {"iPhone11,6", "d331pap", "iPhone XS Max"},
    {"iPhone11,8", "n841ap", "iPhone XR"},
    {"iPhone12,1", "n104ap", "iPhone 11"},
    {"iPhone12,3", "d421ap", "iPhone 11 Pro"},
    {"iPhone12,5", "d431ap", "iPhone 11 Pro Max"},
    {"iPhone12,8", "d79ap", "iPhone SE(2rd generation)"},
    {"iPhone13,1", "d52gap", "iPhone 12 mini"},
    {"iPhone13,2", "d53gap", "iPhone 12"},
    {"iPhone13,3", "d53pap", "iPhone 12 Pro"},
    {"iPhone13,4", "d54pap", "iPhone 12 Pro Max"},
    {"iPhone14,2", "d63ap", "iPhone 13 Pro"},
    {"iPhone14,3", "d64ap", "iPhone 13 Pro Max"},
    {"iPhone14,4", "d16ap", "iPhone 13 mini"},
    {"iPhone14,5", "d17ap", "iPhone 13"},
    {"iPhone14,6", "d49ap", "iPhone SE(3rd generation)"},
    {"iPhone14,7", "d27ap", "iPhone 14"},
    {"iPhone14,8", "d28ap", "iPhone 14 Plus"},
    {"iPhone15,2", "d73ap", "iPhone 14 Pro"},
    {"iPhone15,3", "d74ap", "iPhone 14 Pro Max"},
    {"iPhone15,4", "d37ap", "iPhone 15"},
    {"iPhone15,5", "d38ap", "iPhone 15 Plus"},
    {"iPhone16,1", "d83ap", "iPhone 15 Pro"},
    {"iPhone16,2", "d84ap", "iPhone 15 Pro Max"},
};

// Node codes repeat for variants that share a drawing. The spellings are those the catalogue
// packages use; the last three rows give the same nodes under the device table's names.
constexpr const char *ModelNodes[][2] = {
    {"08000501", "iPhone 12 mini"},
    {"08002550", "iPhone 14 Pro Max"},
    {"08002548", "iPhone 14 Pro"},
    {"08002546", "iPhone 14 Plus"},
    {"08002544", "iPhone 14"},
    {"08001148", "iPhone 13 Pro Max"},
    {"08000980", "iPhone 13 Pro"},
    {"08001199", "iPhone 13"},
    {"08001091", "iPhone 13 mini"},
    {"08000492", "iPhone 12 Pro Max"},
    {"08000496", "iPhone 12 Pro"},
    {"08000498", "iPhone 12"},
    {"08000438", "iPhone 11 Pro max"},
    {"08000437", "iPhone 11 Pro"},
    {"08000503", "iPhone 11"},
    {"08000494", "iPhone XS Max"},
    {"08000519", "iPhone XS"},
    {"08000506", "iPhone XR"},
    {"08000439", "iPhone X"},
    {"08000079", "iPhone 8 Plus"},
    {"08000081", "iPhone 8"},
    {"08000083", "iPhone 7 Plus"},
    {"08000085", "iPhone 7"},
    {"08000087", "iPhone 6s Plus"},
    {"08000088", "iPhone 6s"},
    {"08000089", "iPhone 6 Plus"},
    {"08000090", "iPhone 6"},
    {"08000085", "iPhone 7(Global)"},
    {"08000083", "iPhone 7 Plus(Global)"},
    {"08000085", "iPhone 7(GSM)"},
    {"08000083", "iPhone 7 Plus(GSM)"},
    {"08000081", "iPhone 8(Global)"},
    {"08000079", "iPhone 8 Plus(Global)"},
    {"08000439", "iPhone X(Global)"},
    {"08000081", "iPhone 8(GSM)"},
    {"08000079", "iPhone 8 Plus(GSM)"},
    {"08000439", "iPhone X(GSM)"},
    {"08000494", "iPhone XS Max(China)"},
    {"08000505", "iPhone SE(2nd gen)"},
    {"08001979", "iPhone SE(3rd gen)"},
    {"08000641", "iPad"},
    {"08000640", "iPad 2(WiFi)"},
    {"08000640", "iPad 2(GSM)"},
    {"08000640", "iPad 2(CDMA)"},
    {"08000640", "iPad 2(WiFi)R2 2012"},
    {"08000575", "iPad mini(WiFi)"},
    {"08000574", "iPad mini(GSM)"},
    {"08000574", "iPad mini(Global)"},
    {"08000639", "iPad(3rd gen, WiFi)"},
    {"08000639", "iPad(3rd gen, CDMA)"},
    {"08000639", "iPad(3rd gen, GSM)"},
    {"08000638", "iPad(4th gen, WiFi)"},
    {"08000638", "iPad(4th gen, GSM)"},
    {"08000638", "iPad(4th gen, Global)"},
    {"08000581", "iPad Air(WiFi)"},
    {"08000580", "iPad Air(Cellular)"},
    {"08000580", "iPad Air(China)"},
    {"08000573", "iPad mini 2(WiFi)"},
    {"08000572", "iPad mini 2(Cellular)"},
    {"08000572", "iPad mini 2(China)"},
    {"08000570", "iPad mini (WiFi)"},
    {"08000570", "iPad mini 3(Cellular)"},
    {"08000570", "iPad mini 3(China)"},
    {"08000847", "iPad mini 4(WiFi)"},
    {"08000568", "iPad mini 4(Cellular)"},
    {"08000861", "iPad Air 2(WiFi)"},
    {"08000578", "iPad Air 2(Cellular)"},
    {"08000561", "iPad Pro 9.7-inch(WiFi)"},
    {"08000971", "iPad Pro 9.7-inch(Cellular)"},
    {"08001070", "iPad Pro 12.9-inch(1st gen, WiFi)"},
    {"08001070", "iPad Pro 12.9-inch(1st gen, Cellular)"},
    {"08000786", "iPad(5th gen, WiFi)"},
    {"08000786", "iPad(5th gen, WiFi)"},
    {"08000786", "iPad(5th gen, Cellular)"},
    {"08000786", "iPad(5th gen, Cellular)"},
    {"08000760", "iPad Pro 12.9-inch(2nd gen, WiFi)"},
    {"08000760", "iPad Pro 12.9-inch(2nd gen, Cellular)"},
    {"08000563", "iPad Pro 10.5-inch(WiFi)"},
    {"08000562", "iPad Pro 10.5-inch(Cellular)"},
    {"08000784", "iPad(6th gen, WiFi)"},
    {"08000564", "iPad(6th gen, Cellular)"},
    {"08000764", "iPad(7th gen, WiFi)"},
    {"08002067", "iPad(7th gen, Cellular)"},
    {"08000559", "iPad Pro 11-inch(1st gen, WiFi)"},
    {"08000559", "iPad Pro 11-inch(1st gen, WiFi, 1TB)"},
    {"08000558", "iPad Pro 11-inch(1st gen, Cellular)"},
    {"08000558", "iPad Pro 11-inch(1st gen, Cellular, 1TB)"},
    {"08000845", "iPad mini(5th gen, WiFi)"},
    {"08000845", "iPad mini(5th gen, Cellular)"},
    {"08000790", "iPad Air(3rd gen, WiFi)"},
    {"08000788", "iPad Air(3rd gen, Cellular)"},
    {"08000507", "iPad(8th gen, WiFi)"},
    {"08000507", "iPad(8th gen, Cellular)"},
    {"08001541", "iPad(9th gen, WiFi)"},
    {"08001541", "iPad(9th gen, Cellular)"},
    {"08001331", "iPad Air(4th gen, WiFi)"},
    {"08001331", "iPad Air(4th gen, Cellular)"},
    {"08001511", "iPad mini(6th gen, WiFi)"},
    {"08001511", "iPad mini(6th gen, Cellular)"},
    {"08000438", "iPhone 11 Pro Max"},
    {"08000505", "iPhone SE(2rd generation)"},
    {"08001979", "iPhone SE(3rd generation)"},
};

constexpr const char *CircuitCategories[][3] = {
    {"常用电路*", "Common circuits", "A01"},
    {"开机电路*", "Power on circuit", "A02"},
    {"时钟电路*", "Clock circuit", "A03"},
    {"总线电路*", "Bus circuit", "A04"},
    {"充电电路*", "Charging circuit", "A05"},
    {"联机电路*", "Online circuit", "A06"},
    {"显示电路*", "display circuit", "A07"},
    {"触摸电路*", "Touch circuit", "A08"},
    {"相机电路*", "Camera circuit", "A09"},
    {"闪光灯电路*", "Flash circuit", "B01"},
    {"音频电路*", "Audio circuit", "B02"},
    {"振动电路*", "Vibration circuit", "B03"},
    {"按键电路*", "Button circuit", "B04"},
    {"WIFI + 蓝牙*", "WIFI + Bluetooth", "B05"},
    {"NFC电路*", "NFC circuit", "B06"},
    {"GPS电路*", "GPS circuit", "B07"},
    {"传感器电路*", "Sensor circuit", "B08"},
    {"基带电路*", "Baseband circuit", "B09"},
    {"其它电路*", "Other circuits", "C01"},
};

// Chinese name, English name, pin, pin of the second connector row.
constexpr const char *ChargePortSignals[][4] = {
    {"附件识别ACC1", "Attachment Identification ACC1", "ID0", "ID0_S"},
    {"附件识别ACC2", "Attachment Identification ACC2", "ID1", "ID1_S"},
    {"快充协议CC1", "Fast Charging Protocol 1", "CC1", "CC1_S"},
    {"快充协议CC2", "Fast Charging Protocol 2", "CC2", "CC2_S"},
    {"TYPEC_SBU1总线", "TYPEC-SBU1 bus", "SBU1", "SBU1_S"},
    {"TYPEC_SBU2总线", "TYPEC-SBU2 bus", "SBU2", "SBU2_S"},
    {"USB3.0接收1负", "USB 3.0 receive 1 negative", "RX1-", "RX1-_S"},
    {"USB3.0接收1正", "USB 3.0 receive 1 positive", "RX1+", "RX1+_S"},
    {"USB3.0接收2负", "USB 3.0 receive 2 negative", "RX2-", "RX2-_S"},
    {"USB3.0接收2正", "USB 3.0 receive 2 positive", "RX2+", "RX2+_S"},
    {"USB3.0发送1负", "USB 3.0 send 1 negative", "TX1-", "TX1-_S"},
    {"USB3.0发送1正", "USB 3.0 send 1 positive", "TX1+", "TX1+_S"},
    {"USB3.0发送2负", "USB 3.0 send 2 negatives", "TX2-", "TX2-_S"},
    {"USB3.0发送2正", "USB 3.0 send 2 positive", "TX2+", "TX2+_S"},
    {"USB数据负", "USB data negative", "D-", "D-_S"},
    {"USB数据负1", "USB data negative 1", "L0n", "L0n_S"},
    {"USB数据负2", "USB data negative 2", "L1n", "L1n_S"},
    {"USB数据正", "USB data positive", "D+", "D+_S"},
    {"USB数据正1", "USB data positive 1", "L0p", "L0p_S"},
    {"USB数据正2", "USB data positive 2", "L1p", "L1p_S"},
    {"VBUS 电压", "VBUS voltage", "VBUS", "VBUS_S"},
    {"GND", "GND", "GND", "GND_S"},
};

struct ReferenceImageRow
{
    const char *title;
    const char *image;
};

constexpr ReferenceImageRow ReferenceImagesChinese[] = {
    {QT_TRANSLATE_NOOP("CKolFunction", "高通CPU参考波形"), "CurrentReference01.png"},
    {QT_TRANSLATE_NOOP("CKolFunction", "XXX参考波形"), "CurrentReference02.png"},
    {QT_TRANSLATE_NOOP("CKolFunction", "YYY参考波形"), "CurrentReference03.png"},
};
constexpr ReferenceImageRow ReferenceImagesOther[] = {
    {QT_TRANSLATE_NOOP("CKolFunction", "Qualcomm CPU reference waveform"), "CurrentReference11.png"},
    {QT_TRANSLATE_NOOP("CKolFunction", "XXX reference waveform"), "CurrentReference12.png"},
    {QT_TRANSLATE_NOOP("CKolFunction", "YYY reference waveform"), "CurrentReference13.png"},
};

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

namespace CKolFunction {

void fillReferenceImages(int language)
{
    for (const ReferenceImageRow &row : language == 1 ? ReferenceImagesChinese : ReferenceImagesOther)
        g_currentReferenceImages.append(
            {QCoreApplication::translate("CKolFunction", row.title), text(row.image), false});
}

void fillReferenceTables()
{
    g_panicDiagnoses.append(builtInPanicDiagnoses());
    for (const auto &row : AppleDevices)
        g_appleDeviceTable.append({text(row[0]), text(row[1]), text(row[2])});
    for (const auto &row : ModelNodes)
        g_modelNodeTable.append({text(row[0]), text(row[1])});
    for (const auto &row : CircuitCategories)
        g_circuitCategories.append({text(row[0]), text(row[1]), text(row[2])});
    std::sort(g_circuitCategories.begin(), g_circuitCategories.end(), compareByThirdText);
    for (const auto &row : ChargePortSignals) {
        g_chargePortSignalNamesZh.append(text(row[0]));
        g_chargePortSignalNamesEn.append(text(row[1]));
        g_chargePortPinNames.append(text(row[2]));
        g_chargePortPinNamesS.append(text(row[3]));
    }
}

bool compareBySecondText(const ModelNodeEntry &a, const ModelNodeEntry &b)
{
    return a.modelName < b.modelName;
}

bool compareByThirdText(const CircuitCategory &a, const CircuitCategory &b)
{
    return a.code < b.code;
}

const QStringList &chargeChipFilesOfIPads()
{
    static const QStringList names = {
        QStringLiteral("11寸1代-W25Q80V_CD3215测.bin"),
        QStringLiteral("11寸2代-W25Q80V_CD3217B12测.bin"),
        QStringLiteral("11寸3代-3217B12解决刷机工程码片资料.bin"),
        QStringLiteral("11寸3代CD3217B12-W25Q1608D-2M版本-测.bin"),
        QStringLiteral("11寸3代-W25Q80V_CD3217B12-1M测.bin"),
        QStringLiteral("11寸4代W25Q80V-CD3217B13测.bin"),
        QStringLiteral("11寸5代M4,SN25A23P-D25Q80.bin"),
        QStringLiteral("12.9寸3代-W25Q80V_CD3215.bin"),
        QStringLiteral("12.9寸4代-W25Q80V_CD3217B12测 - .bin"),
        QStringLiteral("12.9寸5代W25Q80V_CD3217B12测.bin"),
        QStringLiteral("12.9寸6代W25Q80V_CD3217B13测1.bin"),
        QStringLiteral("12.9寸6代W25Q80V_CD3217B13测2  .bin"),
        QStringLiteral("AIR4-A2316-cd3217b12-W25Q80V.bin"),
        QStringLiteral("AIR4-A2316特CD3217B12-W25Q80V工程码片-解决不连电脑.bin"),
        QStringLiteral("AIR5-A2588国行CD217B12-W25Q80V@.BIN"),
        QStringLiteral("AIR5-A2588特CD217B12-W25Q80V工程码片.bin"),
        QStringLiteral("Air6-Ti48C3P-8脚充电码片.Bin"),
        QStringLiteral("iPad10-A2696-cd3217b13测.bin"),
        QStringLiteral("Mini6-A2567-CD3217B12-W25Q80V测.bin"),
    };
    return names;
}

const QStringList &chargeChipFilesOfMacBooks()
{
    static const QStringList names = {
        QStringLiteral("A1932-W25Q80V@SOIC8__CD3215.BIN"),
        QStringLiteral("A2141-W25Q80V@SOIC8测试.BIN"),
        QStringLiteral("A2159-W25Q80V@SOIC8_CD3217.BIN"),
        QStringLiteral("A2991-M3CPU-SN24A12充电码片.Bin"),
        QStringLiteral("MAC-A1932-W25Q80V@SOIC8__CD3215.BIN"),
        QStringLiteral("MAC-A2141-W25Q80V@SOIC8测试.BIN"),
        QStringLiteral("MAC-A2159-W25Q80V@SOIC8_CD3217.BIN"),
        QStringLiteral("MAC-A2337和A2338充电码片W25Q80V.BIN"),
    };
    return names;
}

} // namespace CKolFunction
