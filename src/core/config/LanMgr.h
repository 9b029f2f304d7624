#pragma once

#include <QString>

// The language in which the instrument code talks to the instrument configuration service and
// lays out its pages: 1 "cn", 2 "en", 3 "ru". It follows the interface language of this run.
class LanMgr
{
public:
    // Created on the first call from any thread, and never destroyed.
    static LanMgr *instance();

    int language() const { return m_language; }
    QString languageCode() const { return codeOf(m_language); }

    // "unknown" for a number outside 1 to 3.
    static QString codeOf(int language);

    // Both Chinese scripts talk Chinese, Russian talks Russian, every other language English.
    static int languageForInterface(int interfaceLanguage);

private:
    LanMgr();

    int m_language = 0;
};
