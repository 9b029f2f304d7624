/*
 * Maps an account to its class number by testing the deployment lists one after another.
 */
#include "core/AccountType.h"

#include "core/base/Deployment.h"

namespace CKolFunction {

int getAccountType(const QString &account)
{
    using namespace Deployment::Lists;
    // Row order is precedence: an account in both SingleAccount and Administrators gets 1, not 0.
    const struct
    {
        const Deployment::Setting &list;
        int type;
    } classes[] = {
        {SingleAccount, 1},
        {SpecialAccounts, 100},
        {FirstCustomerAccounts, 5},
        {SecondCustomerAccounts, 6},
        {PrivilegedAccounts, 99},
        {Administrators, 0},
    };
    for (const auto &accountClass : classes) {
        if (Deployment::listed(accountClass.list, account))
            return accountClass.type;
    }
    // Reached when no list holds the account.
    return 2;
}

} // namespace CKolFunction
