#pragma once

#include <QByteArray>
#include <QList>

// Cuts the brace-delimited objects out of the chunks a meter sends ({"type":"screen_r","value":"12.5"}),
// several to a chunk or one across chunks. The objects are flat: a "{" inside an object that has not ended
// starts a new one, and a "}" outside any object is passed over. An unfinished object waits for the next
// chunk, up to a bound beyond which it is dropped.
class BraceObjects
{
public:
    static constexpr qsizetype Limit = 4096;

    QList<QByteArray> add(const QByteArray &chunk);
    qsizetype pending() const { return m_object.size(); }

private:
    QByteArray m_object; // from its "{", while it has not ended
};

// From the first "{" to the last "}", both included; empty when either is missing or out of order.
QByteArray extractJson(const QByteArray &data);
