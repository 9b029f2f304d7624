#include "core/base/UpdateFailure.h"

#include <gtest/gtest.h>

TEST(UpdateFailure, TheReasonTravelsAfterTheStartArgumentAndIsFoundThereAlone)
{
    const QString reason = QStringLiteral("lang2MM4.jar: HTTP status 404");
    const struct
    {
        QStringList arguments;
        std::optional<QString> found;
    } cases[] = {
        {{"KLV Drawing", "V3version", UpdateFailure::argument(reason)}, reason},
        {{"KLV Drawing", "V3version"}, std::nullopt},
        {{"KLV Drawing"}, std::nullopt},
        // The first argument keeps its own meaning, whatever it holds.
        {{"KLV Drawing", UpdateFailure::argument(reason)}, std::nullopt},
        {{"KLV Drawing", "V3version", UpdateFailure::argument({})}, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UpdateFailure::reason(c.arguments), c.found) << qPrintable(c.arguments.join(' '));
}
