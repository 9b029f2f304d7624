#pragma once

#include <QLabel>

// A one-line plain-text label that gives up its width to its neighbours: a text longer than the room it is
// given ends in an ellipsis, and its tool tip then holds the whole text, unless the label has a tool tip of its
// own. Its text() is always the whole text.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as it is painted at the present width.
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
