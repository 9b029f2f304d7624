#pragma once

#include <QColor>
#include <QWidget>

class MarkEditor;

namespace Ui {
class SelectWidget;
}

// The style panel beside the drawing toolbar, shared by the capture board and the pinned images. It shows the
// controls that the editor's current tool uses and holds one style of its own, the drawing colour in its swatch;
// every other setting belongs to the editor, which the panel reads whenever it paints and writes through the
// editor's operations.
class StylePanel : public QWidget
{
    Q_OBJECT

public:
    explicit StylePanel(QWidget *parent);
    ~StylePanel() override;

    void setEditor(MarkEditor *editor) { m_editor = editor; }
    Ui::SelectWidget *getUi() const { return m_ui; }

    // The drawing colour, #aarrggbb.
    QString colorName() const;
    void setColor(const QColor &color, bool record);
    QString fontFamilyName(int index) const;
    int currentFontFamilyIndex() const;
    void setFontBoxesEnabled(bool enabled);

public slots:
    void doCustomSizeChanged(int size);
    void showSelectColorDialog();
    void on_pushButtonFill_clicked();
    void on_pushButtonBold_clicked();
    void on_pushButtonItalic_clicked();
    void on_comboBoxLineStyle_currentIndexChanged(int index);
    void on_comboBoxFontSize_currentIndexChanged(int index);
    void on_comboBoxFontFamily_currentIndexChanged(int index);
    void on_pushButtonRed_clicked();
    void on_pushButtonYellow_clicked();
    void on_pushButtonBlue_clicked();
    void on_pushButtonGreen_clicked();
    void on_pushButtonGray_clicked();
    void on_pushButtonWhite_clicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Asks the user for any colour; an invalid colour when the dialog was closed without one.
    virtual QColor pickColor(const QColor &initial) = 0;

private:
    void refresh();
    void choosePreset(int red, int green, int blue);
    void takeColor(const QColor &color);

    Ui::SelectWidget *m_ui;
    MarkEditor *m_editor = nullptr;
};
