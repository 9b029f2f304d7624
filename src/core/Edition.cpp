#include "core/Edition.h"

#include "core/AppIdentity.h"
#include "core/LoginInfo.h"

#include <QCoreApplication>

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
    for (const LanInfo &info : std::as_const(lanInfos)) {
        if (info.code == code)
            return loginInfo.language == 1 ? info.chineseName : info.englishName;
    }
    return QCoreApplication::translate("CKolFunction", "未知名称");
}

} // namespace CKolFunction
