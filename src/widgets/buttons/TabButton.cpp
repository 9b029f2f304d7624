#include "widgets/buttons/TabButton.h"

#include "widgets/Theme.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>

TabButton::TabButton(int pageNo, QWidget *parent) : QPushButton(parent), m_pageNo(pageNo)
{
    setCheckable(true);
    setAutoExclusive(true);
    setChecked(true);
}

TabButton::~TabButton()
{
    qDebug() << "~TabButton";
}

void TabButton::initHosted(const QString &text, bool closable, QStackedWidget *stack)
{
    setStyleSheet(QStringLiteral("TabButton{background:transparent;border:none;color:%1;text-align:left;padding:0px;"
                                 "padding-bottom:1px;padding-left:6px;font-size:12px;}TabButton::hover{color:%1;}"
                                 "TabButton::checked{color:white;}TabButton QPushButton{border:none;padding:0px;image:"
                                 "url(:/imgs/body_widget/tabbtn_close_icon.png);}TabButton QPushButton::hover{image:"
                                 "url(:/imgs/body_widget/tabbtn_close_icon_hover.png);}")
                      .arg(themed("white", "#333333")));
    QFont measure = font();
    measure.setPixelSize(12);
    const int w = QFontMetrics(measure).boundingRect(text).width() + (closable ? 40 : 20);
    setMinimumSize(w, 22);
    setMaximumSize(w, 22);
    setText(text);
    m_outline = QPolygon({QPoint(0, 0), QPoint(w - 12, 0), QPoint(w - 1, 12), QPoint(w - 1, 20), QPoint(0, 20)});
    if (!closable)
        return;

    m_closeButton = new QPushButton(this);
    m_closeButton->setGeometry(w - 26, 2, 16, 16);
    m_barLayout = parentWidget() ? qobject_cast<QHBoxLayout *>(parentWidget()->layout()) : nullptr;
    m_stack = stack;
    connect(m_closeButton, &QPushButton::clicked, this, &TabButton::signal_CloseBtn);
}

QList<TabButton *> TabButton::barTabs() const
{
    // The bar holds its tabs in number order and one trailing stretch.
    QList<TabButton *> tabs;
    if (!m_barLayout)
        return tabs;
    for (int i = 0; i < m_barLayout->count() - 1; ++i) {
        if (auto *tab = qobject_cast<TabButton *>(m_barLayout->itemAt(i)->widget()))
            tabs << tab;
    }
    return tabs;
}

void TabButton::renumberFollowing()
{
    for (TabButton *tab : barTabs()) {
        if (tab->m_pageNo > m_pageNo)
            --tab->m_pageNo;
    }
}

TabButton *TabButton::tabNumbered(int pageNo) const
{
    for (TabButton *tab : barTabs()) {
        if (tab->m_pageNo == pageNo)
            return tab;
    }
    return nullptr;
}

void TabButton::removeTab()
{
    const int n = m_pageNo;
    QWidget *page = m_stack ? m_stack->widget(n) : nullptr;
    if (m_stack && m_stack->currentIndex() == n) {
        TabButton *next = nullptr;
        if (m_stack->count() == n + 1) {
            next = tabNumbered(n - 1);
        } else {
            renumberFollowing();
            for (TabButton *tab : barTabs()) {
                if (tab != this && tab->m_pageNo == n)
                    next = tab;
            }
        }
        if (next)
            next->setChecked(true);
    } else {
        renumberFollowing();
    }
    delete page;
    deleteLater();
}

void TabButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    QPushButton::enterEvent(event);
}

void TabButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    QPushButton::leaveEvent(event);
}

void TabButton::paintEvent(QPaintEvent *event)
{
    const int w = width();
    {
        QPainter painter(this);
        painter.setPen((m_hovered || isChecked()) ? QColor(Qt::white) : QColor(accentInk()));
        painter.drawLine(w - 7, 0, w - 1, 0);
        painter.drawLine(w - 1, 0, w - 1, 6);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isChecked()) {
            painter.setPen(QColor(0, 248, 255));
            painter.setBrush(QColor(captionBlue()));
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(QString(m_hovered ? themed("#3D3C41", "#BEBEBE") : themed("#48474D", "#CECECE"))));
        }
        painter.drawPolygon(m_outline, Qt::OddEvenFill);
    }
    QPushButton::paintEvent(event);
}
