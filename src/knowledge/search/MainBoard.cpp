/*
 * Looks up the board index for a model name and turns a failed lookup into a warning, so callers
 * only test the sign.
 */
#include "knowledge/search/MainBoard.h"

#include "datafiles/CatalogueNavigation.h"
#include "widgets/dialogs/MsgBox.h"

#include <QCoreApplication>

namespace MainBoard {

int ofModel(const QString &model, const QString &shownModel)
{
    const int index = CKolFunction::GetMotherBoardIndexByModel(model);
    if (index < 0) {
        MsgBox::warning(QStringLiteral("%1:%2").arg(
            shownModel, QCoreApplication::translate("MainBoard", "该图纸数据暂无，跳转打开图纸失败")));
    }
    return index;
}

} // namespace MainBoard
