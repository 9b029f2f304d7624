#include "core/InterfaceLanguages.h"

#include <QTranslator>

#include <gtest/gtest.h>

// What the program loads at start for each language number: a compiled translation that holds the texts,
// except for Simplified Chinese, the source language.
TEST(ProgramTranslations, EveryLanguageButTheSourceLoadsCompiledTexts)
{
    for (int number = 0; number < InterfaceLanguages::Count; ++number) {
        const QString name = InterfaceLanguages::translationName(number);
        if (number == 1) {
            EXPECT_TRUE(name.isEmpty());
            continue;
        }
        QTranslator translation;
        ASSERT_TRUE(translation.load(QStringLiteral(":/translation/KLV_Drawing_%1.qm").arg(name))) << number;
        EXPECT_FALSE(translation.translate("main", "程序正在运行，请勿重复打开").isEmpty()) << number;
    }
}
