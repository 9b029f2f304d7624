#include "core/base/SecretMask.h"

#include <gtest/gtest.h>

TEST(SecretMask, HidesPasswordsAndTokensInEveryFormTheProgramLogs)
{
    const struct
    {
        const char *text;
        const char *masked;
    } cases[] = {
        {R"({"password":"a\"b,c}","name":"ann"})", R"({"password":"***","name":"ann"})"},
        {"{\n    \"newPassword\": \"x y\",\n    \"confirmPassword\": \"x y\"\n}",
            "{\n    \"newPassword\": \"***\",\n    \"confirmPassword\": \"***\"\n}"},
        {"/api/v1/auth/login?username=ann&password=p@ss&platform=1",
            "/api/v1/auth/login?username=ann&password=***&platform=1"},
        {"contact=1&userPwd=abc&", "contact=1&userPwd=***&"},
        {"X-Authorization: Bearer abc.def", "X-Authorization: Bearer ***"},
        {"token: QkFTRTY0", "token: ***"},
        {R"({"tokenKey":"K","accessToken":12345})", R"({"tokenKey":"***","accessToken":***})"},
        // Neither a secret key nor a value: left alone.
        {R"({"maxTokens":512,"tokenType":"x"})", R"({"maxTokens":512,"tokenType":"x"})"},
        {"CKolServer::pwdModify(*ThreadName=MainThread*)", "CKolServer::pwdModify(*ThreadName=MainThread*)"},
        {"Http::getTokenInfohttps://a.invalid/x?y=1", "Http::getTokenInfohttps://a.invalid/x?y=1"},
        {"password=", "password="},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(maskSecrets(QString::fromUtf8(c.text)), QString::fromUtf8(c.masked)) << c.text;
}
