#pragma once

#include "datafiles/PanicMatching.h"

#include <QList>
#include <QString>

// A phone's iBoot log as a capture gathers it, and when the capture has seen enough: a log that grows past
// 30000 characters without a panic, one whose text starts repeating (a boot loop), one in which a panic
// section comes twice (a panic loop), or one with a panic that grows past LongestPanicLog characters.
class BootLogWatch
{
public:
    static constexpr qsizetype LongestLog = 30000;
    // Some three minutes of a phone's log at its line's speed: a panic loop has repeated long before.
    static constexpr qsizetype LongestPanicLog = 2 << 20;

    // Adds received text; true when the capture should stop now.
    bool add(const QString &text);
    // A new capture: the log and the panic sections are emptied; the repetition counter goes on.
    void clear();

    const QString &log() const { return m_log; }
    QList<BootPanicEntry> &panics() { return m_panics; }
    int repetitions() const { return m_repetitions; }

private:
    bool repeats();
    bool panicRepeats();

    QString m_log;
    QList<BootPanicEntry> m_panics;
    int m_repetitions = 0;
};

// One paragraph of the result box; a rich one holds the links to parts and nets.
struct ResultParagraph
{
    QString text;
    bool rich = false;
    bool replaces = false; // replaces the box's text instead of following it
};

// The analysis of a stopped capture: the phone's identity, then each distinct panic section, newest
// first, with its fault code's repair notes and the related parts and nets as links. Fault codes are
// matched only for a logged-in user. The panic sections are filled in on the way.
QList<ResultParagraph> analyseBootLog(const QString &log, QList<BootPanicEntry> &panics, bool loggedIn);

// What a link of the result box names: a part or a net and its name.
struct ResultLink
{
    enum Kind { None, Part, Net } kind = None;
    QString name;
};
ResultLink readResultLink(const QString &link);
