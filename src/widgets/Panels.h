#pragma once

#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

// A rounded progress bar with the percentage in its middle.
class CustomProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit CustomProgressBar(QWidget *parent = nullptr);

    // The width of the filled part and the percentage shown; both 0 for an empty range.
    int filledWidth() const;
    int percent() const;
    int radius() const { return m_radius; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double fraction() const;

    int m_radius = 13;
    QColor m_background {QStringLiteral("#2f2e34")};
    QColor m_chunk {QStringLiteral("#0078d7")};
    QColor m_textColor {Qt::white};
    QFont m_font;
};

// The main window's function-area pane: a framed background with an inner glow in the dark theme.
class BodyRightWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BodyRightWidget(QWidget *parent = nullptr);
    void initStyleSheet();

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The main window's catalogue pane: a filled background with glow, accent lines and corner marks.
class ContentsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ContentsWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A category button of the main window's side bar; outside Chinese its caption runs from bottom to top.
class NavigationButton : public QPushButton
{
    Q_OBJECT

public:
    explicit NavigationButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
