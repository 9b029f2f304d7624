#pragma once

#include "knowledge/ai/AnswerText.h"
#include "widgets/FunArea.h"

#include <QStringList>
#include <QWidget>

class AIClient;
namespace Knowledge {
class StreamAppender;
}
class PushButton;
class QLabel;
class QTextBrowser;
class QTextEdit;
class QUrl;

// The AI question page of a drawing's function area: a question goes with the drawing's model and circuit tree to
// the retrieval service, whose answer is shown as it streams in, its circuit-tree blocks drawn as text trees. Once
// an answer has ended, the part, net and tree names of the conversation are links that locate in the board view.
// One question is answered at a time.
class FunAreaAIQuestionAnswerPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit FunAreaAIQuestionAnswerPage(QWidget *parent = nullptr);
    ~FunAreaAIQuestionAnswerPage() override;

    void setIndex(int drawingIndex) override;

    const QString &transcript() const { return m_transcript; }
    const QStringList &treeWords() const { return m_treeWords; }
    bool isAnswering() const { return m_answering; }
    AIClient *client() const { return m_client; }

public slots:
    void onReceivedChunk(const QString &chunk);
    void onAnchorClicked(const QUrl &url);

private slots:
    void on_pushButton_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void showPiece(const QString &piece);
    void endAnswer();

    int m_drawingIndex = -1;
    QString m_transcript;
    QStringList m_treeWords;
    AnswerText::TreeStream m_stream;
    bool m_answering = false;
    bool m_answerShown = false; // the first piece of the answer has replaced the thinking line
    QString m_cutShort; // why the answer under way ended before it was complete
    AIClient *m_client = nullptr;
    QTextBrowser *m_view = nullptr;
    Knowledge::StreamAppender *m_appender = nullptr;
    QTextEdit *m_question = nullptr;
    PushButton *m_send = nullptr;
};
