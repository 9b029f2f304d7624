#pragma once

#include "server/instrument/HttpClientModule.h"

#include <QHash>
#include <QWidget>

struct Device;
class DevUpgrade;
class QListWidget;
class QStackedWidget;

// The station window: the list of connected stations with a page for each, and a hint while none is
// connected. Made once; it builds the server choices of the instrument service, the instrument data
// folders and the user configuration store, and asks the service for the instrument options.
class Dev_Upgrade : public QWidget, public IHttpHandler
{
    Q_OBJECT

public:
    static constexpr int OptionRequestDelayMs = 500;

    explicit Dev_Upgrade(QWidget *parent = nullptr);
    ~Dev_Upgrade() override;

    QListWidget *stationList() const { return m_list; }
    // The page of the station on that port; null when none.
    DevUpgrade *page(const QString &systemLocation) const;
    bool showsHint() const;

public slots:
    // The answer of the option request; the options go into the global list, nothing is left to do here.
    void handleHttpResponse(HttpRespResult result) override;

private:
    void addStation(const Device *device);
    void removeStation(const Device *device);
    // Names each entry by its model; where stations of one model are listed, with the serial number below.
    void nameEntries();

    QListWidget *m_list;
    QStackedWidget *m_pages;
    QWidget *m_hint;
    QHash<QString, DevUpgrade *> m_stations; // by system location
};
