#pragma once

#include <QList>
#include <QWidget>

class InteractiveView;
class QCheckBox;
class QPushButton;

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
    void on_copperCheckBox_clicked(bool checked);

private:
    void buildButtons();
    void applyLayerButton(QPushButton *button, bool checked, int kind);
    void countLayerButton(bool checked);

    int m_drawingIndex;
    InteractiveView *m_view;
    QCheckBox *m_copperCheckBox = nullptr;
    QCheckBox *m_allCheckBox = nullptr;
    QPushButton *m_partsButton = nullptr;
    QList<QPushButton *> m_layerButtons; // top, the middle layers, bottom
    int m_checkedLayerCount = 0;
    int m_visibleLayerButtons = MiddleLayers + 2;
    bool m_topChecked = false;
    bool m_bottomChecked = false;
};
