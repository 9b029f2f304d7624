#include "knowledge/crash/PanicAnalysis.h"
#include "core/ReferenceTables.h"
#include "datafiles/FaultFiles.h"
#include "datafiles/PanicMatching.h"

#include <gtest/gtest.h>

namespace {

// The raw panic text of a report, as the report reader finds it: from the colon after "panicString".
PanicAnalysis::PanicText panicText(const char *panic, int bucket = 16)
{
    return {QStringLiteral(": \"") + QString::fromUtf8(panic), bucket};
}

BreakDownCode code(int id, const char *name, int bucket, const char *pattern, const char *description)
{
    BreakDownCode c;
    c.codeId = id;
    c.codeName = QString::fromUtf8(pattern);
    c.matchKind = 18; // one pattern present
    c.bucket = bucket;
    c.pattern1 = QString::fromUtf8(name);
    c.chineseText = QString::fromUtf8(description);
    return c;
}

struct PanicAnalysisTest : ::testing::Test
{
    void SetUp() override
    {
        g_panicDiagnoses = {{QStringLiteral("AOP PANIC systick watchdog2 not pet"), QStringLiteral("前置排线"),
                                QStringLiteral("front FPC")},
            {QStringLiteral("smc panic assert"), QStringLiteral("电源IC"), QStringLiteral("PMU")}};
        g_faultCodes.clear();
    }
    void TearDown() override
    {
        g_panicDiagnoses.clear();
        g_faultCodes.clear();
    }
};

} // namespace

TEST_F(PanicAnalysisTest, DiagnosesMatchAsStoredAgainstTheRawAndTheNormalisedText)
{
    const struct
    {
        const char *panic;
        PanicAnalysis::Match::Kind kind;
        int diagnosis;
    } cases[] = {
        // Capitals and punctuation: only the raw text holds the pattern.
        {"panic(cpu 2): AOP PANIC systick watchdog2 not pet", PanicAnalysis::Match::Kind::Diagnosis, 0},
        // Lower-case words with punctuation between: only the normalised text holds them.
        {"panic(cpu 2): SMC PANIC - ASSERT - (fault)", PanicAnalysis::Match::Kind::Diagnosis, 1},
        {"panic(cpu 2): nothing known", PanicAnalysis::Match::Kind::Nothing, -1},
    };
    for (const auto &c : cases) {
        const PanicAnalysis::Match match = PanicAnalysis::match(panicText(c.panic));
        EXPECT_EQ(match.kind, c.kind) << c.panic;
        EXPECT_EQ(match.diagnosis, c.diagnosis) << c.panic;
    }
}

TEST_F(PanicAnalysisTest, AMatchKeepsItsCodeWhenTheCodesAreReordered)
{
    const PanicAnalysis::PanicText panic = panicText("panic(cpu 1): watchdog timeout");
    g_faultCodes = {code(767, "a", 0, "never", "catch-all"), code(50001, "b", panic.bucket, "watchdog", "看门狗"),
        code(50002, "c", panic.bucket + 1, "watchdog", "other bucket")};
    PanicAnalysis::Match match = PanicAnalysis::match(panic);
    ASSERT_EQ(match.kind, PanicAnalysis::Match::Kind::Code);
    EXPECT_EQ(match.code.chineseText, QStringLiteral("看门狗")) << "the last qualifying code wins";

    // A code of another model does not qualify; the catch-all code before it then does.
    g_faultCodes[1].priority = -1;
    match = PanicAnalysis::match(panic);
    EXPECT_EQ(match.code.chineseText, QStringLiteral("catch-all"));

    g_faultCodes[1].priority = 0;
    match = PanicAnalysis::match(panic);
    std::reverse(g_faultCodes.begin(), g_faultCodes.end());
    EXPECT_EQ(match.code.chineseText, QStringLiteral("看门狗"));
}
