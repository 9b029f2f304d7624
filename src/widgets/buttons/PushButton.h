#pragma once

#include <QPushButton>

class QLabel;

// The program's push button. Style sheets everywhere select it by its class name, and setType gives it one of
// the preset looks by number; a button without a type is a plain push button styled by its window.
class PushButton : public QPushButton
{
    Q_OBJECT

public:
    enum Type : int {
        LoginButton = 0,
        RegisterTile = 1,
        ChangeUserNameTile = 2,
        TechSupportTile = 4,
        ChangePasswordTile = 5,
        AuthenticityTile = 7,
        BackLink = 9,
        Themed = 10,
        DragTolerant = 11, // clicks only when released within DragTolerance of its press; its parent sees the drag
        FunAreaButton = 12,
        PictureLink = 13,
    };
    static constexpr int DragTolerance = 3;

    explicit PushButton(QWidget *parent = nullptr);

    // Stores the type and builds its look; iconPath and text serve the function-area button only.
    // Numbers without a preset are only stored.
    void setType(int type, const QString &iconPath = {}, const QString &text = {});
    int type() const { return m_type; }

    // A function-area button's icon and caption colour from its checked state and its page number.
    void updateFunAreaBtnState(int funAreaIndex);
    QLabel *textLabel() const { return m_captionLabel; }
    // A function-area button's caption lit (checked or under the mouse) or plain.
    void restyleCaption(bool highlighted);
    // The lit caption's colour in the current theme: one that reads on the function column.
    static QString highlightCaptionColor();
    // The plain look of the captions, which a column of function-area buttons takes once for all of them: a
    // caption carries a style of its own only while it is lit or set smaller.
    static QString funAreaCaptionRules();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void clearLook();
    void buildLoginButton();
    void buildTile(const char *picture, const char *caption);
    void buildBackLink();
    void buildFunAreaButton(const QString &iconPath, const QString &caption);
    void buildPictureLink();
    int fittingCaptionPixels() const;

    int m_type = -1;
    bool m_pressed = false;
    QPoint m_pressPosition;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_captionLabel = nullptr;
    int m_captionPixels = 13;
    bool m_captionHighlighted = false;
    QList<QWidget *> m_lookChildren;
};
