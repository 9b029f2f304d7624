#pragma once

#include <QObject>

// The signal hub of the instrument code: the serial handlers, the downloads, the station window and
// the live pages meet here, so that none of them needs to know the others.
class TransmitSignals : public QObject
{
    Q_OBJECT

public:
    // Created without parent on the first call, from any thread, and never destroyed.
    static TransmitSignals *instance();

signals:
    // Bytes received and expected of the download under way (expected -1 while unknown).
    void updateprogressBar(qlonglong received, qlonglong total);
    // The end of a firmware download: (0, 0) when the file is written, else (1, the network error code).
    void down_completed(int iStatus, int iErrCode);

private:
    TransmitSignals() = default;
};
