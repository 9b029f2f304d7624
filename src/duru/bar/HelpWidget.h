#pragma once

#include <QUrl>
#include <QWidget>

class Ui_HelpWidget;

// The help window of painting mode; Escape closes it.
class HelpWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWidget(QWidget *parent);
    ~HelpWidget() override;

    // The page of a language number: 1 Simplified Chinese, 3 Traditional Chinese, any other English.
    void loadPage(int language);
    QUrl page() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Ui_HelpWidget *m_ui;
};
