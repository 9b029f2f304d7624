#include "core/Edition.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>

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
    // The first position of every code, hashed; the table is only appended to, so the hash grows with it. An
    // entry that no longer holds its code means the table was refilled: the hash is built again.
    static QMutex mutex;
    static QHash<QString, qsizetype> firstByCode;
    static qsizetype indexed = 0;
    QMutexLocker lock(&mutex);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (indexed > lanInfos.size() || attempt > 0) {
            firstByCode.clear();
            indexed = 0;
        }
        for (; indexed < lanInfos.size(); ++indexed)
            if (!firstByCode.contains(lanInfos.at(indexed).code))
                firstByCode.insert(lanInfos.at(indexed).code, indexed);
        const auto found = firstByCode.constFind(code);
        if (found == firstByCode.cend())
            break;
        const LanInfo &info = lanInfos.at(*found);
        if (info.code == code)
            return loginInfo.language == 1 ? info.chineseName : info.englishName;
    }
    return QCoreApplication::translate("CKolFunction", "未知名称");
}

} // namespace CKolFunction
