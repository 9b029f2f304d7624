#pragma once

#include "instruments/link/StationRecords.h"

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
    // Live records of a power-supply station; the station's own handler carries them, so nothing emits this.
    void sg_transfer_TARVOSK_heat_data(int kind, ST_TARVOSK_TRANSFER_DATA data);
    // A station's live page is about to be shown.
    void sg_transpage_dialog_show();

private:
    TransmitSignals() = default;
};
