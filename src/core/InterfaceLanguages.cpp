#include "core/InterfaceLanguages.h"

#include <iterator>

namespace InterfaceLanguages {

namespace {

const char *const locales[] = {
    "en_US",
    "zh_CN",
    "zh_TW",
    "ar_EG",
    "cs_CZ",
    "nl_NL",
    "fr_FR",
    "de_DE",
    "el_GR",
    "hu_HU",
    "it_IT",
    "ja_JP",
    "ko_KR",
    "pl_PL",
    "pt_BR",
    "ru_RU",
    "es_ES",
    "th_TH",
    "vi_VN",
    "bg_BG",
    "et_EE",
    "da_DK",
    "fi_FI",
    "ro_RO",
    "sl_SI",
    "sv_SE",
    "tr_TR",
    "id_ID",
    "uk_UA",
    "fa_IR",
};

// The names of the languages, by number, are g_languageOwnNames.
static_assert(std::size(locales) == Count);

constexpr int SimplifiedChinese = 1;
constexpr int TraditionalChinese = 2;

} // namespace

int checked(int number)
{
    return number >= 0 && number < Count ? number : Fallback;
}

QString localeCode(int number)
{
    return QString::fromLatin1(locales[checked(number)]);
}

QString translationName(int number)
{
    switch (checked(number)) {
    case SimplifiedChinese:
        return {};
    case TraditionalChinese:
        return QStringLiteral("zh_TW");
    default:
        // Until a language has texts of its own, it reads the English ones.
        return QStringLiteral("en");
    }
}

} // namespace InterfaceLanguages
