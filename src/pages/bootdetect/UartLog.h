#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

// The texts of the five boot-log groups that one pass of the parser found.
struct BatchLogData
{
    QString group1;
    QString group2;
    QString group3;
    QString group4;
    QString group5;

    QString &group(int k) { return k == 1 ? group1 : k == 2 ? group2 : k == 3 ? group3 : k == 4 ? group4 : group5; }
    const QString &group(int k) const { return const_cast<BatchLogData *>(this)->group(k); }
};
Q_DECLARE_METATYPE(BatchLogData)

// Cuts the boot log of the NUVELL adapter into its five groups, on a thread of its own. A group's text
// runs from one copy of its marker ("~K!O@L#V$U^1" to "~K!O@L#V$U^5") to the next copy of the same marker;
// markers of other groups inside it are text. Everything up to the end of the last complete group is
// consumed; an open group waits for the rest.
class UartLogParserWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr int MarkerLength = 12;
    // A group that has not closed within this many characters is dropped with what waits behind it.
    static constexpr qsizetype Limit = 4 << 20;
    static QString marker(int group) { return QStringLiteral("~K!O@L#V$U^%1").arg(group); }

    using QObject::QObject;
    qsizetype pending() const { return m_buffer.size(); }

public slots:
    void onReceiveRawData(const QString &rawStr);
    void onClearBuffer();

signals:
    void dataParsed(const BatchLogData &batch);

private:
    struct Open
    {
        qsizetype at; // where the open group's marker stands in the buffer
        int group;
    };

    QString m_buffer;
    std::optional<Open> m_open; // the group whose closing marker has not come yet
    qsizetype m_searched = 0; // how much of the buffer the last pass searched
};

// The NUVELL adapter mixes its real-time current records ("{host:" up to CR LF) into the boot log. This
// separates them: whole records go one way, the log text the other, and a record or a possible start of
// one ("{hos") that a chunk cuts off waits for the next chunk; a record that has not ended within RecordLimit
// characters is dropped.
class MixedStream
{
public:
    struct Parts
    {
        QList<QString> records; // each with its CR LF
        QString log;
    };

    static constexpr qsizetype RecordLimit = 4096;

    Parts add(const QString &text);
    void clear() { m_pending.clear(); }
    QString pending() const { return m_pending; }

private:
    QString m_pending;
};
