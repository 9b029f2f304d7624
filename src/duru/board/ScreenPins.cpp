#include "duru/board/Screen.h"

#include "duru/bar/FlowBar.h"
#include "duru/pins/Label.h"
#include "duru/pins/LabelGroup.h"

#include "ui_FlowBar.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QMessageBox>

#include <cmath>

QString Screen::pinFilePath(const LabelGroup *group)
{
    const QString folder = groupFolder(group);
    if (folder.isEmpty() || !baseDir.mkpath(QStringLiteral("history")) || !QDir().mkpath(folder))
        return {};
    return folder + QStringLiteral("/sp") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss_zzz"))
        + QStringLiteral(".png");
}

// Saves the image into the active group's folder and makes its pin there; the pin is made also when the image
// could not be saved, but the user learns that it will not come back.
void Screen::pinImage(const QImage &image, const QRect &geometry)
{
    LabelGroup *group = activeGroup();
    const QString path = group ? pinFilePath(group) : QString();
    if (path.isEmpty() || !image.save(path))
        QMessageBox::warning(this, tr("贴图"), tr("无法保存贴图的图片，下次启动时它不会恢复。"));
    auto *pin = new Duru::Label(this);
    pin->setGeometry(geometry);
    pin->setBgImgPath(path);
    pin->setImage(image);
    pin->createShadow();
    if (group)
        group->labels.append(pin);
}

void Screen::onToNeedle()
{
    QImage image = renderSelection();
    if (pixelRatio != 1.0 && !image.isNull())
        image = image.scaledToWidth(int(std::ceil(image.width() / pixelRatio)), Qt::SmoothTransformation);
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
    pinImage(image, QRect(screenGeometry.topLeft() + selectionRect.topLeft().toPoint(), image.size()));
    isShowActivatedLabels = true;
    saveGroups({activeGroup()});
    if (ensureHistoryFolders())
        storeHistoryEntry();
    onClearAndMiniScreen();
}

void Screen::doLabelShort()
{
    if (isVisible()) {
        if (!onceRelease)
            onToNeedle();
        return;
    }
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        return;
    const int w = screenGeometry.width(), h = screenGeometry.height();
    pinImage(image,
        QRect(screenGeometry.x() + (w - image.width()) / 2, screenGeometry.y() + (h - image.height()) / 2,
            image.width(), image.height()));
    LabelGroup *group = activeGroup();
    Duru::Label *pin = group && !group->labels.isEmpty() ? group->labels.constLast() : nullptr;
    if (!isShowActivatedLabels) {
        uncheckShowHideButton();
        isShowActivatedLabels = true;
        showActivePins(true);
    }
    saveGroups({group});
    if (pin)
        pin->show();
}
