#include "pages/common/ButtonWidth.h"

#include "pages/common/WholeTexts.h"

#include <QEvent>
#include <QPushButton>

#include <algorithm>

namespace {

// Takes the width again whenever the button's look can change: the window a page is placed in brings its own
// style sheet, with another font and padding, after the page was built.
class TextsWidth : public QObject
{
public:
    static constexpr char Name[] = "textsWidth";

    TextsWidth(QPushButton *button, const QStringList &texts) : QObject(button), m_button(button), m_texts(texts)
    {
        setObjectName(QLatin1String(Name));
        button->installEventFilter(this);
        fit();
    }

    void setTexts(const QStringList &texts)
    {
        m_texts = texts;
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_button
            && (type == QEvent::Polish || type == QEvent::FontChange || type == QEvent::StyleChange
                || type == QEvent::Show))
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        if (m_fitting)
            return;
        m_fitting = true;
        // By the measure that widens a page's buttons, and no narrower than the style lays out any of the texts,
        // so that no text it takes later widens it.
        const QString shown = m_button->text();
        int widest = 0;
        for (const QString &text : std::as_const(m_texts)) {
            m_button->setText(text);
            widest = std::max({widest, WholeTexts::leastWidthFor(m_button, text), m_button->sizeHint().width()});
        }
        m_button->setText(shown);
        if (m_button->minimumWidth() < widest)
            m_button->setMinimumWidth(widest);
        m_fitting = false;
    }

    QPushButton *m_button;
    QStringList m_texts;
    bool m_fitting = false;
};

} // namespace

void fitWidthToTexts(QPushButton *button, const QStringList &texts)
{
    // The style sheet gives the button its font and padding.
    button->ensurePolished();
    if (QObject *existing = button->findChild<QObject *>(QLatin1String(TextsWidth::Name), Qt::FindDirectChildrenOnly))
        static_cast<TextsWidth *>(existing)->setTexts(texts);
    else
        new TextsWidth(button, texts);
}
