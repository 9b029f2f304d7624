#pragma once

#include "widgets/dialogs/FramelessDialog.h"

#include <QColor>
#include <QList>

class ColorLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The program's settings: interface language, part highlight, the floating tool bar, vias, copper pours,
// graphics acceleration and theme on the general tab; the colour scheme with its 48 custom colours on the colour
// tab; the middle frame on the third. Nothing is written before Apply. Apply stores every choice, takes at once
// what can change while the program runs, repaints the open boards when their look changed, and offers a
// restart when the language, the theme or the graphics setting changed. The caller runs it with exec and
// deletes it afterwards.
class SettingsDialog : public FramelessDialog
{
    Q_OBJECT

public:
    // What the event loop returns for a restart that Apply asked for.
    static constexpr int RestartExitCode = 773;

    explicit SettingsDialog(QWidget *parent = nullptr);

signals:
    // Apply has just stored the floating tool bar's fixing (g_fixFloatToolBar): once the main window has placed
    // the tool bar, it goes to its fixed place (2) or to its free position, which a tool bar that never had one
    // takes from the fixed place.
    void floatToolBarPlacementChanged();

private slots:
    void on_commonSettingsBtn_clicked();
    void on_themeSettingsBtn_clicked();
    void on_middleFrameSettingsBtn_clicked();
    void on_saveBtn_clicked();
    void on_zhRadioBtn_clicked(bool checked);
    void on_enRadioBtn_clicked(bool checked);
    void on_lanComboBox_currentIndexChanged(int index);
    void on_restoreDefaultBtn_clicked();
    void updateColorSlot(int index, QColor color);
    void on_colorSchemeComboBox_currentIndexChanged(int index);

private:
    void buildForm();
    QWidget *buildTabBar();
    QWidget *buildCommonPage();
    QWidget *buildColorPage();
    QWidget *buildMiddleFramePage();
    QWidget *buildButtons();

    QStackedWidget *m_pages = nullptr;
    QComboBox *m_language = nullptr;
    QRadioButton *m_chinese = nullptr;
    QRadioButton *m_english = nullptr;
    QRadioButton *m_dark = nullptr;
    QRadioButton *m_light = nullptr;
    QRadioButton *m_backgroundHighlight = nullptr;
    QRadioButton *m_borderHighlight = nullptr;
    QCheckBox *m_fixFloatToolBar = nullptr;
    QCheckBox *m_hideVias = nullptr;
    QCheckBox *m_hideCopper = nullptr;
    QCheckBox *m_noGpu = nullptr;
    QComboBox *m_colorScheme = nullptr;
    QList<ColorLabel *> m_colorSwatches;
    QList<QLabel *> m_colorNameLabels;
};
