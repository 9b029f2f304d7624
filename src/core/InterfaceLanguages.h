#pragma once

#include <QString>

// The 30 interface languages by language number ("lanNo", LoginInfo::language): 0 English, 1 Simplified
// Chinese, 2 Traditional Chinese, and so on. One table serves the translations loaded at start and every list
// from which the user chooses a language.
namespace InterfaceLanguages {

inline constexpr int Count = 30;
// The language of a number outside the table.
inline constexpr int Fallback = 1;

// The number itself when it is in the table, else Fallback.
int checked(int number);

// The locale code, such as "zh_CN".
QString localeCode(int number);

// The name of the program's translation: "zh_TW" for Traditional Chinese, none (empty) for Simplified
// Chinese, the source language, and "en" for English and every other language, which has no texts yet.
QString translationName(int number);

} // namespace InterfaceLanguages
