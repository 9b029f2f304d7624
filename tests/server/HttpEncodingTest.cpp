/*
 * Checks how request bodies are put together: form fields are percent-encoded and sorted by key,
 * and picture parts take their type and name from the file path.
 */
#include "server/rest/Http.h"

#include <gtest/gtest.h>

TEST(HttpEncoding, FormGoesOutInKeyOrderWithEveryValueEncoded)
{
    const Http::Form form {
        {"username", "13800138000"}, {"password", "a&b=c+d%e f"}, {"platform", "KLVDrawing(Windows)"}};
    // A space becomes %20, and a literal plus becomes %2B, since form decoding would turn a bare
    // plus into a space.
    EXPECT_EQ(HttpEncoding::formBody(form),
        "password=a%26b%3Dc%2Bd%25e%20f&platform=KLVDrawing%28Windows%29&username=13800138000");
    EXPECT_EQ(HttpEncoding::formBody({}), "");
}

TEST(HttpEncoding, ValuesKeepTheirOwnBytes)
{
    // A nickname goes out as UTF-8, a password as its Latin-1 form.
    EXPECT_EQ(
        HttpEncoding::formBody({{"nickname", QString::fromUtf8("维修").toUtf8()}}), "nickname=%E7%BB%B4%E4%BF%AE");
    // The caller picks the bytes: as UTF-8 the same letter would go out as %C3%A9.
    EXPECT_EQ(HttpEncoding::formBody({{"password", QString::fromUtf8("é").toLatin1()}}), "password=%E9");
}

// Only a png extension, in either case, gives image/png; the dot in the folder a.png does not
// count.
TEST(HttpEncoding, PictureParts)
{
    const struct
    {
        const char *path;
        const char *type;
        const char *fileName;
    } cases[] = {
        {"/tmp/a/shot.PNG", "image/png", "shot.PNG"},
        {"/tmp/a/shot.png", "image/png", "shot.png"},
        {"/tmp/a/photo.jpeg", "image/jpg", "photo.jpeg"},
        {"/tmp/a.png/photo", "image/jpg", "photo"},
        {"shot.png", "image/png", "shot.png"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HttpEncoding::pictureType(c.path), c.type) << c.path;
        EXPECT_EQ(HttpEncoding::partFileName(c.path), c.fileName) << c.path;
    }
}
