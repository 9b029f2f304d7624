/*
 * Sees every widget's Show event through a filter on the application and answers modal windows
 * from a queue. The filter only schedules: a zero timer calls answer(), which reads the box with
 * describe(), takes the first queued answer, records the box and then acts on it. Taking and
 * recording come before acting, because a click or action may open a further box in a nested event
 * loop; that box then gets the next answer and the next place in the record.
 */
#include "support/ModalBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A doubled "&&" is a literal ampersand, so it is parked as \x01 while the single marks are
// removed: "&Save && quit" becomes "Save & quit".
QString withoutMnemonics(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

ModalBoxAnswerer::Box describe(QWidget *box)
{
    ModalBoxAnswerer::Box seen;
    seen.className = QString::fromLatin1(box->metaObject()->className());
    seen.title = box->windowTitle();
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        // isVisibleTo asks whether the label would show whenever the box does, so labels hidden
        // within the box are left out.
        if (label->isVisibleTo(box) && !label->text().isEmpty())
            seen.texts << label->text();
    }
    for (const QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(box) && !button->text().isEmpty())
            seen.buttons << withoutMnemonics(button->text());
    }
    return seen;
}

// Expects the text already without marks, as clickButton() queues it. The match is exact, and the
// first visible button in the widget tree wins; null when there is none.
QAbstractButton *findButton(QWidget *box, const QString &text)
{
    for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(box) && withoutMnemonics(button->text()) == text)
            return button;
    }
    return nullptr;
}

void finish(QWidget *box, bool accepted)
{
    if (auto *dialog = qobject_cast<QDialog *>(box))
        accepted ? dialog->accept() : dialog->reject();
    else
        box->close();
}

QString describeForFailure(const ModalBoxAnswerer::Box &box)
{
    // One arg() call with all four strings replaces the places at once, so a "%1" within a box's
    // own text stays as it is.
    return QStringLiteral("%1 \"%2\": %3 [%4]")
        .arg(box.className, box.title, box.texts.join(QLatin1String(" | ")), box.buttons.join(QLatin1String(", ")));
}

} // namespace

ModalBoxAnswerer::ModalBoxAnswerer()
{
    qApp->installEventFilter(this);
}

ModalBoxAnswerer::~ModalBoxAnswerer()
{
    // Reported as a non-fatal failure, since a destructor can only note it and go on.
    qApp->removeEventFilter(this);
    if (!m_answers.isEmpty())
        ADD_FAILURE() << m_answers.size() << " queued answer(s) found no modal box";
}

ModalBoxAnswerer &ModalBoxAnswerer::clickButton(const QString &text)
{
    // Stripped the same way as the buttons' texts, so "保存(&S)" and "保存(S)" queue the same answer.
    m_answers.append({Kind::Button, withoutMnemonics(text), {}});
    return *this;
}

ModalBoxAnswerer &ModalBoxAnswerer::accept()
{
    m_answers.append({Kind::Accept, {}, {}});
    return *this;
}

ModalBoxAnswerer &ModalBoxAnswerer::reject()
{
    m_answers.append({Kind::Reject, {}, {}});
    return *this;
}

ModalBoxAnswerer &ModalBoxAnswerer::closeBox()
{
    m_answers.append({Kind::Close, {}, {}});
    return *this;
}

ModalBoxAnswerer &ModalBoxAnswerer::act(std::function<void(QWidget *)> action)
{
    m_answers.append({Kind::Act, {}, std::move(action)});
    return *this;
}

bool ModalBoxAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // Answered from the event loop, once the box's own (nested) loop runs.
        if (widget->isWindow() && widget->isModal())
            QTimer::singleShot(0, this, [this, box = QPointer<QWidget>(widget)] { answer(box); });
    }
    return QObject::eventFilter(watched, event);
}

// A box that was deleted or hidden before the timer fired is passed over and uses up no answer.
// The QPointer turns null on deletion, which makes that check possible.
void ModalBoxAnswerer::answer(QPointer<QWidget> box)
{
    if (!box || !box->isVisible())
        return;
    Box seen = describe(box);
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unexpected modal box " << qPrintable(describeForFailure(seen));
        seen.answer = QStringLiteral("reject");
        m_boxes.append(seen);
        finish(box, false);
        return;
    }
    // Taken by value and off the queue first, so that a nested call of answer() can change the
    // queue while this one is still at work.
    const Answer next = m_answers.takeFirst();
    switch (next.kind) {
    case Kind::Button:
        if (QAbstractButton *button = findButton(box, next.buttonText)) {
            seen.answer = next.buttonText;
            m_boxes.append(seen);
            button->click();
            return;
        }
        // The queued answer is used up even though its button is missing, so the next box gets the
        // answer after it.
        ADD_FAILURE() << "no button \"" << qPrintable(next.buttonText) << "\" in "
                      << qPrintable(describeForFailure(seen));
        seen.answer = QStringLiteral("reject");
        m_boxes.append(seen);
        finish(box, false);
        return;
    case Kind::Close:
        seen.answer = QStringLiteral("close");
        m_boxes.append(seen);
        // Only a direct child counts, so a "closeButton" deeper inside the box's content is not
        // clicked by mistake.
        if (auto *close = box->findChild<QAbstractButton *>(QStringLiteral("closeButton"), Qt::FindDirectChildrenOnly);
            close && close->isVisible())
            close->click();
        else
            finish(box, false);
        return;
    case Kind::Act:
        seen.answer = QStringLiteral("act");
        m_boxes.append(seen);
        next.action(box);
        return;
    case Kind::Accept:
    case Kind::Reject:
        seen.answer = next.kind == Kind::Accept ? QStringLiteral("accept") : QStringLiteral("reject");
        m_boxes.append(seen);
        finish(box, next.kind == Kind::Accept);
        return;
    }
}

// The title is dropped because such a box shows it as a label among its texts: title "Error" with
// texts "Error" and "Disk full" gives "Disk full". A text equal to the title is removed wherever
// it stands.
QStringList ModalBoxAnswerer::messages() const
{
    QStringList texts;
    for (const Box &box : m_boxes) {
        if (box.className != QLatin1String("MsgBox"))
            continue;
        QStringList message = box.texts;
        message.removeAll(box.title);
        texts << message.join(u'\n');
    }
    return texts;
}
