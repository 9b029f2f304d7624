#pragma once

#include "widgets/dialogs/FramelessDialog.h"

// How to reach the maker's support: QR-code pictures with a caption under each. In Simplified Chinese
// (language number 1) the Chinese contacts of the edition, in every other language one English contact.
class TechSupportDlg : public FramelessDialog
{
    Q_OBJECT

public:
    explicit TechSupportDlg(int language, QWidget *parent = nullptr);

private:
    void buildChineseBody();
    void buildEnglishBody();

    const int m_language;
};
