#pragma once

#include <QLabel>

// A label of the live pages whose text is never cut: where the text does not fit the label at the label's
// font, it is drawn in the largest smaller size that fits. A cut reading would be a wrong reading. Layouts
// may therefore make it narrower than its text.
class FittedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The font the text is drawn in now: the label's own, or the smaller one that fits.
    QFont shownFont() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool fits(const QFont &font) const;
};
