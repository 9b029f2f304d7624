#include "core/config/LanMgr.h"

#include "core/LoginInfo.h"

namespace {

// Interface language numbers.
constexpr int SimplifiedChinese = 1;
constexpr int TraditionalChinese = 2;
constexpr int Russian = 15;

} // namespace

LanMgr *LanMgr::instance()
{
    static LanMgr *const manager = new LanMgr;
    return manager;
}

LanMgr::LanMgr() : m_language(languageForInterface(CKolFunction::loginInfo.language))
{ }

QString LanMgr::codeOf(int language)
{
    switch (language) {
    case 1:
        return QStringLiteral("cn");
    case 2:
        return QStringLiteral("en");
    case 3:
        return QStringLiteral("ru");
    default:
        return QStringLiteral("unknown");
    }
}

int LanMgr::languageForInterface(int interfaceLanguage)
{
    switch (interfaceLanguage) {
    case SimplifiedChinese:
    case TraditionalChinese:
        return 1;
    case Russian:
        return 3;
    default:
        return 2;
    }
}
