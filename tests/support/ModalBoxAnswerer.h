#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// Answers the modal boxes that the code under test opens, with one queued answer per box in the order the boxes
// appear, and keeps what each box showed. A box with no answer left fails the test and is rejected, so no test
// hangs in a nested event loop; answers still queued when the answerer goes fail the test too.
//
// Boxes are read through their child widgets: the texts of the visible labels, and the buttons by their texts.
// That serves QDialog and QMessageBox, and the widget kit's frameless dialogs (MsgBox among them), whose texts
// are labels, whose answers are push buttons and whose close button is the child "closeButton", alike.
class ModalBoxAnswerer : public QObject
{
public:
    struct Box
    {
        QString className;
        QString title;
        QStringList texts; // visible label texts, in the order of the widget tree
        QStringList buttons; // texts of the visible buttons that have one, without their "&" marks
        QString answer; // the button clicked, "accept" or "reject"
    };

    ModalBoxAnswerer();
    ~ModalBoxAnswerer() override;

    // Queues the next answer: click the button with that text ("&" marks are ignored), or accept or reject the
    // dialog (a modal widget that is no dialog is closed by either).
    ModalBoxAnswerer &clickButton(const QString &text);
    ModalBoxAnswerer &accept();
    ModalBoxAnswerer &reject();
    // Clicks the box's own close button, as a user closes a frameless dialog; a box without one is rejected.
    ModalBoxAnswerer &closeBox();
    // Hands the box to the function, which works it as a user would (types, clicks) and may leave it open.
    ModalBoxAnswerer &act(std::function<void(QWidget *box)> action);

    const QList<Box> &boxes() const { return m_boxes; }
    // The messages of the program's message boxes (MsgBox), in order, each without its title.
    QStringList messages() const;
    qsizetype pendingAnswers() const { return m_answers.size(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Kind { Button, Accept, Reject, Close, Act };
    struct Answer
    {
        Kind kind;
        QString buttonText;
        std::function<void(QWidget *)> action;
    };

    void answer(QPointer<QWidget> box);

    QList<Answer> m_answers;
    QList<Box> m_boxes;
};
