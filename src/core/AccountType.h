#pragma once

#include <QString>

namespace CKolFunction {

// The class of an account (a phone number or an e-mail address), from the account lists of the
// deployment settings, compared exactly: 1 the single account, 100 the special accounts, 5 and 6
// the first and second customer of customer-exclusive drawings, 99 the privileged group,
// 0 the administrators, 2 everyone else. The first list that holds the account decides.
int getAccountType(const QString &account);

} // namespace CKolFunction
