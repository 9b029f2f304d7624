/*
 * Checks two ways to an int that give nullopt where the value does not fit: jsonInt takes a whole
 * JSON number or a text holding one, and checkedInt cuts the fraction off a double.
 */
#include "core/text/JsonNumbers.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(JsonNumbers, OnlyWholeNumbersWithinRangeAreRead)
{
    // Spaces around a number in a text are ignored, as " -3 " shows, but a fraction is refused and
    // not cut.
    const struct
    {
        const char *json;
        std::optional<int> read;
    } cases[] = {
        {"7", 7},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483647", std::numeric_limits<int>::max()},
        {"2147483648", std::nullopt},
        {"1e300", std::nullopt},
        {"-1e300", std::nullopt},
        {"7.5", std::nullopt},
        {R"("7")", 7},
        {R"(" -3 ")", -3},
        {R"("7a")", std::nullopt},
        {R"("")", std::nullopt},
        {R"("99999999999")", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto &c : cases) {
        // A QJsonDocument holds an array or an object, so the bare value is wrapped in an array.
        const QJsonValue value = QJsonDocument::fromJson(QByteArray("[") + c.json + "]").array().at(0);
        EXPECT_EQ(CKolFunction::jsonInt(value), c.read) << c.json;
    }
    // No JSON text can express Undefined, which is what looking up a missing key gives.
    EXPECT_EQ(CKolFunction::jsonInt(QJsonValue(QJsonValue::Undefined)), std::nullopt);
}

TEST(JsonNumbers, DoublesOutOfRangeAreNoInts)
{
    // The range applies to the value after cutting: 2147483647.9 still gives the largest int,
    // while 2147483648.0 is one too many.
    const struct
    {
        double value;
        std::optional<int> read;
    } cases[] = {
        {350.9, 350},
        {-0.5, 0},
        {2147483647.9, std::numeric_limits<int>::max()},
        {-2147483648.9, std::numeric_limits<int>::min()},
        {2147483648.0, std::nullopt},
        {-2147483649.0, std::nullopt},
        {1e300, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CKolFunction::checkedInt(c.value), c.read) << c.value;
}
