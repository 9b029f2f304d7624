#pragma once

#include "widgets/dialogs/FramelessDialog.h"

#include <QUrl>

class QLabel;
class QPushButton;

// The shops that sell parts, one card each, whose buy buttons open the maker's external-links service in the
// system's browser with the logged-in account and the model of the page's drawing.
class BuyLinkDialog : public FramelessDialog
{
    Q_OBJECT

public:
    // The address of a card's buy button: 1 the lower card, 2 the upper one.
    QUrl address(int button) const;

protected:
    struct Shops
    {
        const char *objectName;
        const char *title;
        const char *upperPath;
        const char *lowerPath;
        bool lowerShown;
        int contentHeight;
    };
    BuyLinkDialog(const Shops &shops, int drawingIndex, QWidget *parent);
    void buildCard(const char *suffix, int top, int contentLeft, const QString &name, const QString &description);

private slots:
    void on_btn1_clicked();
    void on_btn2_clicked();

private:
    Shops m_shops;
    int m_drawingIndex;
};

// The part shop, opened by the part search.
class PartBuyLinkDialog : public BuyLinkDialog
{
    Q_OBJECT

public:
    explicit PartBuyLinkDialog(int drawingIndex, QWidget *parent = nullptr);
};

// The storage-chip shops, opened by the storage-chip search.
class HardDiskBuyLinkDialog : public BuyLinkDialog
{
    Q_OBJECT

public:
    explicit HardDiskBuyLinkDialog(int drawingIndex, QWidget *parent = nullptr);
};
