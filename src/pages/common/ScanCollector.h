#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Gathers a bus box's scan text reply ("{SCAN:" … "}"), which arrives in several chunks: a chunk with
// "SCAN:" starts it, every later chunk is added whatever it holds, and the chunk with "}" ends it. After a
// result text the chunks that follow are gathered as that detection's scan details. A reply that grows
// past its bound without ending is dropped and gathering stops.
class ScanCollector
{
public:
    static constexpr qsizetype Limit = 8192;

    bool collecting() const { return m_collecting; }
    // A detection starts: nothing is being gathered.
    void reset();
    // A result text came: what follows is gathered.
    void collectAfterResult();
    // A chunk with "SCAN:": starts a reply, complete at once when it holds "}".
    std::optional<QString> start(const QByteArray &chunk);
    // A chunk while gathering; the whole reply once the chunk ends it.
    std::optional<QString> add(const QByteArray &chunk);

private:
    bool m_collecting = false;
    QString m_text;
};
