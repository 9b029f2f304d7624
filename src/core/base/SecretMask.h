#pragma once

#include <QString>
#include <QStringView>

// The one place where passwords and tokens are hidden before text reaches a log or the debug output.
// A value is masked when its key ends in password, passwd, pwd, secret, token, tokenKey, apiKey or
// authorization, in any letter case, in any of the forms the program writes:
//   JSON           "password":"abc"        ->  "password":"***"
//   form or query  password=abc&x=1        ->  password=***&x=1
//   header         X-Authorization: Bearer abc  ->  X-Authorization: Bearer ***
// Everything else is left as it is.
QString maskSecrets(QStringView text);
