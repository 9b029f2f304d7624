// What the hot-air station's live records change on its page.
#include "instruments/livepages/BRISKELSpecHeatingPage1.h"

#include "instruments/livepages/WindowHelpers.h"
#include "widgets/animated/RotatingWidgets.h"

#include <QDateTime>
#include <QLabel>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <qcustomplot.h>

namespace {

// The fixed int type lets the slot switch on its plain int argument directly. BrokenBasic is Basic
// negated and ends in the default branch with the two flags.
enum Kind : int { ResultFlag = 1, StopFlag = 2, Name = 3, Basic = 4, BrokenBasic = -4, Details = 5 };

// The temperature the large digits show: the measured one while it is more than 5 degrees off the set one.
int shownTemperature(const ST_BRISKEL_TRANSFER_DATA &data)
{
    // A difference of exactly 5 still counts as reached: with 350 set, a measured 345 shows 350
    // and a measured 344 shows 344. The curve plots this same value, so digits and line agree.
    return std::abs(data.realTimeTemp - data.setTemp) > 5 ? data.realTimeTemp : data.setTemp;
}

// Taking the widget out of its style and putting it back makes the style work out its look afresh.
void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

void BRISKELSpecHeatingPage1::Deal_transfer_BRISKEL_heat_data(int kind, ST_BRISKEL_TRANSFER_DATA data)
{
    switch (kind) {
    case Name:
        setCustomName(data.customName);
        break;
    case Basic:
        showBasicState(data);
        break;
    case Details:
        showDetails(data);
        break;
    default: // the flag answers and a basic record that did not parse change nothing here
        break;
    }
}

void BRISKELSpecHeatingPage1::showBasicState(const ST_BRISKEL_TRANSFER_DATA &data)
{
    m_versionLabel->setText(data.ver);
    // The signal number becomes part of the image name, so a signal of 3 asks for
    // wifi_level_3_black.png. Each level the station sends needs an image of that number.
    setSheet(m_wifiIcon,
        data.wifiOn ? QStringLiteral("border-image:url(:/imgs/OrVell/wifi_level_%1_black.png)").arg(data.wifiSingal)
                    : QStringLiteral("border-image:url(:/imgs/OrVell/wifi_close.png)"));
    switch (data.bleLinkSta) {
    case 1:
        setSheet(m_bleIcon, QStringLiteral("border-image:url(:/imgs/OrVell/ble_close_black.png)"));
        break;
    case 2:
        setSheet(m_bleIcon, QStringLiteral("border-image:url(:/imgs/OrVell/ble_open_black.png)"));
        break;
    case 3:
        setSheet(m_bleIcon, QStringLiteral("border-image:url(:/imgs/OrVell/ble_link_black.png)"));
        break;
    // An unknown link state leaves the last icon in place.
    default:
        break;
    }
    setSheet(m_voiceIcon,
        data.voiceOn ? QStringLiteral("border-image:url(:/imgs/OrVell/vol_open_black.png)")
                     : QStringLiteral("border-image:url(:/imgs/OrVell/vol_close_black.png)"));
    for (QWidget *icon : {m_wifiIcon, m_bleIcon, m_voiceIcon})
        repolish(icon);
    // m_language only serves to notice a change. The texts themselves come from tr(), in whatever
    // translation is installed at that moment.
    if (data.lan != m_language) {
        m_language = data.lan;
        refreshTexts();
    }
}

// Works in a fixed order: compare the record with the m_last values, draw it, then store it as the
// new last values. The members refreshTexts() reads must be set before it is called near the end.
void BRISKELSpecHeatingPage1::showDetails(const ST_BRISKEL_TRANSFER_DATA &data)
{
    m_workStatus = data.workStatus;

    // The custom name and the work state take turns. Without a name the state shows; with one, the
    // state replaces it only while the station works and the fan turns.
    if (m_customNameLabel->text().isEmpty()) {
        m_customNameLabel->hide();
        m_workStateLabel->show();
        m_timeLabel->show();
    } else if (data.workStatus == 1 && data.realTimeFanSpeed != 0) {
        m_customNameLabel->hide();
        m_workStateLabel->show();
    } else {
        m_customNameLabel->show();
        m_workStateLabel->hide();
    }

    // A new set value shows in the large digits for a while; so do both after a change of preset.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // -1 means no preset has been seen yet, and a last set value of 0 means none to compare with.
    // The first record after opening therefore marks nothing as changed, while a later step from
    // 350 to 360 does.
    if (m_lastMLevel == -1 || m_lastMLevel == data.usedMLevel) {
        if (m_lastSetTemp != 0 && m_lastSetTemp != data.setTemp) {
            m_tempSetChanged = true;
            m_tempSetChangedAt = now;
        }
        if (m_lastSetFan != 0 && m_lastSetFan != data.setFanSpeed) {
            m_fanSetChanged = true;
            m_fanSetChangedAt = now;
        }
    } else {
        // A change of preset marks both values even if only one differs. m_mLevelChanged keeps the
        // captions from being coloured, since the user picked a preset and did not set a single
        // value.
        m_tempSetChanged = m_fanSetChanged = m_mLevelChanged = true;
        m_tempSetChangedAt = m_fanSetChangedAt = now;
    }

    m_timeLabel->setText(data.time);
    m_heatBar->setValue(data.heatPercent);
    m_heatBar->repaint();
    m_heatPercentLabel->setText(QStringLiteral("%1%").arg(data.heatPercent));
    m_fanBar->setValue(data.realTimeFanSpeed);
    m_fanBar->repaint();
    m_fanPercentLabel->setText(QStringLiteral("%1%").arg(data.realTimeFanSpeed));

    const QColor heating = hotAirInk(QColor(246, 66, 3));
    // No timer ends this display. The first record that arrives 1500 ms or more after the change
    // takes the else branch and brings the normal reading back.
    if (m_tempSetChanged && now - m_tempSetChangedAt < ChangeShownMs) {
        m_bigTempLabel->setText(QString::number(data.setTemp));
        setWidgetTextColor(m_bigTempLabel, hotAirInk(QColor(139, 152, 15)));
        if (!m_mLevelChanged) {
            setWidgetTextColor(m_setTempCaption, heating);
            setWidgetTextColor(m_setTempValue, heating);
        }
    } else {
        if (!m_mLevelChanged) {
            setWidgetTextColor(m_setTempCaption, Qt::white);
            setWidgetTextColor(m_setTempValue, Qt::white);
        }
        // The fan block below reads m_mLevelChanged too, so once it is cleared here the fan
        // caption is coloured again within this same record.
        m_tempSetChanged = m_mLevelChanged = false;
        m_bigTempLabel->setText(QString::number(shownTemperature(data)));
        setWidgetTextColor(m_bigTempLabel, data.heatFlag ? heating : hotAirInk(QColor(37, 217, 26)));
    }

    if (m_fanSetChanged && now - m_fanSetChangedAt < ChangeShownMs) {
        if (!m_mLevelChanged) {
            setWidgetTextColor(m_setFanCaption, QColor(67, 160, 235));
            setWidgetTextColor(m_setFanValue, QColor(67, 160, 235));
        }
        // The fan digits have no tolerance like the temperature's: outside the display time they
        // show the measured speed as it is.
        m_bigFanLabel->setText(QString::number(data.setFanSpeed));
    } else {
        if (!m_mLevelChanged) {
            setWidgetTextColor(m_setFanCaption, Qt::white);
            setWidgetTextColor(m_setFanValue, Qt::white);
        }
        m_fanSetChanged = m_mLevelChanged = false;
        m_bigFanLabel->setText(QString::number(data.realTimeFanSpeed));
    }

    // Only stored here; refreshTexts() writes it to the label together with the translated unit.
    m_setTemp = data.setTemp;
    m_setFanValue->setText(QStringLiteral("%1 %").arg(data.setFanSpeed));
    // %1 takes the temperature and %2 the fan speed, so 350 and 60 on the first preset read
    // "M1:T350 S60".
    const std::tuple<QPushButton *, const char *, int, int> presets[] = {
        {m_m1Button, "M1:T%1 S%2", data.m1Temp, data.m1Fan},
        {m_m2Button, "M2:T%1 S%2", data.m2Temp, data.m2Fan},
        {m_m3Button, "M3:T%1 S%2", data.m3Temp, data.m3Fan},
    };
    for (const auto &[button, format, temperature, fan] : presets)
        button->setText(QString::fromLatin1(format).arg(temperature).arg(fan));

    m_heatMode = data.heatMode;
    // These must stay after the comparisons above. Stored earlier, they would equal the new record
    // and no change would ever be noticed.
    m_lastSetTemp = data.setTemp;
    m_lastSetFan = data.setFanSpeed;
    m_lastMLevel = data.usedMLevel;

    QPropertyAnimation *spin = m_fanSpinIcon->animation();
    if (data.realTimeFanSpeed != 0) {
        if (spin->state() != QAbstractAnimation::Running)
            spin->start();
    } else {
        spin->stop();
    }
    m_fanSpinIcon->update();

    // Any other preset number leaves the buttons as they were.
    if (data.usedMLevel >= 0 && data.usedMLevel <= 2) {
        m_m1Button->setChecked(data.usedMLevel == 0);
        m_m2Button->setChecked(data.usedMLevel == 1);
        m_m3Button->setChecked(data.usedMLevel == 2);
    }
    refreshTexts();

    // Points are added only while the station shows its curve screen. Time on the axis is counted
    // in points, so after a pause the line goes on one step further, without a gap.
    if (data.pageIndex == 2) {
        m_displayStack->setCurrentIndex(1);
        appendCurvePoint(shownTemperature(data), data.realTimeFanSpeed);
    } else {
        m_displayStack->setCurrentIndex(0);
    }
}

// The colour goes straight into the style sheet, so it must be a colour name or code such as
// "white" or "#ff0000".
void BRISKELSpecHeatingPage1::setModeText(const QString &text, const QString &colour)
{
    m_modeLabel->setText(text);
    QString sheet = QStringLiteral("background-color:qlineargradient(x1:0, y1:1, x2:1, y2:1,stop:0 "
                                   "rgb(40,51,56),stop:0.1 rgb(44,60,70),stop:0.5 rgb(25,86,120),stop:0.9 "
                                   "rgb(44,60,70),stop:1 rgb(40,51,56));color:")
        + colour + QStringLiteral(";padding:0px 20px 0px 20px;");
    // Placed last, because the later of two equal properties wins and so overrides the gradient.
    if (isTransparent())
        sheet += QStringLiteral("background-color:transparent;");
    setSheet(m_modeLabel, sheet);
}

// Takes no record and works from the stored members, so it can also run for a change of language
// alone.
void BRISKELSpecHeatingPage1::refreshTexts()
{
    m_setTempCaption->setText(tr("设定温度："));
    m_setFanCaption->setText(tr("设定风速："));
    m_celsiusLabel->setText(tr("℃"));
    m_setTempValue->setText(QString::number(m_setTemp) + tr("℃"));
    // Work states 3 to 6 use the banner for their own message, so the heating mode is written only
    // outside them. A heating mode of -1, as before the first details, leaves the banner alone.
    if (m_workStatus < 3 || m_workStatus > 6) {
        const std::pair<const char *, QColor> heatModes[] = {
            {QT_TR_NOOP("常规拆焊系统:极速模式(芯片快速拆焊)"), QColor(244, 35, 35)},
            {QT_TR_NOOP("常规拆焊系统:标准模式"), QColor(255, 167, 9)},
            {QT_TR_NOOP("常规拆焊系统:柔和模式(连接器拆焊)"), QColor(10, 205, 28)},
        };
        if (m_heatMode >= 0 && m_heatMode <= 2)
            setModeText(tr(heatModes[m_heatMode].first), hotAirBannerInk(heatModes[m_heatMode].second).name());
    }
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up when they are used.
    // State 3 is entry 0 and state 6 is entry 3.
    const char *const workModes[] = {
        QT_TR_NOOP("强制工作模式,取消休眠"),
        QT_TR_NOOP("强制连续工作模式,取消休眠"),
        QT_TR_NOOP("冷风模式开启,停止加热"),
        QT_TR_NOOP("强制连续冷风模式"),
    };
    if (m_workStatus == 0)
        m_workStateLabel->setText(tr("休眠中"));
    else if (m_workStatus == 1)
        m_workStateLabel->setText(tr("工作中"));
    else if (m_workStatus >= 3 && m_workStatus <= 6)
        setModeText(tr(workModes[m_workStatus - 3]), QStringLiteral("white"));
}

void BRISKELSpecHeatingPage1::appendCurvePoint(double temperature, double fan)
{
    QCPGraph *temperatures = m_curvePlot->graph(0);
    QCPGraph *fans = m_curvePlot->graph(1);
    // 110769 points of 0.13 s are just under four hours. Both graphs and the counter must restart
    // together, or new points would land at times the old ones still hold.
    if (m_sampleCounter == CurveRestart) {
        temperatures->data()->clear();
        fans->data()->clear();
        m_sampleCounter = 0;
    }
    // Counted before use, so the first point lies at 0.13 s.
    ++m_sampleCounter;
    const double t = m_sampleCounter * SampleSeconds;
    // Point 307 at 39.91 s still fits the fixed axis; point 308 at 40.04 s starts the scrolling.
    if (t < VisibleSeconds) {
        m_curvePlot->xAxis->setRange(0, VisibleSeconds);
    } else {
        m_curvePlot->xAxis->setRange(t - VisibleSeconds, t);
        // Points that have scrolled out of view go, but for the one that draws the line into the left edge.
        const double gone = t - VisibleSeconds - SampleSeconds;
        // At point 400, t is 52 and the axis begins at 12. Points before 11.87 go, and the one at
        // 11.96 stays to lead the line in.
        temperatures->data()->removeBefore(gone);
        fans->data()->removeBefore(gone);
    }
    temperatures->addData(t, temperature);
    fans->addData(t, fan);
    // A queued replot waits for the event loop, so several requests in a row cost one drawing.
    m_curvePlot->replot(QCustomPlot::rpQueuedReplot);
}
