#include "pages/chiptest/FormParts.h"

#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "pages/chiptest/HexTableModel.h"
#include "widgets/LineEdits.h"
#include "widgets/buttons/PushButton.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace FormParts {

PushButton *button(QWidget *parent, const char *objectName, const QString &text)
{
    auto *button = new PushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setText(text);
    button->setType(PushButton::Themed);
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

QLabel *label(QWidget *parent, const char *objectName, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

void justifyInChinese(QLabel *label)
{
    if (CKolFunction::loginInfo.language == 1 && g_justifyLabelStyle)
        label->setStyle(g_justifyLabelStyle);
}

void setUpHexView(QTableView *view, HexTableModel *model)
{
    view->setModel(model);
    view->setFrameShape(QFrame::NoFrame);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A view narrower than its columns scrolls sideways: the characters of a row are never cut off.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QHeaderView *header = view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultSectionSize(24);
    // At least the address's eight digits, whatever the font.
    header->resizeSection(0, std::max(65, view->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 14));
    // The character column holds a row's sixteen characters at their widest.
    header->resizeSection(HexTableModel::AsciiColumn,
        view->fontMetrics().horizontalAdvance(QString(HexTableModel::BytesPerRow, u'W')) + 16);
    header->setStretchLastSection(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(24);
    const QString text = g_darkTheme ? QStringLiteral("white") : QStringLiteral("#333333");
    const QString grid = g_darkTheme ? QStringLiteral("#5c5b5e") : QStringLiteral("#898989");
    view->setStyleSheet(
        QStringLiteral("QTableView { color: %1; background-color: transparent; gridline-color: %2; }"
                       "QTableView::item:selected { color: white; background-color: rgb(0, 150, 251); }"
                       "QTableView QHeaderView { background-color: transparent; }"
                       "QTableView QHeaderView::section { text-align: center; background-color: transparent; "
                       "padding: 3px 6px; margin: 0px; color: %1; border: 1px solid rgb(0, 150, 251); "
                       "border-left-width: 0px; }")
            .arg(text, grid));
}

} // namespace FormParts
