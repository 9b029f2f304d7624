#include "pages/measure/TableLook.h"

#include "widgets/Theme.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>

QString measureTableStyle()
{
    return QStringLiteral("QTableWidget { background: transparent; color: %1; gridline-color: %2; border: none; "
                          "selection-background-color: rgb(0, 150, 251); selection-color: white; }"
                          "QHeaderView { background: transparent; }"
                          "QHeaderView::section { background-color: %2; color: %1; border: none; padding: 4px; }"
                          "QTableCornerButton::section { background-color: %2; border: none; }")
        .arg(themed("white", "#333333"), themed("#3b3b41", "#cfe3f5"));
}

void widenListToItems(QComboBox *combo)
{
    QAbstractItemView *list = combo->view();
    // Room for the list's frame and its scroll bar beside the widest item.
    constexpr int Room = 24;
    list->setMinimumWidth(combo->count() > 0 ? list->sizeHintForColumn(0) + Room : 0);
}
