/*
 * Shows the style controls that fit the editor's current tool and passes the user's choices to the
 * MarkEditor. Editor state reaches the controls through refresh, which runs from paintEvent, so
 * update() on the panel is enough to bring it up to date. Choices go back through the slots, with
 * recording on where the setter has undo. Setting a combo box in refresh can run its slot too;
 * this settles because a box does not signal an unchanged index.
 */
#include "duru/marks/StylePanel.h"

#include "duru/marks/MarkEditor.h"

#include "ui_SelectWidget.h"

#include <QLineEdit>
#include <QTextEdit>

namespace {

// The font size box starts at this size, so row and size differ by 5: row 7 is size 12.
constexpr int SmallestFontSize = 5;
constexpr int LargestDotSize = 16;

// Style sheets are only set when they change: setting one repaints the control, and a repaint of this translucent
// panel would refresh it again.
void setSheet(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

} // namespace

StylePanel::StylePanel(QWidget *parent) : QWidget(parent), m_ui(new Ui::SelectWidget)
{
    m_ui->setupUi(this);
    // The order matters: rows 0, 1 and 2 stand for pen styles 1, 2 and 3 in refresh and in the
    // box's slot.
    for (const char *icon : {":/image/solid_line.png", ":/image/dashed_line.png", ":/image/dotted_line.png"})
        m_ui->comboBoxLineStyle->addItem(QIcon(QString::fromLatin1(icon)), QString());
    m_ui->comboBoxLineStyle->setCurrentIndex(0);
    // The narrow family box shows the start of a family's name, not its end.
    const auto showStart = [this] {
        if (QLineEdit *edit = m_ui->comboBoxFontFamily->lineEdit())
            edit->setCursorPosition(0);
    };
    showStart();
    connect(m_ui->comboBoxFontFamily, &QComboBox::currentIndexChanged, this, showStart);
    connect(m_ui->colorSelectWidget, &ColorSelectWidget::clickSignal, this, &StylePanel::showSelectColorDialog);
}

StylePanel::~StylePanel()
{
    delete m_ui;
}

QString StylePanel::colorName() const
{
    return m_ui->colorSelectWidget->color().name(QColor::HexArgb);
}

void StylePanel::setColor(const QColor &color, bool record)
{
    m_ui->colorSelectWidget->setColor(color);
    // The mark gets the colour as #AARRGGBB, so its alpha is kept with it. Unlike takeColor, this
    // leaves it to the caller whether an undo entry is made.
    m_editor->setColor(color.name(QColor::HexArgb), record);
}

QString StylePanel::fontFamilyName(int index) const
{
    return m_ui->comboBoxFontFamily->itemText(index);
}

int StylePanel::currentFontFamilyIndex() const
{
    return m_ui->comboBoxFontFamily->currentIndex();
}

void StylePanel::setFontBoxesEnabled(bool enabled)
{
    m_ui->comboBoxFontSize->setEnabled(enabled);
    m_ui->comboBoxFontFamily->setEnabled(enabled);
}

void StylePanel::mouseMoveEvent(QMouseEvent *)
{
    setCursor(Qt::ArrowCursor);
}

void StylePanel::paintEvent(QPaintEvent *)
{
    // Since painting runs refresh, refresh must touch a control only where its state differs, or
    // each paint would ask for another.
    refresh();
}

void StylePanel::refresh()
{
    if (!m_editor)
        return;
    const int tool = m_editor->currentTool();
    const bool lines = tool == MarkTool::StraightLine;
    const bool text = tool == MarkTool::Text;
    const bool eraser = tool == MarkTool::Eraser;
    const struct
    {
        QWidget *control;
        bool visible;
    } rows[] = {
        {m_ui->pushButtonFill, tool < MarkTool::StraightLine},
        {m_ui->comboBoxLineStyle, lines},
        {m_ui->comboBoxFontSize, text},
        {m_ui->comboBoxFontFamily, text},
        {m_ui->pushButtonBold, text},
        {m_ui->pushButtonItalic, text},
        {m_ui->widgetCustomSize, !text},
        {m_ui->widget, !eraser},
        {m_ui->pushButtonRed, !eraser},
        {m_ui->pushButtonYellow, !eraser},
        {m_ui->pushButtonBlue, !eraser},
        {m_ui->pushButtonGreen, !eraser},
        {m_ui->pushButtonGray, !eraser},
        {m_ui->pushButtonWhite, !eraser},
        {m_ui->line_2, !eraser && !text},
    };
    for (const auto &row : rows) {
        // isVisibleTo tells whether the control would show with the panel, so the comparison also
        // holds while the panel itself is hidden.
        if (row.control->isVisibleTo(this) != row.visible)
            row.control->setVisible(row.visible);
    }
    doCustomSizeChanged(m_editor->toolSize(tool));
    if (text) {
        // The font boxes are usable just while the text box is open.
        setFontBoxesEnabled(m_editor->textEdit()->isVisible());
        m_ui->pushButtonBold->setChecked(m_editor->isBold());
        m_ui->pushButtonItalic->setChecked(m_editor->isItalic());
        m_ui->comboBoxFontFamily->setCurrentIndex(m_editor->fontFamilyIndex());
    } else if (lines) {
        const int style = m_editor->penStyle();
        m_ui->comboBoxLineStyle->setCurrentIndex(style == 2 ? 1 : style == 3 ? 2 : 0);
    } else if (tool < MarkTool::StraightLine) {
        m_ui->pushButtonFill->setChecked(m_editor->toolFill(tool));
    }
}

void StylePanel::doCustomSizeChanged(int size)
{
    if (!m_editor)
        return;
    const int tool = m_editor->currentTool();
    if (tool == MarkTool::Text) {
        // The box's own slot passes a changed size to the editor, so this branch does not call
        // setToolSize.
        if (m_editor->textEdit()->isVisible())
            m_ui->comboBoxFontSize->setCurrentIndex(size - SmallestFontSize);
        return;
    }
    QPushButton *indicator = m_ui->pushButtonCustomSize;
    // Up to 16 the size is shown as a dot of that diameter, above it as a number.
    if (size > LargestDotSize) {
        indicator->setText(QString::number(size));
        setSheet(indicator, QStringLiteral("color: rgb(0, 0, 0); border:none; background:transparent;"));
    } else {
        indicator->setText(QString());
        // setFixedSize sets both the minimum and the maximum, so both are compared before it is
        // called again.
        if (indicator->minimumSize() != QSize(size, size) || indicator->maximumSize() != QSize(size, size))
            indicator->setFixedSize(size, size);
        // Half the size as radius makes the square a circle: size 10 gets 5px.
        setSheet(indicator, QStringLiteral("background-color: rgb(0, 0, 0); border-radius: %1px;").arg(size / 2));
    }
    m_editor->setToolSize(tool, size, true);
}

void StylePanel::showSelectColorDialog()
{
    const QColor color = pickColor(m_ui->colorSelectWidget->color());
    // An invalid colour means that none was chosen, and nothing changes.
    if (color.isValid())
        takeColor(color);
}

void StylePanel::takeColor(const QColor &color)
{
    m_ui->colorSelectWidget->setColor(color);
    m_editor->setColor(color.name(QColor::HexArgb), true);
}

void StylePanel::choosePreset(int red, int green, int blue)
{
    // A preset replaces red, green and blue but keeps the opacity: with alpha 128, the red preset
    // becomes #80fa0000.
    takeColor(QColor(red, green, blue, m_ui->colorSelectWidget->alpha()));
}

// A checkable button has flipped its state before its click arrives; the new flag is the opposite of the
// editor's, whatever the button shows.
void StylePanel::on_pushButtonFill_clicked()
{
    const int tool = m_editor->currentTool();
    const bool fill = !m_editor->toolFill(tool);
    // setChecked does not emit clicked, so this slot is not run again.
    m_ui->pushButtonFill->setChecked(fill);
    m_editor->setFill(tool, fill, true);
}

void StylePanel::on_pushButtonBold_clicked()
{
    const bool bold = !m_editor->isBold();
    m_ui->pushButtonBold->setChecked(bold);
    m_editor->setBold(bold, true);
}

void StylePanel::on_pushButtonItalic_clicked()
{
    const bool italic = !m_editor->isItalic();
    m_ui->pushButtonItalic->setChecked(italic);
    m_editor->setItalic(italic, true);
}

void StylePanel::on_comboBoxLineStyle_currentIndexChanged(int index)
{
    // The constructor fills this box before an editor is set, and that can already change its
    // index.
    if (m_editor)
        m_editor->setPenStyle(index == 0 ? 1 : index == 1 ? 2 : 3, true);
}

void StylePanel::on_comboBoxFontSize_currentIndexChanged(int index)
{
    // Turns the row back into a point size, the reverse of the subtraction in doCustomSizeChanged.
    if (m_editor)
        m_editor->setToolSize(m_editor->currentTool(), index + SmallestFontSize, true);
}

void StylePanel::on_comboBoxFontFamily_currentIndexChanged(int index)
{
    if (m_editor)
        m_editor->setFontFamily(index);
}

// A preset equal to the selected mark's colour leaves no undo entry, as MarkEditor::setColor
// compares the names first; this goes for all six preset slots.
void StylePanel::on_pushButtonRed_clicked()
{
    choosePreset(250, 0, 0);
}

void StylePanel::on_pushButtonYellow_clicked()
{
    choosePreset(255, 204, 0);
}

void StylePanel::on_pushButtonBlue_clicked()
{
    choosePreset(69, 134, 255);
}

void StylePanel::on_pushButtonGreen_clicked()
{
    choosePreset(116, 224, 0);
}

void StylePanel::on_pushButtonGray_clicked()
{
    choosePreset(74, 74, 74);
}

void StylePanel::on_pushButtonWhite_clicked()
{
    choosePreset(255, 255, 255);
}
