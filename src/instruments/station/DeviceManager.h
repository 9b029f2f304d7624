#pragma once

#include "core/config/DeviceConfig.h"
#include "instruments/station/UartHandler.h"
#include "widgets/Singleton.h"

#include <QObject>
#include <QSet>
#include <QTimer>

#include <memory>
#include <vector>

class WorkerThread;

// One connected station: its port, its model and the options of that model, and its serial handler.
struct Device
{
    QString serialNumber;
    QString portName;
    QString systemLocation;
    QString model; // the model's name in the option list, else the model word of the serial number
    Device_info options; // empty when the option list does not know the model
    bool supply = false; // a power-supply station
    UartHandler *handler = nullptr; // lives on the device's own thread
};

// The registry of the connected stations. Once the model options are there (or after five seconds without
// them) it looks at the serial ports every second and takes those whose serial number names a station:
// the hot-air stations BRISKEL, CARDUN and VELMOT and the power-supply station TARVOSK. The ports of the meters
// and of every other instrument stay free, as do ports that another link of the program holds. A port that
// goes away removes its station. While the supply stations are switched off, a supply is not taken and those
// connected are removed at the next look.
class DeviceManager : public QObject, public Singleton<DeviceManager>
{
    Q_OBJECT

public:
    static constexpr int CheckIntervalMs = 1000;
    static constexpr int ChecksBeforeLoading = 5;
    static constexpr int ScanIntervalMs = 1000;

    void setSupplyStationsEnabled(bool enabled);
    bool supplyStationsEnabled() const { return m_suppliesEnabled; }
    QList<const Device *> devices() const;
    const Device *device(const QString &systemLocation) const;
    bool scanning() const { return m_scanTimer.isActive(); }
    // Removes every station and stops looking; at the end of the program.
    void removeAll();

    // The model word of a station in a serial number; empty when it names none.
    static QString stationWord(const QString &serialNumber);

public slots:
    void Deal_timer_check_dev_config();
    void Deal_timer_scan_ports();

signals:
    void deviceInserted(const Device *device);
    // Emitted before the device and its handler go.
    void deviceRemoved(const Device *device);

private:
    friend class Singleton<DeviceManager>;
    DeviceManager();
    ~DeviceManager() override;

    struct Entry;
    void insert(const QString &serialNumber, const QString &portName, const QString &systemLocation);
    void remove(std::vector<std::unique_ptr<Entry>>::iterator entry);

    QTimer m_checkTimer;
    QTimer m_scanTimer;
    int m_checks = 0;
    bool m_suppliesEnabled = true;
    std::vector<std::unique_ptr<Entry>> m_entries;
    // Ports that failed to open, left alone until they go away.
    QSet<QString> m_refused;
};
