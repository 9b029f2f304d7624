#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// The instrument's end of a serial line: the controlling side of a pseudo-terminal whose other side the
// program opens as a serial port through a fixed link name. Unplugging closes the pseudo-terminal and
// removes the name, as pulling the cable removes the port; plugging in opens a new one behind the same name.
class PtyPort : public QObject
{
    Q_OBJECT

public:
    // linkPath: the name the program opens (a symbolic link to the pseudo-terminal).
    explicit PtyPort(const QString &linkPath, QObject *parent = nullptr);
    ~PtyPort() override;

    bool isPlugged() const { return m_master >= 0; }
    QString linkPath() const { return m_linkPath; }
    bool plug();
    void unplug();
    void write(const QByteArray &bytes);
    // What was written and the program has not read yet; an instrument that talks unasked waits on it.
    qsizetype unread() const;
    // Whether the program reads the line: not once a write found it full and gave up, until the program
    // has read what waits. The line's queue holds less than a stream sends in a second, so a count of
    // unread bytes alone never tells.
    bool isRead() const;

signals:
    void received(const QByteArray &bytes);
    void plugged();
    void unplugged();

private:
    void readAvailable();

    QString m_linkPath;
    int m_master = -1;
    int m_slave = -1; // held open, so that the line does not hang up between the program's opens
    bool m_gaveUp = false;
    QSocketNotifier *m_notifier = nullptr;
};
