#pragma once

#include <QObject>

// A relay that the personal centre moves to a thread of its own: the execute signal comes back as
// the finish signal after passing through that thread's event loop.
class ConfigFileDownloadObj : public QObject
{
    Q_OBJECT

public:
    ConfigFileDownloadObj();

signals:
    void ConfigFileDownloadObjExecuteSignal();
    void ConfigFileDownloadObjExecuteFinishSignal();

public slots:
    void ConfigFileDownloadObjExecuteSlot();
};
