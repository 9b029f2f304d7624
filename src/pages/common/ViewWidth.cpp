#include "pages/common/ViewWidth.h"

#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace {

class ViewWidth : public QObject
{
public:
    explicit ViewWidth(QWidget *part) : QObject(part), m_part(part) { part->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_part && (type == QEvent::Show || type == QEvent::ParentChange || type == QEvent::Move))
            follow();
        else if (m_view && watched == m_view->viewport() && type == QEvent::Resize)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    // The nearest scroll area whose scrolled widget holds the part.
    void follow()
    {
        QScrollArea *view = nullptr;
        for (QWidget *up = m_part->parentWidget(); up && !view; up = up->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(up);
                area && area->widget() && area->widget()->isAncestorOf(m_part))
                view = area;
        }
        if (view != m_view) {
            if (m_view)
                m_view->viewport()->removeEventFilter(this);
            m_view = view;
            if (view)
                view->viewport()->installEventFilter(this);
        }
        fit();
    }

    void fit()
    {
        if (!m_view) {
            m_part->setMaximumWidth(QWIDGETSIZE_MAX);
            return;
        }
        const int left = m_part->mapTo(m_view->widget(), QPoint(0, 0)).x();
        const int room = m_view->viewport()->width() - left;
        m_part->setMaximumWidth(std::max(m_part->minimumSizeHint().width(), std::max(room, 1)));
    }

    QWidget *m_part;
    QPointer<QScrollArea> m_view;
};

} // namespace

void keepWithinView(QWidget *part)
{
    new ViewWidth(part);
}
