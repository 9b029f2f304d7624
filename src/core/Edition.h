#pragma once

#include <QList>
#include <QString>

// The edition the program runs as, and the choice of texts by interface language.

// One translation of a catalogue name key.
struct LanInfo
{
    QString code;
    QString chineseName;
    QString englishName;
    QString otherName;
};

namespace CKolFunction {

enum Edition : int { NoEdition = 0, PhoneEdition = 1, VehicleEdition = 2 };

// The catalogue's translation table, filled by the catalogue packages.
extern QList<LanInfo> lanInfos;

// 1 for "KLV Drawing", 2 for "KLV CAR" (exact comparison of g_appName), 0 for any other name.
int getEdition();

// The Chinese text in language 1; otherwise the English one. An empty text gives way to the other.
QString pickByLanguage(const QString &chinese, const QString &english);

// The name of a catalogue code in the interface language, from the first entry of lanInfos
// with that code; "未知名称" when there is none.
QString getLanName(const QString &code);

} // namespace CKolFunction
