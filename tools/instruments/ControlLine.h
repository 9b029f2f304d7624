#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// A named pipe through which a person or a script tells the running instruments what to do, a line at a time
// ("echo unplug PELLAN > DIR/control"). The pipe is made when missing and removed again at the end.
class ControlLine : public QObject
{
    Q_OBJECT

public:
    explicit ControlLine(const QString &path, QObject *parent = nullptr);
    ~ControlLine() override;

    QString path() const { return m_path; }
    bool isOpen() const { return m_fd >= 0; }

signals:
    void line(const QString &text);

private:
    void readAvailable();

    QString m_path;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_buffer;
};
