#pragma once

#include <QList>
#include <QWidget>

class CustomProgressBar;
class InteractiveView;
class QCheckBox;
class QPushButton;
class ScrollArea;

// The left page of a board drawing's tab: the board view above a bar of layer buttons that show or
// hide the parts, the top copper, up to fourteen middle layers and the bottom copper, all layers at
// once, and the tracks. Each button takes the colour of its layer.
class PcbPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MiddleLayers = 14;
    static constexpr int PartsKind = 80;

    PcbPage(int drawingIndex, const QString &partToLocate, QWidget *parent = nullptr);
    ~PcbPage() override;

    InteractiveView *graphicsView() const { return m_view; }
    int checkedLayerCount() const { return m_checkedLayerCount; }
    int visibleLayerButtons() const { return m_visibleLayerButtons; }

    // The layer kinds that the parts button stands for.
    static const QList<int> &partKinds();

public slots:
    void on_allCheckBox_clicked(bool checked);
    void on_aBtn_clicked(bool checked);
    void on_topBtn_toggled(bool checked) { layerButtonToggled(0, checked); }
    void on_mid1Btn_toggled(bool checked) { layerButtonToggled(1, checked); }
    void on_mid2Btn_toggled(bool checked) { layerButtonToggled(2, checked); }
    void on_mid3Btn_toggled(bool checked) { layerButtonToggled(3, checked); }
    void on_mid4Btn_toggled(bool checked) { layerButtonToggled(4, checked); }
    void on_mid5Btn_toggled(bool checked) { layerButtonToggled(5, checked); }
    void on_mid6Btn_toggled(bool checked) { layerButtonToggled(6, checked); }
    void on_mid7Btn_toggled(bool checked) { layerButtonToggled(7, checked); }
    void on_mid8Btn_toggled(bool checked) { layerButtonToggled(8, checked); }
    void on_mid9Btn_toggled(bool checked) { layerButtonToggled(9, checked); }
    void on_mid10Btn_toggled(bool checked) { layerButtonToggled(10, checked); }
    void on_mid11Btn_toggled(bool checked) { layerButtonToggled(11, checked); }
    void on_mid12Btn_toggled(bool checked) { layerButtonToggled(12, checked); }
    void on_mid13Btn_toggled(bool checked) { layerButtonToggled(13, checked); }
    void on_mid14Btn_toggled(bool checked) { layerButtonToggled(14, checked); }
    void on_bottomBtn_toggled(bool checked) { layerButtonToggled(MiddleLayers + 1, checked); }
    void on_copperCheckBox_clicked(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildButtons();
    // The row's buttons give up their side padding where the pane is too narrow for the whole row with it.
    void fitButtonRow();
    int shownButtons() const;
    // The board is there, or could not be read: the buttons of the layers it lacks go.
    void boardBuilt();
    void showFailure();
    // The button at that position of the bar (top, the middle layers, bottom) was switched.
    void layerButtonToggled(int position, bool checked);
    // The layer kinds that the button at that position acts on.
    QList<int> layerKinds(int position) const;
    // Styles the button in the colour of layer kind and shows or hides the layers of kinds.
    void applyLayerButton(QPushButton *button, bool checked, int kind, const QList<int> &kinds);
    // The look of a button in the colour of layer kind, checked or not; again for all after a scheme change.
    static void styleButton(QPushButton *button, bool checked, int kind);
    void styleButtons();
    void countLayerButton(bool checked);

    int m_drawingIndex;
    InteractiveView *m_view;
    QCheckBox *m_copperCheckBox = nullptr;
    QCheckBox *m_allCheckBox = nullptr;
    QPushButton *m_partsButton = nullptr;
    ScrollArea *m_buttonArea = nullptr;
    bool m_compactRow = false;
    int m_paddingGiven = 0; // by each button of the compact row
    CustomProgressBar *m_progress = nullptr; // while a big board is built
    QList<QPushButton *> m_layerButtons; // top, the middle layers, bottom
    int m_checkedLayerCount = 0;
    int m_visibleLayerButtons = MiddleLayers + 2;
    bool m_topChecked = false;
    bool m_bottomChecked = false;
};
