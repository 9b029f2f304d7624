#include "widgets/CustomContextMenu.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>

#include <algorithm>

CustomContextMenu::CustomContextMenu(const QStringList &items, QWidget *parent)
    : QMenu(parent), m_list(new QListWidget(this))
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(7, 7, 7, 7);
    layout->setSpacing(0);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setStyleSheet(QStringLiteral(
        "QListWidget{outline:none;background:transparent;border:none;}QListWidget::Item{color:white;border:none;"
        "background:transparent;padding-left:9px;padding-top:6px;padding-bottom:6px;font-size:11pt;}QListWidget::"
        "Item:hover{background-color:qlineargradient(spread:pad,x1:0,y1:1,x2:1,y2:1,stop:0 rgba(74,151,210,255),"
        "stop:1 rgba(1,8,14,255));}"));
    m_list->addItems(items);
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::clicked, this, &CustomContextMenu::doItemClicked);
}

void CustomContextMenu::fitHeightToEntries()
{
    m_list->ensurePolished();
    int rows = 0;
    for (int row = 0; row < m_list->count(); ++row)
        rows += m_list->sizeHintForRow(row);
    const QMargins margins = layout()->contentsMargins();
    const int height = rows + 2 * m_list->frameWidth() + margins.top() + margins.bottom();
    setFixedHeight(height);
}

QPoint CustomContextMenu::placeOnScreen(const QPoint &at, const QSize &size, const QRect &screen)
{
    const auto along = [](int point, int extent, int first, int last) {
        int start = point + extent - 1 <= last ? point : point - extent + 1;
        return std::max(first, std::min(start, last - extent + 1));
    };
    return {along(at.x(), size.width(), screen.left(), screen.right()),
        along(at.y(), size.height(), screen.top(), screen.bottom())};
}

void CustomContextMenu::openAt(const QPoint &globalPos)
{
    fitHeightToEntries();
    QPoint place = globalPos;
    // Qt keeps a menu on the screen by the size its actions ask for, and this one has none.
    if (const QScreen *screen = QGuiApplication::screenAt(globalPos))
        place = placeOnScreen(globalPos, size(), screen->availableGeometry());
    exec(place);
}

void CustomContextMenu::doItemClicked(const QModelIndex &index)
{
    hide();
    emit clickMenuItemSignal(index.row(), mpp);
}

void CustomContextMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/imgs/dialog/menu_bg_img.png")));
}
