#pragma once

#include "instruments/link/StationRecords.h"

#include <QPointer>
#include <QWidget>

struct Device;
class QLabel;
class SwitchButton;
class TransferPageSlotDialog;
class UartHandler;

// The page of one connected station in the station window: its name, model, port and serial number, and
// the switch of the mirror mode, in which the station's screen shows in its live page. Switching the mode on
// asks the station for its live records, and the live page appears with the first detail record; switching
// it off, or closing the live page, hides the page and tells the station to stop.
class DevUpgrade : public QWidget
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

public slots:
    // Flips the mirror mode.
    void Deal_show_device_window_mode();

private:
    void createLivePage(const QString &model);
    void onRecord(int kind);

    QString m_displayName;
    QPointer<UartHandler> m_handler;
    TransferPageSlotDialog *m_page = nullptr;
    SwitchButton *m_switch = nullptr;
    bool m_mirror = false;
};
