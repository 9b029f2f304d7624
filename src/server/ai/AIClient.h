#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Sends one question at a time to an AI answer service and hands the answer back in pieces while it
// streams in; the last piece of every request is "[DONE]". It does not block: the pieces arrive in
// the event loop of the client's thread. The mode chooses the service and the request body:
// 0 the LAN service with the circuit tree, 1 crash logs, 2 and 3 boot logs of the phone and the
// vehicle edition, 4 the outside chat service.
class AIClient : public QObject
{
    Q_OBJECT

public:
    AIClient(int mode, const QString &callerName, QObject *parent = nullptr);

    QString endpoint() const { return m_url; }

    // An answer is some thousands of characters; one that goes on beyond this many bytes is cut off there and
    // ended, so that a service that never stops cannot fill the memory.
    static constexpr qint64 AnswerLimitBytes = 8 << 20;
    void setAnswerLimit(qint64 bytes) { m_answerLimit = bytes; }
    // What a view says under an answer that ended before it was complete, for the reason of incomplete().
    static QString incompleteNote(const QString &reason);

signals:
    void receivedChunk(QString chunk);
    // The answer has ended, normally or by an error; just before the final "[DONE]".
    void finished();
    // The answer has ended before the service completed it: why, for the user. Just before finished().
    void incomplete(QString reason);
    void error(QString msg);

public slots:
    void sendMessage(QString prompt, QString model);
    void sendRagMessage(QString prompt, QString model, QString language, QJsonArray circuitTree);
    void onReadyRead();
    void onReadyReadDeepseek();
    void onFinished();

private:
    void send(const QByteArray &body);
    bool isCurrent() const;
    // Takes what the reply brought into m_pending; false when the answer went past its limit and was ended.
    bool takeAvailable();

    QNetworkAccessManager *m_manager;
    QPointer<QNetworkReply> m_reply;
    QString m_apiKey;
    int m_mode;
    QString m_url;
    QString m_callerName;
    // Bytes of an event (or a line) that has not ended yet.
    QByteArray m_pending;
    qint64 m_received = 0;
    bool m_cut = false; // ended at the answer limit
    qint64 m_answerLimit = AnswerLimitBytes;
};

// The text forms of the streamed answers.
namespace AiStream {

// How many leading bytes hold whole events: up to the end of the last blank line, and the line
// breaks that follow it. What comes after waits for the rest of its event.
qsizetype completeEventsLength(const QByteArray &bytes);

// The piece that whole events of the LAN and the maker's services give: the data with its field
// names removed and its line breaks as the answer views expect them.
QString piece(const QByteArray &events);

// The pieces of whole lines of the outside service's stream; true when an error ended the read.
bool outsidePieces(const QByteArray &lines, QStringList &pieces);

} // namespace AiStream
