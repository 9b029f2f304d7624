#pragma once

#include "widgets/dialogs/FramelessDialog.h"

#include <span>

class QCheckBox;

// The choice of the function buttons that a function area shows, one check box per button. Every click on a
// box is reported at once; the dialog itself stores nothing, and it ends only by being rejected (its close
// button), on which its opener stores the choice. It deletes itself when closed.
class CustomisationDialog : public FramelessDialog
{
    Q_OBJECT

public:
    struct Box
    {
        const char *objectName;
        const char *text; // translated in the context of the dialog's class
        int index; // FunAreaIndex of the button
        int row;
        int column;
    };

    // The dialog of the running edition: CustomisationBtnGroupDialog in the phone edition,
    // CustomisationBtnGroupDlg in every other one.
    static CustomisationDialog *create(QWidget *parent = nullptr);

    QCheckBox *box(int funAreaIndex) const;

signals:
    void showOrHideBtnSignal(int idx, bool checked);

protected:
    // The look of the two editions' forms differs in a few values.
    struct Form
    {
        int rowSpacing; // between the spacers and the box panel; -1 keeps the style's spacing
        int gridHorizontalSpacing; // -1 keeps the style's spacing
        int boxMaximumWidth;
        std::span<const Box> boxes;
    };

    CustomisationDialog(const char *className, const Form &form, QWidget *parent);

private:
    QList<QPair<int, QCheckBox *>> m_boxes;
};

// The phone edition's dialog.
class CustomisationBtnGroupDialog : public CustomisationDialog
{
    Q_OBJECT

public:
    explicit CustomisationBtnGroupDialog(QWidget *parent = nullptr);
};

// The dialog of every other edition.
class CustomisationBtnGroupDlg : public CustomisationDialog
{
    Q_OBJECT

public:
    explicit CustomisationBtnGroupDlg(QWidget *parent = nullptr);
};
