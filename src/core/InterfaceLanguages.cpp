#include "core/InterfaceLanguages.h"

#include <iterator>

namespace InterfaceLanguages {

namespace {

struct Language
{
    const char *locale;
    const char *ownName;
};

const Language languages[] = {
    {"en_US", "English"},
    {"zh_CN", "简体中文"},
    {"zh_TW", "繁體中文（台灣）"},
    {"ar_EG", "بالعربية"},
    {"cs_CZ", "Čeština"},
    {"nl_NL", "Nederlands"},
    {"fr_FR", "Français"},
    {"de_DE", "Deutsch"},
    {"el_GR", "Ελληνική γλώσσα"},
    {"hu_HU", "Magyar nyelv"},
    {"it_IT", "Italiano"},
    {"ja_JP", "日本語"},
    {"ko_KR", "한국어"},
    {"pl_PL", "Język polski"},
    {"pt_BR", "Português"},
    {"ru_RU", "Русский язык"},
    {"es_ES", "Español"},
    {"th_TH", "ภาษาไทย"},
    {"vi_VN", "Tiếng Việt"},
    {"bg_BG", "Български"},
    {"et_EE", "Eesti keel"},
    {"da_DK", "Dansk sprog"},
    {"fi_FI", "Suomen kieli"},
    {"ro_RO", "Română"},
    {"sl_SI", "slovenski jezik"},
    {"sv_SE", "Svenska språket"},
    {"tr_TR", "Türk"},
    {"id_ID", "IndonesiaName"},
    {"uk_UA", "Українська мова"},
    {"fa_IR", "فارسی"},
};

static_assert(std::size(languages) == Count);

constexpr int TraditionalChinese = 2;

} // namespace

int checked(int number)
{
    return number >= 0 && number < Count ? number : Fallback;
}

QString localeCode(int number)
{
    return QString::fromLatin1(languages[checked(number)].locale);
}

QString translationName(int number)
{
    const QString code = localeCode(number);
    return checked(number) == TraditionalChinese ? code : code.section(QLatin1Char('_'), 0, 0);
}

QStringList ownNames()
{
    QStringList names;
    for (const Language &language : languages)
        names << QString::fromUtf8(language.ownName);
    return names;
}

} // namespace InterfaceLanguages
