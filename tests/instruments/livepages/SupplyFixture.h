#pragma once

#include "instruments/livepages/PointerWidget.h"
#include "instruments/livepages/TARVOSKSpecPages.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <qcustomplot.h>

#include <gtest/gtest.h>

// A supply window fed with detail records built in the test.
struct SupplyFixture : ::testing::Test
{
    static ST_TARVOSK_TRANSFER_DATA record(int page, int focus = 0)
    {
        ST_TARVOSK_TRANSFER_DATA data;
        ST_TARVOSK_DETAIL_DATA &d = data.detail;
        d.pageIndex = page;
        d.pageFocus = focus;
        d.dcSetVoltage = QStringLiteral("4.200");
        d.dcOutVoltage = QStringLiteral("5.000");
        d.dcSetCurrent = QStringLiteral("5.000");
        d.dcOutCurrent = QStringLiteral("123.4mA");
        d.bootSetVoltage = QStringLiteral("4.000");
        d.bootOutVoltage = QStringLiteral("3.900");
        d.bootSetCurrent = QStringLiteral("2.000");
        d.bootOutCurrent = QStringLiteral("1.234A");
        d.dcPower = QStringLiteral("0.617");
        d.bootPower = QStringLiteral("4.813");
        d.presetM1 = QStringLiteral("M1:1.8v/8.0a");
        d.voltAxisMax = QStringLiteral("6");
        d.currentAxisMax = QStringLiteral("1.5");
        d.dcOutputOn = 1;
        d.bootOutputState = 1;
        return data;
    }

    void send(const ST_TARVOSK_TRANSFER_DATA &data, int kind = 5)
    {
        window.Deal_transfer_TARVOSK_heat_data(kind, data);
    }
    void send(int page, int focus = 0) { send(record(page, focus)); }

    template<typename T = QLabel> T *child(const char *name)
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char *name) { return child(name)->text(); }
    QString sheet(const char *name) { return child<QWidget>(name)->styleSheet(); }
    int points() { return window.curve()->graph(0)->dataCount(); }

    TARVOSKSpecPages window;
};
