#pragma once

#include <QString>
#include <QStringList>

// The text forms of the AI question page's answers: the circuit-tree blocks that the service puts into an answer,
// drawn as text trees, and the names that become links once an answer has ended.
namespace AnswerText {

// A block is the JSON text between two copies of the marker.
QString treeMarker();

// The text tree of a block's JSON ({"matches": [{"signalRoot", "signalNode": [...]}]}), with its names added to
// words (each once); empty when the JSON does not parse or has no matches.
QString circuitTree(const QString &json, QStringList &words);

// Every whole block of the text replaced by its tree; a block without its closing marker stays as it came.
QString renderCircuitTree(const QString &text, QStringList &words);

// An answer as it streams in: its pieces with every block drawn as soon as its closing marker has arrived, so that
// a block split over several pieces is drawn too. What might still be the start of a block is held back.
class TreeStream
{
public:
    // The text that can be shown now.
    QString feed(const QString &piece, QStringList &words);
    // What was held back, as it came.
    QString finish();

private:
    QString m_pending;
};

// The plain text as HTML, line breaks and blanks kept, with every occurrence of a name made a link to that name:
// one pass over the text, the longest name that starts at a place winning, so that "U1" never breaks "U10".
QString linkNames(const QString &text, const QStringList &names);

} // namespace AnswerText
