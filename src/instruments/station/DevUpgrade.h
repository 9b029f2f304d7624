#pragma once

#include "core/config/DeviceConfig.h"
#include "instruments/link/StationRecords.h"
#include "server/instrument/HttpClientModule.h"

#include <QPointer>
#include <QWidget>

struct Device;
class QColor;
class DownFileDlg;
class QLabel;
class QPushButton;
class QTableWidget;
class SwitchButton;
class TransferPageSlotDialog;
class UartHandler;

// The station window's ground, and the blue behind its selected rows and filled buttons, on which white reads.
QColor stationGround();
QColor stationSelectionBlue();

// The page of one connected station in the station window: its name, model, port and serial number, the
// switch of the mirror mode, in which the station's screen shows in its live page, and the firmware versions
// that the service offers for the station's model. Switching the mode on asks the station for its live
// records, and the live page appears with the first detail record; switching it off, or closing the live
// page, hides the page and tells the station to stop. A chosen firmware version is downloaded into the
// firmware folder of the instrument data, once: a file in place and recorded as downloaded is not fetched
// again.
class DevUpgrade : public QWidget, public IHttpHandler
{
    Q_OBJECT

public:
    // The sizes at which the live pages open, before the DPI scale.
    static constexpr QSize HotAirPageSize {535, 361};
    static constexpr QSize SupplyPageSize {550, 368};

    DevUpgrade(const Device &device, QWidget *parent = nullptr);
    ~DevUpgrade() override;

    QString displayName() const { return m_displayName; }
    bool mirrorMode() const { return m_mirror; }
    TransferPageSlotDialog *livePage() const { return m_page; }
    SwitchButton *mirrorSwitch() const { return m_switch; }
    QTableWidget *firmwareTable() const { return m_versions; }
    QPushButton *downloadButton() const { return m_download; }
    DownFileDlg *downloadDialog() const { return m_downloadDialog; }
    // The file that a version of the station's firmware is downloaded to; empty without a firmware name.
    QString firmwarePath(const QString &version) const;

signals:
    // The signal hub's download progress and end, while this page's download runs.
    void updateprogressBar(qlonglong received, qlonglong total);
    void down_completed(int iStatus, int iErrCode);

public slots:
    // Flips the mirror mode.
    void Deal_show_device_window_mode();
    // The answer of the firmware version query.
    void handleHttpResponse(HttpRespResult result) override;
    // Downloads the version chosen in the table.
    void downloadChosenFirmware();

protected:
    // Another station's page may have downloaded a file of this one's list meanwhile.
    void showEvent(QShowEvent *event) override;

private:
    void createLivePage(const QString &model);
    void onRecord(int kind);
    QWidget *buildFirmwarePart();
    // The service's name for the model's configuration file: the option's version name from its last "_".
    QString configurationName() const;
    // The record name of a firmware version: the firmware file's name with the version before ".bin".
    QString firmwareName(const QString &version) const;
    void showDownloaded(int row);
    void chosenRowChanged();

    Device_info m_options;
    bool m_downloading = false;
    QTableWidget *m_versions = nullptr;
    QPushButton *m_download = nullptr;
    DownFileDlg *m_downloadDialog = nullptr;
    QString m_displayName;
    QPointer<UartHandler> m_handler;
    TransferPageSlotDialog *m_page = nullptr;
    SwitchButton *m_switch = nullptr;
    bool m_mirror = false;
};
