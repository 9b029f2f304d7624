#pragma once

#include <QWidget>

// The battery tool tab of the vehicle edition's personal centre: the form of a high-voltage battery
// communication tool. Its device list stays empty and its buttons do nothing in this system; what is typed
// into its fields is neither read nor kept.
class TslBatteryPage : public QWidget
{
    Q_OBJECT

public:
    explicit TslBatteryPage(QWidget *parent = nullptr);

private slots:
    void on_refreshBtn_clicked();
    void on_connectBtn_clicked();
    void on_readDataBtn_clicked();
    void on_saveDataBtn_clicked();
};
