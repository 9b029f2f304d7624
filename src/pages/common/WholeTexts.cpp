#include "pages/common/WholeTexts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace {

// Follows one drop-down: its entries, its current entry and its size.
class EntryWatch : public QObject
{
public:
    static constexpr char Name[] = "wholeEntries";

    explicit EntryWatch(QComboBox *box) : QObject(box), m_box(box), m_leastWidth(box->minimumWidth())
    {
        setObjectName(QLatin1String(Name));
        box->installEventFilter(this);
        QAbstractItemModel *model = box->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &EntryWatch::update);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &EntryWatch::update);
        connect(model, &QAbstractItemModel::modelReset, this, &EntryWatch::update);
        connect(model, &QAbstractItemModel::dataChanged, this, &EntryWatch::update);
        connect(box, &QComboBox::currentIndexChanged, this, &EntryWatch::update);
        update();
    }

    void widenToEntries()
    {
        m_widen = true;
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
            update();
        return QObject::eventFilter(watched, event);
    }

private:
    void update()
    {
        if (m_updating)
            return;
        m_updating = true;
        const QFontMetrics metrics = m_box->view()->fontMetrics();
        const QFontMetrics boxMetrics(m_box->font());
        int widest = 0;
        int widestInBox = 0;
        for (int i = 0; i < m_box->count(); ++i) {
            const QString text = m_box->itemText(i);
            widest = std::max(widest, metrics.horizontalAdvance(text));
            widestInBox = std::max(widestInBox, boxMetrics.horizontalAdvance(text));
            if (m_box->itemData(i, Qt::ToolTipRole).toString() != text)
                m_box->setItemData(i, text, Qt::ToolTipRole);
        }
        // The entry's text, the list's own margins and a scroll bar that a long list may need.
        const int margins
            = 2 * m_box->view()->frameWidth() + 24 + m_box->view()->verticalScrollBar()->sizeHint().width();
        m_box->view()->setMinimumWidth(std::max(m_box->width(), widest + margins));

        QStyleOptionComboBox option;
        option.initFrom(m_box);
        option.editable = m_box->isEditable();
        const QRect room
            = m_box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, m_box);
        if (m_widen) {
            // A box that keeps room for a number of characters never goes below it.
            const int least = m_box->minimumContentsLength() > 0
                ? std::max(m_leastWidth, m_box->minimumSizeHint().width())
                : m_leastWidth;
            // The frame, the arrow and the padding take the same room at any width.
            const int wanted = std::max(least, m_box->width() - room.width() + widestInBox + 2);
            if (m_box->minimumWidth() != wanted)
                m_box->setMinimumWidth(wanted);
        }
        const QString current = m_box->currentText();
        const bool cut = boxMetrics.horizontalAdvance(current) > room.width();
        if (cut) {
            m_box->setToolTip(current);
            m_ownTip = true;
        } else if (m_ownTip) {
            m_box->setToolTip({});
            m_ownTip = false;
        }
        m_updating = false;
    }

    QComboBox *m_box;
    int m_leastWidth;
    bool m_widen = false;
    bool m_updating = false;
    bool m_ownTip = false; // the box's tool tip is the cut name, not one of the page's
};

// Widens a push button whose text has outgrown it; the text may change at any time, and a change repaints it.
class ButtonWatch : public QObject
{
public:
    static constexpr char Name[] = "wholeButtonTexts";

    explicit ButtonWatch(QObject *parent) : QObject(parent) { setObjectName(QLatin1String(Name)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint || type == QEvent::FontChange || type == QEvent::StyleChange) {
            auto *button = static_cast<QPushButton *>(watched);
            const int needed = WholeTexts::leastWidthFor(button, button->text());
            if (!button->text().isEmpty() && needed > button->width()) {
                button->setMinimumWidth(needed);
                if (button->maximumWidth() < needed)
                    button->setMaximumWidth(needed);
                if (!button->parentWidget() || !button->parentWidget()->layout())
                    button->resize(needed, button->height());
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace WholeTexts {

int leastWidthFor(const QPushButton *button, const QString &text)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // The frame and padding take the same room at any width.
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    int content = button->fontMetrics().horizontalAdvance(text) + 4;
    if (!button->icon().isNull())
        content += button->iconSize().width() + 4;
    return button->width() - room.width() + content;
}

void keepEntriesWhole(QComboBox *box)
{
    if (!box->findChild<QObject *>(QLatin1String(EntryWatch::Name), Qt::FindDirectChildrenOnly))
        new EntryWatch(box);
}

void showEntriesWhole(QComboBox *box)
{
    keepEntriesWhole(box);
    static_cast<EntryWatch *>(box->findChild<QObject *>(QLatin1String(EntryWatch::Name), Qt::FindDirectChildrenOnly))
        ->widenToEntries();
}

void keepWholeIn(QWidget *page)
{
    for (QComboBox *box : page->findChildren<QComboBox *>())
        keepEntriesWhole(box);
    QObject *buttons = page->findChild<QObject *>(QLatin1String(ButtonWatch::Name), Qt::FindDirectChildrenOnly);
    if (!buttons)
        buttons = new ButtonWatch(page);
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        button->removeEventFilter(buttons);
        button->installEventFilter(buttons);
    }
}

} // namespace WholeTexts
