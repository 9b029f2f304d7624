/*
 * Keeps the current page and page count of a paged result and redraws arrows, numbered buttons,
 * page box and label from them. Clicks and typed numbers end in goToPage, which updates the
 * display first and then emits toPage; an owner that cannot fetch the page calls showPage to step
 * back. setPageCount must come first for each new result, as it sizes the row of numbered buttons
 * that refreshPageButtons then labels.
 */
#include "knowledge/search/PageNavigatorWidget.h"

#include "core/Preferences.h"
#include "core/base/Log.h"
#include "widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

QPushButton *arrow(const char *name, const char *text)
{
    auto *button = new QPushButton(QLatin1String(text));
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(36, 24);
    return button;
}

} // namespace

PageNavigatorWidget::PageNavigatorWidget(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PageNavigatorWidget"));
    resize(410, 24);
    // The page box and the count lie on the page's own background: light text on the dark theme's, dark on the
    // light theme's.
    setStyleSheet(
        QStringLiteral(
            "QPushButton { color: white; border: none; background-color: rgb(70, 73, 83); font-size: 12px; }\n"
            "QPushButton:hover { background-color: %3; }\n"
            "QPushButton:checked { background-color: %3; }\n"
            "QLineEdit { border: 1px solid %1; background-color: transparent; font-size: 12px; color: %2; }\n"
            "QLabel { font-size: 12px; color: %2; }")
            .arg(g_darkTheme ? QStringLiteral("white") : accentInk(), themed("white", "#333333"), captionBlue())
        + disabledButtonRule(QStringLiteral("QPushButton")));
    auto *row = new QHBoxLayout(this);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(1);
    row->setContentsMargins(0, 0, 0, 0);
    m_first = arrow("firstPageBtn", "<<");
    m_first->setEnabled(false);
    m_previous = arrow("prevPageBtn", "<");
    m_next = arrow("nextPageBtn", ">");
    m_last = arrow("lastPageBtn", ">>");
    m_edit = new QLineEdit;
    m_edit->setObjectName(QStringLiteral("curPageLineEdit"));
    m_edit->setMinimumSize(36, 24);
    m_edit->setMaximumWidth(36);
    // Accepts 1, 12 or 300 but not 0 or 007; the upper limit is applied later by goToText.
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[1-9][0-9]*$")), this));
    m_label = new QLabel;
    m_label->setObjectName(QStringLiteral("label"));
    for (QWidget *widget : std::initializer_list<QWidget *> {m_first, m_previous, m_next, m_last, m_edit, m_label})
        row->addWidget(widget);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QMetaObject::connectSlotsByName(this);
}

PageNavigatorWidget::~PageNavigatorWidget()
{
    const FunctionTrace trace(QStringLiteral("PageNavigatorWidget::~PageNavigatorWidget"));
}

void PageNavigatorWidget::setArrows()
{
    m_first->setEnabled(m_currentPage > 1);
    m_previous->setEnabled(m_currentPage > 1);
    m_next->setEnabled(m_currentPage < m_pageCount);
    m_last->setEnabled(m_currentPage < m_pageCount);
}

void PageNavigatorWidget::setPageCount(int pageCount)
{
    m_currentPage = 1;
    m_pageCount = pageCount;
    setArrows();
    auto *row = static_cast<QHBoxLayout *>(layout());
    // Five buttons for 12 pages, three for 3, none for 0 or a negative count.
    const int wanted = std::min(m_windowSize, std::max(pageCount, 0));
    while (m_numberButtons.size() < wanted) {
        auto *button = new QPushButton(this);
        button->setMinimumSize(36, 24);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        // The text is read at the click, because refreshPageButtons relabels the buttons as the
        // window moves.
        connect(button, &QPushButton::clicked, this, [this, button] { goToText(button->text()); });
        // The offset 2 skips the first and previous arrows, so the numbers stand before the next
        // arrow in ascending order.
        row->insertWidget(int(m_numberButtons.size()) + 2, button);
        m_numberButtons.append(button);
    }
    while (m_numberButtons.size() > wanted) {
        QPushButton *button = m_numberButtons.takeLast();
        row->removeWidget(button);
        delete button;
    }
    refreshPageButtons();
}

void PageNavigatorWidget::goToText(const QString &text)
{
    bool ok = false;
    const int page = text.toInt(&ok);
    // With 12 pages, 40 goes to page 12. Text that is no int, or too large for one, is ignored;
    // the inner max keeps the clamp's bounds in order when there are no pages.
    if (ok)
        goToPage(std::clamp(page, 1, std::max(m_pageCount, 1)));
}

void PageNavigatorWidget::goToPage(int page)
{
    // Emits nothing for the page already shown. The edit can report editingFinished on Return and
    // again on losing focus, and the second report ends here instead of asking twice.
    if (page == m_currentPage) {
        m_label->setText(QStringLiteral("%1/%2").arg(m_currentPage).arg(m_pageCount));
        return;
    }
    m_currentPage = page;
    setArrows();
    refreshPageButtons();
    emit toPage(page, false);
}

void PageNavigatorWidget::showPage(int page)
{
    m_currentPage = page;
    setArrows();
    refreshPageButtons();
}

void PageNavigatorWidget::on_firstPageBtn_clicked()
{
    if (m_currentPage != 1)
        goToPage(1);
}

void PageNavigatorWidget::on_lastPageBtn_clicked()
{
    if (m_currentPage != m_pageCount)
        goToPage(m_pageCount);
}

void PageNavigatorWidget::on_nextPageBtn_clicked()
{
    // No range check here: setArrows disables this arrow on the last page.
    goToPage(m_currentPage + 1);
}

void PageNavigatorWidget::on_prevPageBtn_clicked()
{
    goToPage(m_currentPage - 1);
}

void PageNavigatorWidget::on_curPageLineEdit_editingFinished()
{
    goToText(m_edit->text());
}

void PageNavigatorWidget::refreshPageButtons()
{
    const int n = m_windowSize, c = m_currentPage, count = m_pageCount;
    // Centres the window on the current page: with 5 buttons and 12 pages, page 6 shows 4 to 8. At
    // the edges it shifts instead of shrinking, so page 1 shows 1 to 5 and page 12 shows 8 to 12.
    int first = n % 2 == 1 ? c - n / 2 : c - (n / 2 - 1);
    int last = c + n / 2;
    if (first < 1) {
        first = 1;
        last = std::min(n, count);
    }
    if (last > count) {
        first = std::max(1, count - n + 1);
        last = count;
    }
    m_firstShown = first;
    m_lastShown = last;
    for (qsizetype k = 0; k < m_numberButtons.size(); ++k) {
        m_numberButtons.at(k)->setText(QString::number(first + k));
        // The checked button of an exclusive group ignores setChecked(false); it is released when
        // the loop checks another.
        m_numberButtons.at(k)->setChecked(first + k == c);
    }
    m_edit->setText(QString::number(c));
    m_label->setText(QStringLiteral("%1/%2").arg(c).arg(count));
}
