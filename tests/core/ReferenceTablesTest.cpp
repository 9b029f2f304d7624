#include "core/ReferenceTables.h"

#include <gtest/gtest.h>

using namespace CKolFunction;

namespace {

// How the crash-analysis page diagnoses a line: the first row whose text occurs in it.
int diagnose(const QString &line)
{
    for (int i = 0; i < g_panicDiagnoses.size(); ++i) {
        if (line.contains(g_panicDiagnoses[i].panicText))
            return i;
    }
    return -1;
}

// How the crash-log analysis finds a model's drawing: the last row with that name.
QString nodeOfModel(const QString &model)
{
    for (qsizetype i = g_modelNodeTable.size() - 1; i >= 0; --i) {
        if (g_modelNodeTable[i].modelName == model)
            return g_modelNodeTable[i].nodeCode;
    }
    return {};
}

} // namespace

TEST(ReferenceTables, PanicRowsMatchLongestTextFirst)
{
    fillReferenceTables();
    ASSERT_EQ(g_panicDiagnoses.size(), 122);
    const struct
    {
        const char *line;
        int row;
    } cases[] = {
        {"panic(cpu 0): AOP PANIC No pulse on PMU", 32},
        {"AOP PANIC systick", 85},
        {"x AOP NMI POWER y", 65},
        {"AOP panic AMCC ERROR", 37},
        {"userspace watchdog timeout: no successful checkins from com.apple.thermalmonitord", 0},
        {"WDT timeout", 78},
        {"aop panic", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(diagnose(QString::fromUtf8(c.line)), c.row) << c.line;
    for (const PanicDiagnosis &row : std::as_const(g_panicDiagnoses)) {
        EXPECT_FALSE(row.partZh.isEmpty()) << row.panicText.toStdString();
        EXPECT_FALSE(row.partEn.isEmpty()) << row.panicText.toStdString();
    }
    EXPECT_EQ(g_panicDiagnoses[86].partEn,
        "first consider the charging and discharging elements, such as charging IC, battery, transfer tube");
}

TEST(ReferenceTables, DeviceModelsFindTheirDrawings)
{
    fillReferenceTables();
    EXPECT_EQ(g_appleDeviceTable.size(), 56);
    const struct
    {
        const char *model;
        const char *node;
    } cases[] = {
        {"iPhone X", "08000439"},
        {"iPhone 11 Pro max", "08000438"},
        {"iPhone 11 Pro Max", "08000438"},
        {"iPhone SE(2nd gen)", "08000505"},
        {"iPhone SE(2rd generation)", "08000505"},
        {"iPhone SE(3rd gen)", "08001979"},
        {"iPhone SE(3rd generation)", "08001979"},
        {"iPad(5th gen, Cellular)", "08000786"},
        {"iPhone 15", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nodeOfModel(QString::fromUtf8(c.model)), QString::fromUtf8(c.node)) << c.model;

    // Every phone from the 6 on that has a drawing is found under the name the device table gives it.
    for (const AppleDeviceEntry &device : std::as_const(g_appleDeviceTable)) {
        const bool hasDrawing = device.productType.section(',', 0, 0).mid(6).toInt() >= 7
            && !device.modelName.startsWith("iPhone 15") && device.modelName != "iPhone SE(1rd generation)";
        if (hasDrawing) {
            EXPECT_FALSE(nodeOfModel(device.modelName).isEmpty()) << device.modelName.toStdString();
        }
    }
}

TEST(ReferenceTables, CategoriesAndChargePortSignals)
{
    fillReferenceTables();
    ASSERT_EQ(g_circuitCategories.size(), 19);
    EXPECT_EQ(g_circuitCategories.first().code, "A01");
    EXPECT_EQ(g_circuitCategories[13].nameZh, QString::fromUtf8("WIFI + 蓝牙*"));
    EXPECT_EQ(g_circuitCategories.last().nameEn, "Other circuits");
    for (const QStringList *list :
        {&g_chargePortSignalNamesZh, &g_chargePortSignalNamesEn, &g_chargePortPinNames, &g_chargePortPinNamesS})
        EXPECT_EQ(list->size(), 22);
    EXPECT_EQ(g_chargePortPinNames[17], "D+");
    EXPECT_EQ(g_chargePortSignalNamesEn[17], "USB data positive");
    EXPECT_EQ(g_chargePortPinNamesS[21], "GND_S");
}

TEST(ReferenceTables, ReferenceImagesFollowTheLanguage)
{
    for (const auto &[language, first] : {std::pair {1, "CurrentReference01.png"},
             std::pair {0, "CurrentReference11.png"}, std::pair {2, "CurrentReference11.png"}}) {
        g_currentReferenceImages.clear();
        fillReferenceImages(language);
        ASSERT_EQ(g_currentReferenceImages.size(), 3);
        EXPECT_EQ(g_currentReferenceImages[0].image, first) << language;
        EXPECT_FALSE(g_currentReferenceImages[2].flag);
    }
    EXPECT_EQ(g_currentReferenceImages[0].title, "Qualcomm CPU reference waveform");
}
