#pragma once

#include <QComboBox>

// The program's drop-down lists. All three use a plain list view as their popup, so that the item rules of
// the style sheets apply to its entries.

// The general drop-down: the standard look, with a soft glow along its edges in the dark theme.
class GradBgComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit GradBgComboBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The interface-language selector of the personal centre: a background picture, the entry written from x 65.
class LanCombox : public QComboBox
{
    Q_OBJECT

public:
    explicit LanCombox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The server-region selector of the personal centre: a background picture and a centred entry.
class ServerSelComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ServerSelComboBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
