#pragma once

#include "duru/marks/MarkToolbar.h"
#include "duru/marks/StylePanel.h"

namespace Duru {
class Label;
}

// A pinned image's toolbar in mark mode: no pin and no cancel button; finishing ends mark mode, saving saves the
// pinned image.
class MarkControlWidget : public MarkToolbar
{
    Q_OBJECT

public:
    explicit MarkControlWidget(QWidget *parent);
    void setOwner(Duru::Label *owner);

public slots:
    void doSaveAs();
    void doMarkOk();

private:
    Duru::Label *owner = nullptr;
};

// A pinned image's style panel.
class MarkSelectWidget : public StylePanel
{
    Q_OBJECT

public:
    explicit MarkSelectWidget(QWidget *parent);
    void setOwner(Duru::Label *owner);

protected:
    QColor pickColor(const QColor &initial) override;
};
