/*
 * Checks how a DuruCommand becomes a single text argument and is read back: encode writes indented
 * JSON and wraps it in Base64, and decode undoes both. Decoding reports no error of its own; an
 * argument it cannot use gives a command with NoMode. The tests compare exact bytes, then a round
 * trip, then arguments written by hand, and last the step from interface language to curLan.
 */
#include "core/base/DuruCommand.h"

#include <gtest/gtest.h>

namespace {

QString base64(const char *json)
{
    return QString::fromLatin1(QByteArray(json).toBase64());
}

} // namespace

TEST(DuruCommand, WritesIndentedJsonWithSortedKeysAsBase64)
{
    // Chinese characters, a space and braces show that the JSON is UTF-8 and that the path goes in
    // without escapes.
    const QString path = "/home/维修/KLV Drawing/picTmp/{5f0c}.png";
    const QString argument = DuruCommand::screenshot(3, path).encode();
    EXPECT_FALSE(argument.contains('\n'));
    EXPECT_EQ(QByteArray::fromBase64(argument.toLatin1()),
        QString("{\n"
                "    \"actionCmd\": \"screenshot\",\n"
                "    \"curLan\": 3,\n"
                "    \"picFilePath\": \"%1\"\n"
                "}\n")
            .arg(path)
            .toUtf8());
    // A painting command carries no picture, and its path key is left out instead of being written
    // empty.
    EXPECT_EQ(QByteArray::fromBase64(DuruCommand::painting(1).encode().toLatin1()),
        "{\n    \"actionCmd\": \"painting\",\n    \"curLan\": 1\n}\n");
}

TEST(DuruCommand, ReadsWhatItWrites)
{
    for (const DuruCommand &written : {DuruCommand::painting(2), DuruCommand::screenshot(1, "/tmp/截图 1.png")}) {
        const DuruCommand read = DuruCommand::decode(written.encode());
        EXPECT_EQ(read.actionCmd, written.actionCmd);
        EXPECT_EQ(read.curLan, written.curLan);
        EXPECT_EQ(read.picFilePath, written.picFilePath);
    }
}

TEST(DuruCommand, DecodesLenientlyAndRefusesUnknownModes)
{
    struct Case
    {
        QString argument;
        DuruCommand::Mode mode;
        int curLan;
        QString picFilePath;
    };
    // A curLan that is missing, is text such as "3" or has a fraction such as 2.5 is read as 0.
    // The mode has to match in case and type, but a wrong one does not cost the language beside
    // it. A path given with painting is dropped.
    const Case cases[] = {
        {DuruCommand::defaultArgument(), DuruCommand::Painting, 1, {}},
        {base64(R"({"actionCmd":"screenshot","curLan":2,"picFilePath":"/a/b.jpg"})"), DuruCommand::Screenshot, 2,
            "/a/b.jpg"},
        {base64(R"({"actionCmd":"screenshot","curLan":3})"), DuruCommand::Screenshot, 3, {}},
        {base64(R"({"actionCmd":"painting","curLan":1,"picFilePath":"/a/b.png"})"), DuruCommand::Painting, 1, {}},
        {base64(R"({"actionCmd":"painting","curLan":"3"})"), DuruCommand::Painting, 0, {}},
        {base64(R"({"actionCmd":"painting","curLan":2.5})"), DuruCommand::Painting, 0, {}},
        {base64(R"({"actionCmd":"painting"})"), DuruCommand::Painting, 0, {}},
        {base64(R"({"actionCmd":"Painting","curLan":1})"), DuruCommand::NoMode, 1, {}},
        {base64(R"({"actionCmd":1,"curLan":1})"), DuruCommand::NoMode, 1, {}},
        {base64(R"(["painting"])"), DuruCommand::NoMode, 0, {}},
        {"not base64 at all!", DuruCommand::NoMode, 0, {}},
        {"", DuruCommand::NoMode, 0, {}},
    };
    for (const Case &c : cases) {
        const DuruCommand command = DuruCommand::decode(c.argument);
        EXPECT_EQ(command.mode(), c.mode) << qPrintable(c.argument);
        EXPECT_EQ(command.curLan, c.curLan) << qPrintable(c.argument);
        EXPECT_EQ(command.picFilePath, c.picFilePath) << qPrintable(c.argument);
    }

    // Characters outside the alphabet, such as line breaks, are skipped.
    QString wrapped = DuruCommand::painting(3).encode();
    // The second position counts the two characters just inserted, so the space lands after
    // character 18 of the original text, inside a group of four.
    wrapped.insert(8, "\r\n").insert(20, " ");
    EXPECT_EQ(DuruCommand::decode(wrapped).curLan, 3);
}

TEST(DuruCommand, LanguageFollowsTheInterfaceLanguage)
{
    // Interface language 1 gives 1 and 2 gives 3; the other numbers tried here all give 2.
    for (const auto &[number, language] : {std::pair {0, 2}, {1, 1}, {2, 3}, {3, 2}, {29, 2}})
        EXPECT_EQ(DuruCommand::languageFor(number), language) << number;
}
