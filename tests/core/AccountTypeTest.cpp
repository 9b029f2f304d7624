/*
 * Writes account lists into the deployment file, reloads it and checks the type number that each
 * account gets. The second test writes no lists and expects 2 throughout.
 */
#include "core/AccountType.h"
#include "core/base/Deployment.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(AccountType, FirstListHoldingTheAccountDecides)
{
    QFile file(Deployment::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[accounts]\n"
               "single=one@klv.invalid\n"
               "special=\"sp@klv.invalid, 13900000001\"\n"
               "firstCustomer=\"a@klv.invalid, b@klv.invalid, one@klv.invalid\"\n"
               "secondCustomer=\"13900000011, 13900000012, 13900000013, 13900000014\"\n"
               "privileged=\"13900000021, 13900000022, 13900000023, 13900000024, 13900000001\"\n"
               "administrators=\"13900000031, 13900000032, 13900000021\"\n");
    // Closing flushes the text to disk, so the reload reads the whole file.
    file.close();
    Deployment::reload();

    // Some accounts stand in two lists: 13900000001 is special and privileged and gets 100,
    // 13900000021 is privileged and an administrator and gets 99. Matching is exact, so other
    // case, a leading space or a country prefix gives 2.
    const struct
    {
        const char *account;
        int type;
    } cases[] = {
        {"one@klv.invalid", 1},
        {"sp@klv.invalid", 100},
        {"13900000001", 100},
        {"b@klv.invalid", 5},
        {"13900000014", 6},
        {"13900000022", 99},
        {"13900000021", 99},
        {"13900000032", 0},
        {"", 2},
        {"ONE@klv.invalid", 2},
        {"+8613900000032", 2},
        {" 13900000032", 2},
        {"13900000099", 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CKolFunction::getAccountType(QString::fromLatin1(c.account)), c.type) << c.account;
}

TEST(AccountType, WithoutListsEveryAccountIsOrdinary)
{
    // The same account gets 0 in the test above, where the administrators list names it.
    EXPECT_EQ(CKolFunction::getAccountType("13900000032"), 2);
    EXPECT_EQ(CKolFunction::getAccountType(""), 2);
}
