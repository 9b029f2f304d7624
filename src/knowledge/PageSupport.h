#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class InteractiveView;
class QAbstractItemView;
class QEvent;
class QTextEdit;
class QWidget;
struct DrawingInfo;

// What the repair-knowledge pages share. A page keeps only its drawing's index and reads the entry through it
// whenever it needs it; -1 (a manual's tab) and every other index outside the catalogue read as no drawing.
namespace Knowledge {

// A widget of the pages' forms, under the object name that styles and slots go by.
template<typename Widget> Widget *named(const char *name, QWidget *parent = nullptr)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

DrawingInfo *drawing(int drawingIndex);
// The board view of the drawing, null while there is none.
InteractiveView *boardView(int drawingIndex);
// The fields of the drawing that the pages read most, empty without a drawing.
QString modelName(int drawingIndex);
QStringList partNames(int drawingIndex);
QStringList netNames(int drawingIndex);

// How a usage record names the drawing: by its own name or by the code of its model node.
enum class UsageName { DrawingName, ModelNodeCode };
// Counts one use of a feature for the drawing, in the background: nobody reads the answer.
void countUse(int type, const QString &feature, int drawingIndex, UsageName name);

// A view over a model where the program shows a table or list widget: it takes the look the main window gives
// those widgets.
void styleAsItemWidget(QAbstractItemView *view);

// Appends the text as a paragraph of its own, as plain text whatever it holds.
void appendParagraph(QTextEdit *view, const QString &text);

// A message box renders its text as markup when it looks like markup; a text that came from the server goes
// through this first, so that the box shows it as it stands.
QString plainMessage(const QString &text);

// Appends the pieces of a streamed answer at the end of a text view as plain text, a batch at a time: a view lays out
// its whole paragraph again at every insertion, so that one insertion per piece would grow with the square of
// the answer.
class StreamAppender : public QObject
{
public:
    explicit StreamAppender(QTextEdit *view);

    void append(const QString &piece);
    // What waits is shown now; dropped when the view is about to be rewritten.
    void flush();
    void drop();

private:
    QTextEdit *m_view;
    QString m_waiting;
    QTimer m_timer;
};

// Runs the work from the event loop: a server call waits in an event loop of its own, the tab can be closed
// meanwhile, and the widget whose signal started the work must not be below it on the stack then.
void later(QObject *page, std::function<void()> work);

// The Space key, which the pages' trees and tables hand to the shell to toggle the function area's layout.
bool isSpacePress(const QEvent *event);

} // namespace Knowledge
