/*
 * Builds the line edit on request and paints the frame around it, both for type 0 alone. Typing
 * and clear() reach listeners the same way, through the line edit's own textChanged, which is
 * passed on as this widget's signal.
 */
#include "widgets/SearchBox.h"

#include "widgets/Theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

SearchBox::SearchBox(QWidget *parent) : QWidget(parent)
{ }

void SearchBox::setType(int type)
{
    m_type = type;
    // A repeated call with 0 keeps the field already built, since a widget takes only one layout.
    if (type != 0 || m_lineEdit)
        return;
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(3, 1, 3, 1);
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setMinimumHeight(24);
    m_lineEdit->setClearButtonEnabled(true);
    m_lineEdit->setStyleSheet(
        QStringLiteral("QLineEdit{color:%1;font-size:14px;border:none;background-color:transparent;}")
            .arg(themed("white", "#333333")));
    m_lineEdit->setPlaceholderText(tr("请输入机型或主板码查询"));
    layout->addWidget(m_lineEdit);
    connect(m_lineEdit, &QLineEdit::textChanged, this, &SearchBox::textChanged);
}

void SearchBox::clear()
{
    if (m_lineEdit)
        m_lineEdit->clear();
}

void SearchBox::paintEvent(QPaintEvent *)
{
    if (m_type != 0)
        return;
    const int w = width(), h = height();
    QPainter painter(this);
    painter.setPen(QColor(accentInk()));
    // Both rows break at x 12 to 15 and, mirrored, at the right end; h - 4 lies as far from the
    // bottom as 3 from the top.
    for (const int y : {3, h - 4}) {
        painter.drawLine(0, y, 11, y);
        painter.drawLine(16, y, w - 17, y);
        painter.drawLine(w - 12, y, w - 1, y);
    }
    for (const int x : {0, 1, 2, w - 3, w - 2, w - 1})
        painter.drawLine(x, 6, x, h - 7);
    painter.setPen(QColor(14, 89, 141));
    painter.drawLine(0, 5, 2, 5);
    painter.drawLine(0, h - 6, 2, h - 6);
    painter.drawLine(w - 3, 5, w - 1, 5);
    painter.drawLine(w - 3, h - 6, w - 1, h - 6);
}
