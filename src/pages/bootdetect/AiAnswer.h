#pragma once

#include <QString>

// The AI analysis of one log view: what is sent for the view's log, and the view's text while the answer
// streams in and once it has ended. Each view keeps its own, so that two analyses do not mix. The streamed
// text reaches the view escaped; only the rendered answer is markup.
class AiAnswer
{
public:
    static constexpr qsizetype LongestPrompt = 332000;
    static constexpr qsizetype ShortestLog = 500;

    static QString heading();
    static QString headingHtml();
    // The log as it is sent: without the adapter's capture markers. Empty when a log too short to send
    // (developer accounts excepted) or when the view holds an answer already.
    struct Request
    {
        enum Kind { None, Send, ShowAnswer } kind = None;
        QString prompt;
    };
    static Request request(const QString &log, bool developer);
    static QString withoutMarkers(QString text);

    // The request is sent: viewHtml is the view's HTML with the heading just appended, beforeHtml the one
    // before it.
    void begin(const QString &beforeHtml, const QString &viewHtml);
    bool active() const { return m_active; }

    // One piece of the stream; the view's new HTML, or nothing once the answer has ended.
    struct Update
    {
        bool changed = false;
        bool finished = false;
        QString html;
        QString answer; // the answer text, when finished
    };
    Update take(const QString &chunk);
    // The answer under way ends before it is complete; the note stands under what came (alone
    // when nothing came, so that the analysis can be asked for again).
    void cutShort(const QString &note) { m_cutShortNote = note; }

private:
    bool m_active = false;
    QString m_beforeHtml; // without the heading: an empty answer returns the view to it
    QString m_answerHtml;
    QString m_answerBaseHtml;
    QString m_answerText;
    QString m_cutShortNote;
};
