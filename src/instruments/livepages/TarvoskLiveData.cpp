// What the power-supply station's live records change in its window.
#include "instruments/livepages/PointerWidget.h"
#include "instruments/livepages/TARVOSKSpecPages.h"
#include "instruments/livepages/WindowHelpers.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <qcustomplot.h>

namespace {

// The sheets below are built by joining strings, so every fragment needs its closing semicolon;
// without it the next declaration would run into the one before.
const QString Red = stationRedSheet() + QStringLiteral("background:transparent;");
const QString Blue = QStringLiteral("color:#0000FF;background:transparent;");
const QString Orange = stationInkSheet(QColor(0xFF, 0xA8, 0x2A)) + QStringLiteral("background:transparent;");
const QString Black = QStringLiteral("color:#000000;background:transparent;");
// The green of a set value while the station edits it.
const QString GreenInk = stationInkSheet(QColor(0x00, 0xCD, 0x66));
// GreenInk has to stand above Green and GreenFlat, as BlueFill has to stand above BlueButton and
// BlueRound: objects of one source file are initialised in the order they are defined.
const QString Green = GreenInk + QStringLiteral("background:transparent;");
const QString GreenFlat = GreenInk + QStringLiteral("margin-bottom:0px;background:transparent;");
const QString Transparent = QStringLiteral("background:transparent;");
// Both preset sheets carry the same one pixel border, so marking a preset changes its fill but not
// its size.
const QString PlainPreset = QStringLiteral("background:transparent;color:#000000;border:1px solid #555555;");
const QString ActivePreset = QStringLiteral("background:#0184FF;color:#000000;border:1px solid #555555;");
const QString PlainRange = QStringLiteral("border-radius:5px;background:#E5E6EA;");
const QString ActiveRange
    = QStringLiteral("border-radius:5px;color:#FFFFFF;") + stationFillSheet(QColor(0x01, 0x84, 0xFF));
const QString BlueFill = stationFillSheet(QColor(0x52, 0x9B, 0xFF));
// The header of the port not shown: grey, dark enough for its white caption.
const QString GreyFill = stationFillSheet(QColor(0xDE, 0xDE, 0xDE));
const QString BlueButton = QStringLiteral("color:#FFFFFF;border:none;") + BlueFill;
const QString GreyButton = QStringLiteral("color:#2D2D2D;background:#EBEBEB;border:none;");
const QString BlueRound = QStringLiteral("border:none;color:#FFFFFF;border-radius:9px;") + BlueFill;
const QString GreyRound = QStringLiteral("border:none;background:#EBEBEB;color:#2D2D2D;border-radius:9px;");

// A decimal number; a text that is no plain number reads as 0.
double number(const QString &text)
{
    return text.toDouble();
}

// Pages 1 to 6 read a measured current by its first five characters: "123.4mA" reads 123.4. A shorter
// number brings the start of its unit into those five ("80.0mA"), which is no part of the reading.
QString firstFive(const QString &text)
{
    // left(5) hands back the whole text when it is shorter than five characters. "80.0mA" is first
    // cut to "80.0m", and the loop then drops the "m"; the isEmpty test keeps back() off an empty
    // string.
    QString reading = text.left(5);
    while (!reading.isEmpty() && reading.back().isLetter())
        reading.chop(1);
    return reading;
}

bool milli(const QString &current)
{
    // This needs the full text of the record: after firstFive the unit is gone, and "350.0mA"
    // would pass for amperes.
    return current.contains(QLatin1String("mA"));
}

double amperes(const QString &current)
{
    // "350.0mA" gives 350.0 * 0.001 = 0.35, and "1.234A" gives 1.234, so both units can share one
    // curve axis.
    return number(firstFive(current)) * (milli(current) ? 0.001 : 1);
}

// A current item of a port text in amperes, its unit stripped first ("1.20A", "350mA").
double portAmperes(QString item)
{
    // The unit is noted before it is stripped, because the scaling at the end still depends on it.
    const bool thousandths = milli(item);
    item = item.trimmed();
    // The two-letter unit is tested first, since "350mA" also ends in "A"; taking off just that
    // letter would leave "350m", which reads as 0.
    if (item.endsWith(QLatin1String("mA"), Qt::CaseInsensitive))
        item.chop(2);
    else if (item.endsWith(QLatin1Char('A'), Qt::CaseInsensitive))
        item.chop(1);
    return number(item) * (thousandths ? 0.001 : 1);
}

void setIconFile(QPushButton *button, const QString &file)
{
    // Records repeat the same state over and over, so the button remembers its file in a property
    // and the picture is loaded again only when the file changes or the icon is empty.
    if (button->property("iconFile").toString() == file && !button->icon().isNull())
        return;
    button->setProperty("iconFile", file);
    button->setIcon(file.isEmpty() ? QIcon() : QIcon(file));
}

QString regulationIcon(int mode)
{
    // Any mode other than 0 takes the second picture.
    return mode != 0 ? QStringLiteral(":/imgs/OrVell/TARVOSK_CV2.svg") : QStringLiteral(":/imgs/OrVell/TARVOSK_CV.svg");
}

bool isSettingsPage(int page)
{
    // These pages carry a settings title of their own, which is why entering and leaving them gets
    // special treatment in selectPage and updateTitleLine.
    return page == 9 || page == 10 || page == 11;
}

} // namespace

// Where the values of one output stand in the detail record.
struct TARVOSKSpecPages::OutputSource
{
    // The flag picks widgets and the on/off field; the member pointers pick values, read as
    // detail.*source.outVoltage. One update function can so serve both outputs. Dc and Boot in
    // updateOutputPage fill this struct by position, so a new or moved field must be matched
    // there.
    bool dc;
    QString ST_TARVOSK_DETAIL_DATA::*setVoltage;
    QString ST_TARVOSK_DETAIL_DATA::*outVoltage;
    QString ST_TARVOSK_DETAIL_DATA::*setCurrent;
    QString ST_TARVOSK_DETAIL_DATA::*outCurrent;
    QString ST_TARVOSK_DETAIL_DATA::*power;
    int ST_TARVOSK_DETAIL_DATA::*range;

    bool on(const ST_TARVOSK_DETAIL_DATA &detail) const
    {
        // The boot line has more than two states, and each one but 0 counts as on.
        return dc ? detail.dcOutputOn != 0 : detail.bootOutputState != 0;
    }
};

namespace {

using Detail = ST_TARVOSK_DETAIL_DATA;

// Pages 1 to 6: an output shown as curve, pointer or digits, and the panel tiles the knob moves between
// (the rows for pageFocus 0, 1 and 2).
struct OutputPage
{
    // Chooses both the value source and the tile list, so the numbers in focusRows are positions
    // in m_dcTiles when true and in m_bootTiles when false.
    bool dc;
    int view;
    QList<QList<int>> focusRows; // focused tile first
};

const QList<OutputPage> &outputPages()
{
    // The values of both enums are positions in the tile lists, so reordering m_dcTiles or
    // m_bootTiles means changing them too.
    enum { DcPointer = 0, DcCurve = 1, DcDigital = 2, DcRange = 3, DcVolt1 = 7, DcVolt2 = 8 };
    enum { BootOn = 0, BootPointer = 1, BootCurve = 2, BootDigital = 3, BootRange = 4 };
    // The entry for page n stands at n - 1. On page 2 with pageFocus 1 the row is {DcRange,
    // DcDigital, DcVolt1}: tile 3 gets the focus, tiles 2 and 7 lose it. Each row of a page names
    // the same tiles in another order; page 1 has no rows and so no moving focus.
    static const QList<OutputPage> pages = {
        {true, TARVOSKSpecPages::CurveView, {}},
        {true, TARVOSKSpecPages::PointerView,
            {{DcDigital, DcRange, DcVolt1}, {DcRange, DcDigital, DcVolt1}, {DcVolt1, DcRange, DcDigital}}},
        {true, TARVOSKSpecPages::DigitalView, {{DcCurve, DcVolt2}, {DcVolt2, DcCurve}}},
        {false, TARVOSKSpecPages::CurveView, {{BootOn, BootPointer}, {BootPointer, BootOn}}},
        {false, TARVOSKSpecPages::PointerView,
            {{BootOn, BootDigital, BootRange}, {BootDigital, BootOn, BootRange}, {BootRange, BootDigital, BootOn}}},
        {false, TARVOSKSpecPages::DigitalView, {{BootOn, BootCurve}, {BootCurve, BootOn}}},
    };
    return pages;
}

} // namespace

void TARVOSKSpecPages::Deal_transfer_TARVOSK_heat_data(int kind, ST_TARVOSK_TRANSFER_DATA data)
{
    switch (kind) {
    case Name:
        // An empty name keeps the last one known, but the title is rewritten either way. That can
        // replace a page's own title, which selectPage looks for on the settings pages.
        if (!data.modelText.isEmpty())
            m_modelName = data.modelText;
        m_titleLabel->setText(m_modelName);
        break;
    case Basic:
        setIconFile(m_wifiButton,
            data.wifiOn ? QStringLiteral(":/imgs/OrVell/TARVOSK_wifi_open.svg")
                        : QStringLiteral(":/imgs/OrVell/TARVOSK_wifi_close.svg"));
        // State 1 takes the picture away, and a state outside 1 to 3 leaves the button as it is.
        if (data.bleLinkState == 1)
            setIconFile(m_bleButton, {});
        else if (data.bleLinkState == 2)
            setIconFile(m_bleButton, QStringLiteral(":/imgs/OrVell/TARVOSK_ble_open.svg"));
        else if (data.bleLinkState == 3)
            setIconFile(m_bleButton, QStringLiteral(":/imgs/OrVell/TARVOSK_ble_link.svg"));
        break;
    case Details:
        showDetails(data);
        break;
    default: // the flag answers and a basic record that did not parse
        break;
    }
}

// The order here matters: m_shownPageIndex and m_lastFocus describe the previous record until the
// end, and the functions called in between compare the new record against them.
void TARVOSKSpecPages::showDetails(const ST_TARVOSK_TRANSFER_DATA &data)
{
    const Detail &detail = data.detail;
    selectPage(detail);
    // The banner is passed over on the record that leaves page 0. The stored mode is then not
    // refreshed either, so a change of mode is still noticed on the next record.
    if (m_shownPageIndex != 0 || detail.pageIndex == 0)
        showRegulationBanner(detail);

    // Read after selectPage, which sets m_lastFocus to -1 on a page change; the first record of a
    // new page thus counts as a focus change and gets its tiles styled.
    const bool focusChanged = detail.pageFocus != m_lastFocus;
    const int page = detail.pageIndex;
    if (page >= 1 && page <= 6) {
        updateOutputPage(detail, focusChanged);
    } else if (page == 7) {
        updatePortPage(detail);
    } else if (page == 8) {
        updateFastChargeCurve(detail);
    } else if (page == 9 || page == 11) {
        // The top range shares one label between both pages. Page 9 marks the range in force,
        // while on page 11 the focus itself is the range number.
        m_rangeTop->setText(page == 9 ? QStringLiteral("8A") : QStringLiteral("5A"));
        applyRange(page == 9 ? detail.dcRange : detail.pageFocus);
    } else if (page == 10) {
        updateLimitPage(detail);
    } else if (page == 12) {
        // A request that opens the window's first record leaves it as it was, and the next record is the first.
        if (m_shownPageIndex == 0) {
            m_lastFocus = detail.pageFocus;
            // Leaving here skips the last line of the function, so m_shownPageIndex stays 0 and
            // the next record is again treated as coming from page 0.
            return;
        }
        showConnectRequest(detail);
    } else if (page == 13) {
        showOverVoltageBox(detail);
    }
    // Stored only after the page functions have run, because updateFastChargeCurve makes its own
    // comparison with the old focus.
    m_lastFocus = detail.pageFocus;

    // isHidden tells whether the layer itself was hidden, whatever the state of its parents. Each
    // popup page puts away the other's box, and any other page closes the whole layer.
    if (!m_overlayLayer->isHidden()) {
        if (page == 12)
            m_overVoltageBox->hide();
        else if (page == 13)
            m_connectRequestBox->hide();
        else
            m_overlayLayer->hide();
    }
    m_shownPageIndex = m_pageIndex;
}

void TARVOSKSpecPages::selectPage(const Detail &detail)
{
    // A local copy, because the settings case below may have to pretend that the window comes from
    // page 0.
    int previous = m_shownPageIndex;
    const int current = detail.pageIndex;
    if (detail.language != m_language)
        m_language = detail.language;
    m_pageIndex = current;
    // m_popupSelection still holds the choice from the last request record shown, and
    // m_shownPageIndex is not yet overwritten, so this catches the one record that leaves page 12.
    if (previous == 12 && current != 12 && m_popupSelection == 0) // the connection request was accepted
        setIconFile(m_bleButton, QStringLiteral(":/imgs/OrVell/TARVOSK_ble_link.svg"));
    if (isSettingsPage(previous) && !isSettingsPage(current))
        showKnobHint();
    // A name record may have put the model name over the title of an open settings page. Going
    // from 9 to 9 matches no case in updateTitleLine, so the previous page is taken as 0 and the
    // title is written again. The curve and the focus are reset along with it.
    if (isSettingsPage(current) && m_titleLabel->text() == m_modelName) {
        previous = 0;
        m_shownPageIndex = 0;
    }
    updateTitleLine(previous, current);
    if (current != previous) {
        // Points of one output must not run on into the curve of the next page. The -1 differs
        // from every focus value used here, which forces the tiles to be styled anew.
        clearCurve();
        m_lastFocus = -1;
    }
    // Records count pages from 1 and showPage from 0, so page 0 passes -1.
    showPage(current - 1);
}

void TARVOSKSpecPages::updateTitleLine(int previous, int current)
{
    if (previous == 0 && current != 0) {
        m_hintTimer.stop();
        if (current >= 1 && current <= 8) {
            // QT_TR_NOOP only marks the texts for the translation tools; tr looks them up when
            // used. Pages 1 to 3 take the first, 4 to 6 the second, 7 and 8 the third, so page 5
            // picks index 1.
            const char *const groups[] = {QT_TR_NOOP("DC输出"), QT_TR_NOOP("开机线"), QT_TR_NOOP("快充监测")};
            m_titleLabel->setText(tr(groups[current <= 3 ? 0 : current <= 6 ? 1 : 2]));
            m_hintDelayTimer->start();
        } else if (current == 9 || current == 11) {
            m_titleLabel->setText(tr("量程设置"));
        } else if (current == 10) {
            m_titleLabel->setText(tr("电压设置"));
        }
        // Coming from page 0 is settled here; pages 12 and 13 pass through without touching the
        // title.
        return;
    }
    // Moves that match none of these cases, such as 1 to 2, keep the title. The hint timer is
    // stopped before a settings title is written and started again on leaving the settings.
    if ((previous == 2 || previous == 3) && current == 10) {
        m_hintTimer.stop();
        m_titleLabel->setText(tr("电压设置"));
    } else if ((previous == 2 || previous == 5) && (current == 9 || current == 11)) {
        m_hintTimer.stop();
        m_titleLabel->setText(tr("量程设置"));
    } else if (isSettingsPage(previous) && !isSettingsPage(current)) {
        showKnobHint();
        m_hintTimer.start();
    }
}

void TARVOSKSpecPages::showRegulationBanner(const Detail &detail)
{
    const int page = detail.pageIndex;
    const bool regulationPage = page == 1 || page == 2 || page == 3 || page == 9 || page == 10;
    // A stored mode of -1 means none is known yet, so the first record passing here just sets the
    // starting point and shows no banner.
    if (m_lastRegulationMode != -1 && m_lastRegulationMode != detail.regulationMode && regulationPage) {
        if (m_language == 0) {
            QFont font(QStringLiteral("Microsoft YaHei"));
            // The size follows the window scale: 0.5 gives 25 points. A tiny scale such as 0.01
            // would truncate to 0, which QFont does not accept, hence the lower bound of 1.
            font.setPointSize(std::max(int(50 * m_scale), 1));
            m_ccModeLabel->setFont(font);
            m_cvModeLabel->setFont(font);
        }
        const bool constantCurrent = detail.regulationMode == 1;
        m_ccModeLabel->setVisible(constantCurrent);
        m_cvModeLabel->setVisible(!constantCurrent);
        m_modeBanner->show();
        m_modeBanner->raise();
        m_modeBannerTimer->start();
    }
    // Stored on every page, also those without a banner. A change from 0 to 1 during page 5 is
    // therefore used up there and is not announced on a later return to page 2.
    m_lastRegulationMode = detail.regulationMode;
}

// A focused value of -1 gives no tile the focus. Positions are not checked against the list, so
// callers must pass ones that exist; tiles not named keep their look.
void TARVOSKSpecPages::applyFocusRow(const QList<QWidget *> &tiles, int focused, const QList<int> &others)
{
    const auto style = [](QWidget *tile, bool isFocused) {
        // The focus is kept as a property so that showBootState can rebuild the sheet of its tile
        // without knowing which one is focused.
        tile->setProperty("focusedTile", isFocused);
        setSheet(tile, stationTileSheet(isFocused, tile->property("darkCaption").toBool()));
    };
    if (focused >= 0)
        style(tiles[focused], true);
    for (int other : others)
        style(tiles[other], false);
}

void TARVOSKSpecPages::updateOutputPage(const Detail &detail, bool focusChanged)
{
    static const OutputSource Dc {true, &Detail::dcSetVoltage, &Detail::dcOutVoltage, &Detail::dcSetCurrent,
        &Detail::dcOutCurrent, &Detail::dcPower, &Detail::dcRange};
    static const OutputSource Boot {false, &Detail::bootSetVoltage, &Detail::bootOutVoltage, &Detail::bootSetCurrent,
        &Detail::bootOutCurrent, &Detail::bootPower, &Detail::bootRange};
    // Relies on showDetails calling this for pages 1 to 6 only; any other index would fall outside
    // the table.
    const OutputPage &page = outputPages()[detail.pageIndex - 1];
    const OutputSource &source = page.dc ? Dc : Boot;

    if (page.view == CurveView)
        updateCurveReadout(detail, source);
    else if (page.view == PointerView)
        updatePointerView(detail, source);
    else
        updateDigitalView(detail, source);

    const QList<QWidget *> &tiles = page.dc ? m_dcTiles : m_bootTiles;
    // The size test also sorts out the editing values 241 and 242, and a focus the page has no row
    // for.
    if (focusChanged && detail.pageFocus >= 0 && detail.pageFocus < page.focusRows.size()) {
        const QList<int> &row = page.focusRows[detail.pageFocus];
        applyFocusRow(tiles, row.first(), row.mid(1));
    }
    // While the station edits a set value, no tile has the focus.
    if ((detail.pageFocus == 241 || detail.pageFocus == 242) && !page.focusRows.isEmpty())
        applyFocusRow(tiles, -1, page.focusRows.first());
}

void TARVOSKSpecPages::showBootState(int state)
{
    // Three looks: 1 gives the red caption, any other nonzero state the white one, and 0 the black
    // one.
    if (state == 1) {
        setIconFile(m_bootButton, QStringLiteral(":/imgs/OrVell/TARVOSK_Boot2.svg"));
        setSheet(m_bootCaption, QStringLiteral("color:%1;").arg(stationTileRed().name()));
    } else if (state != 0) {
        setIconFile(m_bootButton, QStringLiteral(":/imgs/OrVell/TARVOSK_Boot1.svg"));
        setSheet(m_bootCaption, QStringLiteral("color:#FFFFFF;"));
    } else {
        setIconFile(m_bootButton, QStringLiteral(":/imgs/OrVell/TARVOSK_Boot.svg"));
        setSheet(m_bootCaption, QStringLiteral("color:#000000;"));
    }
    // White reads on the darker fill, the red and black captions on the lighter one.
    const bool dark = state == 0 || state == 1;
    // value(0) yields a null pointer for an empty list. The tile is restyled only when the caption
    // changes between light and dark, and its stored focus is carried over.
    QWidget *tile = m_bootTiles.value(0);
    if (tile && tile->property("darkCaption").toBool() != dark) {
        tile->setProperty("darkCaption", dark);
        setSheet(tile, stationTileSheet(tile->property("focusedTile").toBool(), dark));
    }
}

void TARVOSKSpecPages::setAxisMaxima(const Detail &detail)
{
    const double volts = number(detail.voltAxisMax);
    const double amps = number(detail.currentAxisMax);
    // An axis maximum of "20" is shown as "20.0" for volts, and one of "5" as "5.00" for amperes.
    // The same numbers scale the plot, voltage on the left axis and current on the right.
    m_curveVoltMaxLabel->setText(QString::asprintf("%3.1f", volts));
    m_curveCurrentMaxLabel->setText(QString::asprintf("%4.2f", amps));
    m_curvePlot->yAxis->setRange(0, volts);
    m_curvePlot->yAxis2->setRange(0, amps);
}

void TARVOSKSpecPages::updateCurveReadout(const Detail &detail, const OutputSource &source)
{
    const QString &outCurrent = detail.*source.outCurrent;
    // The measured values are plotted whether the output is on or off; only the labels below
    // switch to the set values.
    appendCurvePoint(number(detail.*source.outVoltage), amperes(outCurrent));
    setAxisMaxima(detail);

    QLabel *volts = source.dc ? m_dcVoltValue : m_bootVoltValue;
    QLabel *current = source.dc ? m_dcCurrentValue : m_bootCurrentValue;
    QLabel *unit = source.dc ? m_dcUnitCurrent : m_bootUnitCurrent;
    const bool on = source.on(detail);
    // Set currents are in amperes, so "mA" can apply only while a measured current is shown.
    unit->setText(on && milli(outCurrent) ? QStringLiteral("mA") : QStringLiteral("A"));
    volts->setText(on ? detail.*source.outVoltage : detail.*source.setVoltage);
    current->setText(on ? firstFive(outCurrent) : detail.*source.setCurrent);
    setSheet(volts, on ? Red : Black);
    setSheet(current, on ? Blue : Black);
    if (source.dc) {
        m_dcPowerValue->setText(detail.dcPower);
        setSheet(m_dcPowerValue, on ? Orange : Black);
    } else {
        showBootState(detail.bootOutputState);
    }

    // Has to follow the on/off part, because it overwrites the value being edited: 241 stands for
    // the voltage, 242 for the current.
    if (detail.pageFocus == 241) {
        volts->setText(detail.*source.setVoltage);
        // The boot label has a white ground of its own. In a style sheet the later of two equal
        // properties wins, so appending Transparent replaces the white.
        setSheet(volts,
            source.dc ? Green
                      : GreenInk + QStringLiteral("margin-bottom:0px;background:#FFFFFF;")
                    + (isTransparent() ? Transparent : QString()));
    } else if (detail.pageFocus == 242) {
        current->setText(detail.*source.setCurrent);
        setSheet(current, source.dc ? Green : GreenFlat);
        unit->setText(QStringLiteral("A"));
    }
    if (source.dc) {
        setIconFile(m_dcRegulationButton, regulationIcon(detail.regulationMode));
        m_dcTiles[6]->update();
    }
}

void TARVOSKSpecPages::updatePointerView(const Detail &detail, const OutputSource &source)
{
    const QString &outCurrent = detail.*source.outCurrent;
    const int range = detail.*source.range;
    // Range 0 is the one in milliamperes, with a full scale of 300 in applyRange; the others are
    // in amperes.
    m_pointer->setUnit(range != 0 ? QStringLiteral("A") : QStringLiteral("mA"));
    applyRange(range);
    // The number goes in unscaled together with its unit, because the reading may be in mA while
    // the dial is in A: "350.0mA" arrives as 350.0 and true.
    m_pointer->setValue(number(firstFive(outCurrent)), milli(outCurrent));
    m_pointer->update();
    const bool on = source.on(detail);

    if (source.dc) {
        const QString cell = QStringLiteral("background:#ECEDF3;");
        m_pointerSetVolt->setText(detail.dcSetVoltage + QStringLiteral("V"));
        m_pointerOutVolt->setText(detail.dcOutVoltage + QStringLiteral("V"));
        m_pointerSetCurrent->setText(detail.dcSetCurrent + QStringLiteral("A"));
        m_pointerOutCurrent->setText(outCurrent);
        m_pointerPresetM1->setText(detail.presetM1);
        m_pointerPresetM2->setText(detail.presetM2);
        m_pointerPresetM3->setText(detail.presetM3);
        highlightPreset(detail.presetSelect);
        QString outVolt = (on ? stationRedSheet() : QStringLiteral("color:#000000;")) + cell;
        QString outAmps = (on ? QStringLiteral("color:#0000FF;") : QStringLiteral("color:#000000;")) + cell;
        QString setVolt = QStringLiteral("color:#000000;") + cell;
        QString setAmps = setVolt;
        if (detail.pageFocus == 241)
            setVolt = GreenInk + cell;
        else if (detail.pageFocus == 242)
            setAmps = GreenInk + cell;
        // Joined on last, so that it overrides the background set by the cell sheet.
        const QString seeThrough = isTransparent() ? QStringLiteral("background-color: transparent;") : QString();
        setSheet(m_pointerSetVolt, setVolt + seeThrough);
        setSheet(m_pointerSetCurrent, setAmps + seeThrough);
        setSheet(m_pointerOutVolt, outVolt + seeThrough);
        setSheet(m_pointerOutCurrent, outAmps + seeThrough);
        setIconFile(m_pointerRegulationButton, regulationIcon(detail.regulationMode));
        return;
    }

    // The boot output starts with measured values; when it is off, voltage and current are
    // replaced by the set values, while the power text stays and only turns black.
    m_pointerVoltReadout->setText(detail.bootOutVoltage + QStringLiteral("V"));
    m_pointerCurrentReadout->setText(outCurrent);
    m_pointerPowerReadout->setText(detail.bootPower + QStringLiteral("W"));
    showBootState(detail.bootOutputState);
    if (on) {
        setSheet(m_pointerVoltReadout, Red);
        setSheet(m_pointerCurrentReadout, Blue);
        setSheet(m_pointerPowerReadout, Orange);
    } else {
        m_pointerVoltReadout->setText(detail.bootSetVoltage + QStringLiteral("V"));
        m_pointerCurrentReadout->setText(detail.bootSetCurrent + QStringLiteral("A"));
        for (QLabel *readout : {m_pointerVoltReadout, m_pointerCurrentReadout, m_pointerPowerReadout})
            setSheet(readout, Black);
    }
    // Comes last so that the value being edited wins over both the on and the off look.
    if (detail.pageFocus == 241) {
        m_pointerVoltReadout->setText(detail.bootSetVoltage + QStringLiteral("V"));
        setSheet(m_pointerVoltReadout, GreenFlat);
    } else if (detail.pageFocus == 242) {
        m_pointerCurrentReadout->setText(detail.bootSetCurrent + QStringLiteral("A"));
        setSheet(m_pointerCurrentReadout, GreenFlat);
    }
}

void TARVOSKSpecPages::updateDigitalView(const Detail &detail, const OutputSource &source)
{
    const QString &outCurrent = detail.*source.outCurrent;
    m_digitalVoltValue->setText(detail.*source.outVoltage);
    m_digitalCurrentValue->setText(firstFive(outCurrent));
    // The power keeps its measured text in the off state too; only its colour changes there.
    m_digitalPowerValue->setText(detail.*source.power);
    if (source.dc) {
        m_digitalPresetM1->setText(detail.presetM1);
        m_digitalPresetM2->setText(detail.presetM2);
        m_digitalPresetM3->setText(detail.presetM3);
        highlightPreset(detail.presetSelect);
    } else {
        showBootState(detail.bootOutputState);
    }
    // Both outputs show the unit of what the current label holds.
    if (source.on(detail)) {
        m_digitalCurrentUnit->setText(milli(outCurrent) ? QStringLiteral("mA") : QStringLiteral("A"));
        setSheet(m_digitalVoltValue, Red);
        setSheet(m_digitalCurrentValue, Blue);
        setSheet(m_digitalPowerValue, stationInkSheet(QColor(0xF1, 0x9F, 0x11)));
    } else {
        m_digitalVoltValue->setText(detail.*source.setVoltage);
        m_digitalCurrentValue->setText(detail.*source.setCurrent);
        m_digitalCurrentUnit->setText(QStringLiteral("A"));
        setSheet(m_digitalPowerValue, QStringLiteral("color:#606060;"));
        setSheet(m_digitalCurrentValue, QStringLiteral("color:#606060;margin-bottom:0px;background:transparent;"));
        setSheet(m_digitalVoltValue,
            source.dc
                ? QStringLiteral("color:#606060;background:transparent;")
                : QStringLiteral("color:#606060;background:#FFFFFF;") + (isTransparent() ? Transparent : QString()));
    }
    if (detail.pageFocus == 241) {
        m_digitalVoltValue->setText(detail.*source.setVoltage);
        setSheet(m_digitalVoltValue, GreenFlat);
    } else if (detail.pageFocus == 242) {
        m_digitalCurrentValue->setText(detail.*source.setCurrent);
        setSheet(m_digitalCurrentValue, GreenFlat);
        // The unit may still read "mA" from a small measured current, but the set value now in the
        // label is in amperes.
        m_digitalCurrentUnit->setText(QStringLiteral("A"));
    }
    if (source.dc)
        setIconFile(m_dcRegulationTileButton, regulationIcon(detail.regulationMode));
    m_digitalView->update();
}

void TARVOSKSpecPages::updatePortPage(const Detail &detail)
{
    // Any focus but 0 brings up the USB card. The labels of both cards are filled below
    // regardless, so the hidden one is current when it appears.
    const bool usb = detail.pageFocus != 0;
    m_portCardFrames[1]->setVisible(usb);
    m_portCardFrames[0]->setVisible(!usb);
    setSheet(m_usbHeader, (usb ? BlueFill : GreyFill) + QStringLiteral("border-radius:7px;"));
    setSheet(m_typeCHeader, (usb ? GreyFill : BlueFill) + QStringLiteral("border-radius:7px;"));

    // A port text with fewer than its four items leaves that card as it was.
    const std::pair<const QString *, std::array<QLabel *, 4>> ports[] = {
        {&detail.kcusbA, {m_typeCVoltValue, m_typeCCurrentValue, m_typeCPowerValue, m_typeCCapacity}},
        {&detail.kcusbC, {m_usbVoltValue, m_usbCurrentValue, m_usbPowerValue, m_usbCapacity}},
    };
    for (const auto &[text, labels] : ports) {
        // Empty items are dropped before counting, so "9.00,,10.8,350mAh" yields three items and
        // is passed over instead of filling the wrong labels.
        const QStringList items = text->split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (items.size() < 4)
            continue;
        for (int i = 0; i < 4; ++i)
            labels[i]->setText(items[i]);
        setSheet(labels[3],
            stationInkSheet(
                items[3].contains(QLatin1String("mAh")) ? QColor(0xFF, 0x00, 0xFF) : QColor(0x02, 0x84, 0xFF)));
    }

    // Pointers to the sample lists, because the loop appends to the members and empties them.
    const std::tuple<const QString *, QList<double> *, QLabel *> lines[] = {
        {&detail.dPlusVoltage, &m_dPlusSamples, m_dPlusValue},
        {&detail.dMinusVoltage, &m_dMinusSamples, m_dMinusValue},
    };
    for (const auto &[reading, samples, label] : lines) {
        // Each line is averaged over PortSamples records, and its label changes once per full
        // batch. Samples of 0.600 and 0.604 would average to "0.602V". A reading that does not
        // parse enters as 0.
        samples->append(number(*reading));
        if (samples->size() < PortSamples)
            continue;
        // The starting value 0.0 keeps the sum in floating point, and the sample just appended
        // rules out a division by zero.
        const double mean = std::accumulate(samples->begin(), samples->end(), 0.0) / samples->size();
        label->setText(QString::asprintf("%5.3f", mean) + QStringLiteral("V"));
        samples->clear();
    }
}

void TARVOSKSpecPages::updateFastChargeCurve(const Detail &detail)
{
    setAxisMaxima(detail);
    // A new focus means the other port, whose points must not continue the old curve.
    if (detail.pageFocus != m_lastFocus) {
        clearCurve();
        m_lastFocus = detail.pageFocus;
    }
    QWidget *typeCTile = m_bootTiles[7];
    QWidget *usbTile = m_bootTiles[8];
    const QString *source = nullptr;
    if (detail.pageFocus == 0) {
        if (typeCTile->isHidden()) {
            typeCTile->show();
            usbTile->hide();
        }
        // kcusbA feeds the Type-C side and kcusbC the USB side, the same pairing as in
        // updatePortPage; the two places must stay in step.
        source = &detail.kcusbA;
    } else if (detail.pageFocus == 1) {
        if (usbTile->isHidden()) {
            usbTile->show();
            typeCTile->hide();
        }
        source = &detail.kcusbC;
    } else {
        // Any other focus leaves tiles, curve points and readouts as they are after the reset
        // above.
        return;
    }
    const QStringList items = source->split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (items.size() < 4)
        return;
    // The plot needs plain amperes, so "350mA" is added as 0.35, while the label below keeps the
    // text with its unit.
    appendCurvePoint(number(items[0]), portAmperes(items[1]));
    m_fastVoltValue->setText(items[0]);
    m_fastCurrentValue->setText(items[1]);
    m_fastPowerValue->setText(items[2]);
    m_fastChargeCapacity->setText(items[3]);
}

void TARVOSKSpecPages::updateLimitPage(const Detail &detail)
{
    const QString selected = QStringLiteral("background:#8A8AC6;border-radius:7px;border:none;");
    const QString plain = QStringLiteral("background:transparent;border-radius:7px;border:none;");
    // Only 1 counts as on; every other value marks the off label.
    setSheet(m_limitOnLabel, detail.limitEnabled == 1 ? selected : plain);
    setSheet(m_limitOffLabel, detail.limitEnabled == 1 ? plain : selected);
    const QString box = QStringLiteral("background:#EBEBEB;border-radius:7px;");
    const QString framed = QStringLiteral("border:2px solid #666666;");
    // The frame shows where the knob stands: 0 on the switch, 1 on the value, 2 on the value in
    // green while it is edited. Another focus keeps the last look.
    if (detail.pageFocus == 0) {
        setSheet(m_limitValue, QStringLiteral("color:#000000;") + box);
        setSheet(m_limitSwitch, box + framed);
    } else if (detail.pageFocus == 1) {
        setSheet(m_limitValue, QStringLiteral("color:#000000;") + box + framed);
        setSheet(m_limitSwitch, box);
    } else if (detail.pageFocus == 2) {
        setSheet(m_limitValue, GreenInk + box + framed);
        setSheet(m_limitSwitch, box);
    }
    // A zero is put in front of the record's text, so "5.0" is shown as "05.0 V".
    m_limitValue->setText(QStringLiteral("0") + detail.limitVoltage + QStringLiteral(" V"));
}

void TARVOSKSpecPages::showConnectRequest(const Detail &detail)
{
    m_modeBanner->hide();
    m_overlayLayer->show();
    m_overlayLayer->raise();
    m_overVoltageBox->hide();
    m_connectRequestBox->show();
    // A selection other than 0 or 1 leaves the button colours as they were.
    if (detail.popupSelection == 0) {
        setSheet(m_agreeButton, BlueButton);
        setSheet(m_refuseButton, GreyButton);
    } else if (detail.popupSelection == 1) {
        setSheet(m_agreeButton, GreyButton);
        setSheet(m_refuseButton, BlueButton);
    }
    // Kept for selectPage, which checks it once the station has left this page.
    m_popupSelection = detail.popupSelection;
}

void TARVOSKSpecPages::showOverVoltageBox(const Detail &detail)
{
    m_overlayLayer->show();
    m_overlayLayer->raise();
    m_ccModeLabel->hide();
    m_cvModeLabel->hide();
    m_overVoltageBox->show();
    m_overVoltageBox->raise();
    m_modeBanner->hide();
    if (detail.popupSelection == 0) {
        setSheet(m_overVoltageYesButton, BlueRound);
        setSheet(m_overVoltageNoButton, GreyRound);
    } else if (detail.popupSelection == 1) {
        setSheet(m_overVoltageYesButton, GreyRound);
        setSheet(m_overVoltageNoButton, BlueRound);
    }
    // Unlike the other voltages this one is a number, written with three decimals: 24.5 becomes
    // "24.500 V".
    m_overVoltageValue->setText(QString::asprintf("%.3f", detail.popupVoltage) + QStringLiteral(" V"));
}

void TARVOSKSpecPages::highlightPreset(int which)
{
    // 0 is valid and marks no preset, since the loop compares with 1 to 3. Other values outside
    // that range change nothing.
    if (which < 0 || which > 3)
        return;
    const QLabel *const pointer[] = {m_pointerPresetM1, m_pointerPresetM2, m_pointerPresetM3};
    QLabel *const digital[] = {m_digitalPresetM1, m_digitalPresetM2, m_digitalPresetM3};
    // The presets of the pointer and the digital view are marked together, so both agree whichever
    // page is shown.
    for (int i = 0; i < 3; ++i) {
        const QString &sheet = which == i + 1 ? ActivePreset : PlainPreset;
        setSheet(const_cast<QLabel *>(pointer[i]), sheet);
        setSheet(digital[i], sheet);
    }
}

void TARVOSKSpecPages::applyRange(int range)
{
    // The order is fixed by the label positions in Scales below.
    QLabel *const labels[] = {m_range300mA, m_range2A, m_range3A, m_rangeTop};
    // All marks are cleared before the range is checked, so an unknown range leaves none marked
    // and the dial as it was.
    for (QLabel *label : labels)
        setSheet(label, PlainRange);
    // Range: the dial's divisions and full scale, and the choice that marks it.
    struct Scale
    {
        int divisions;
        int fullScale;
        int label;
    };
    // The index is the range number. Range 4 gives 4 divisions up to 8, so 2 A each, and range 0
    // gives 3 up to 300, so 100 mA each. Ranges 3 and 4 both mark m_rangeTop, whose text
    // showDetails sets to 5A or 8A.
    static constexpr Scale Scales[] = {{3, 300, 0}, {4, 2, 1}, {3, 3, 2}, {5, 5, 3}, {4, 8, 3}};
    if (range < 0 || range >= int(std::size(Scales)))
        return;
    m_pointer->setDivisions(Scales[range].divisions);
    m_pointer->setFullScale(Scales[range].fullScale);
    setSheet(labels[Scales[range].label], ActiveRange);
}
