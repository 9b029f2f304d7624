#include "core/Edition.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>

#include <algorithm>

namespace CKolFunction {

QList<LanInfo> lanInfos;

int getEdition()
{
    if (g_appName == QLatin1String("KLV Drawing"))
        return PhoneEdition;
    if (g_appName == QLatin1String("KLV CAR"))
        return VehicleEdition;
    return NoEdition;
}

QString pickByLanguage(const QString &chinese, const QString &english)
{
    if (chinese.isEmpty() || (!english.isEmpty() && loginInfo.language != 1))
        return english;
    return chinese;
}

QString getLanName(const QString &code)
{
    // The first position of every code, hashed in list order; the readers only append to the table, so the hash
    // grows with it. A table emptied and filled again is noticed when a hashed entry no longer holds its code, or
    // when the hash misses a code that the table holds: then the hash is built anew.
    static QMutex mutex;
    static QHash<QString, qsizetype> firstByCode;
    static qsizetype indexed = 0;
    const auto hashFrom = [](qsizetype start) {
        if (start == 0)
            firstByCode.clear();
        for (indexed = start; indexed < lanInfos.size(); ++indexed) {
            if (!firstByCode.contains(lanInfos.at(indexed).code))
                firstByCode.insert(lanInfos.at(indexed).code, indexed);
        }
    };
    const auto tableHolds = [&code] {
        return std::any_of(
            lanInfos.cbegin(), lanInfos.cend(), [&code](const LanInfo &info) { return info.code == code; });
    };

    QMutexLocker lock(&mutex);
    hashFrom(indexed > lanInfos.size() ? 0 : indexed);
    auto found = firstByCode.constFind(code);
    const bool stale = found != firstByCode.cend() ? lanInfos.at(*found).code != code : tableHolds();
    if (stale) {
        hashFrom(0);
        found = firstByCode.constFind(code);
    }
    if (found == firstByCode.cend())
        return QCoreApplication::translate("CKolFunction", "未知名称");
    const LanInfo &info = lanInfos.at(*found);
    return loginInfo.language == 1 ? info.chineseName : info.englishName;
}

} // namespace CKolFunction
