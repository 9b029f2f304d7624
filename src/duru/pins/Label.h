#pragma once

#include "duru/Serializer.h"
#include "duru/marks/MarkEditor.h"

#include <QImage>
#include <QWidget>

class CreateNewLabelGroupDialog;
class MarkControlWidget;
class MarkSelectWidget;
class MessageTips;
class QAction;
class QActionGroup;
class QMenu;
class Screen;
class ShadowWidget;

namespace Duru {

// A pinned image: a frameless, always-on-top window that shows one capture on the desktop. It is dragged, zoomed
// with the wheel, copied, saved, moved to another group and marked up with the tools of the capture board; its
// image is a PNG file in its group's folder, and closing the pin removes that file.
class Label : public QWidget, public Serializable
{
    Q_OBJECT

public:
    // The parent must be the capture board.
    explicit Label(QWidget *parent);
    ~Label() override;

    QVariant toVariant() const override;
    void fromVariant(const QVariant &value) override;

    void setImage(const QImage &image);
    void setOriginalImage(const QImage &image);
    void updateScaledImage();
    // The window takes the size of its image at its zoom, where it is (on the screens): a restored state may
    // hold any size, and a pin is always as large as what it shows.
    void fitToImage();
    QImage scaledImage(const QImage &image, double factor) const;
    void setBgImgPath(const QString &path) { imagePath = path; }
    QString bgImgPath() const { return imagePath; }
    void createShadow();
    ShadowWidget *shadow() const { return shadowWidget; }
    MessageTips *zoomTip() const { return tips; }

    MarkEditor &marks() { return editor; }
    MarkControlWidget *markControlWidget() const { return toolbar; }
    MarkSelectWidget *markSelectWidget() const { return panel; }
    QAction *markAction() const { return markEntry; }
    QMenu *menu() const { return contextMenu; }
    QMenu *groupsMenu() const { return moveGroupMenu; }

    double zoom() const { return zoomValue; }
    bool smooth() const { return isSmooth; }
    // Zooms by one wheel step: up for a positive delta, down for any other.
    void zoomStep(int angleDelta);
    void setZoom(double zoom);

    void finishMarkAndHide();
    void setTipsReshow(bool reshow) { reshowNewGroupDialog = reshow; }
    void placeToolbars();
    int regionAt(QPoint position) const;
    void undo();
    void redo();

public slots:
    void doCopy();
    void doSaveAs();
    void doMark(bool checked);
    void doShadow(bool checked);
    void doClose();
    void showControl();
    void onTextChanged();

signals:
    void customSizeChanged(int size);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildContextMenu();
    void buildZoomMenu();
    void buildGroupMenu();
    void rebuildGroupEntries();
    void refreshCurrentZoomEntry();
    void showNewGroupDialog();
    void applyZoom(double zoom);
    void escape();
    QPixmap renderWindow();

    Screen *screen;
    MarkEditor editor;
    QString imagePath;
    QImage baseImage;
    QImage displayImage;
    double zoomValue = 1.0;
    bool isSmooth = true;
    bool shadowEnabled = true;
    ShadowWidget *shadowWidget = nullptr;
    MessageTips *tips = nullptr;
    CreateNewLabelGroupDialog *newGroupDialog = nullptr;
    bool reshowNewGroupDialog = false;
    bool toolbarWasVisible = false;
    bool panelWasVisible = false;
    QPoint dragOffset;
    int pressRegion = 9;
    QMenu *contextMenu = nullptr;
    QMenu *zoomMenu = nullptr;
    QMenu *moveGroupMenu = nullptr;
    QActionGroup *moveGroupActions;
    QAction *markEntry = nullptr;
    QAction *shadowEntry = nullptr;
    QAction *currentZoomEntry = nullptr;
    QAction *smoothEntry = nullptr;
    MarkControlWidget *toolbar;
    MarkSelectWidget *panel;
};

} // namespace Duru
