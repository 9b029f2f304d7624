/*
 * Keeps the groups of pinned images in memory, on disk and in the menu in step. Each group has a
 * folder under the history folder, holding its pins' images and one group file; loadLabelGroups
 * reads these at the start and writeGroupFile writes them back. A group's position in groups is
 * also its entry's position in groupActionGroup and what activatedGroupIdx counts, so adding or
 * deleting a group has to change all three. Moving a pin renames its image file first, and the
 * lists follow only if that works.
 */
#include "duru/board/Screen.h"

#include "duru/Questions.h"
#include "duru/bar/FlowBar.h"
#include "duru/pins/GroupDialogs.h"
#include "duru/pins/Label.h"
#include "duru/pins/LabelGroup.h"
#include "duru/pins/MarkControls.h"

#include "core/base/DataPath.h"
#include "duru/marks/MarkState.h"

#include <QActionGroup>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUuid>

namespace {

const QString GroupFile = QStringLiteral(".sp2");
const QString CaptureHistoryFolder = QStringLiteral("duru");
constexpr int FolderIdAttempts = 64;
// How wide a group's name may be in a question; a name without spaces cannot be wrapped there.
constexpr int QuestionNameWidth = 400;

// A stored pin's image file. A stored path may point anywhere: only its file name is taken, inside the group's own
// folder.
std::optional<QString> storedImagePath(const QString &folder, const QVariant &stored)
{
    const QString path = stored.toMap().value(QStringLiteral("bgImgPath")).toString();
    // Splits at both kinds of slash, so a path written on another system works too:
    // "D:\old/pins/7.png" gives "7.png".
    return safeChildPath(folder, path.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1));
}

QString questionName(const QString &name)
{
    // Shortened in the middle, so that names differing only at the start or the end can still be
    // told apart.
    return QFontMetrics(QApplication::font("QMessageBox")).elidedText(name, Qt::ElideMiddle, QuestionNameWidth);
}

} // namespace

// The default name is translated only for display. What is stored stays the same in every
// language, and the comparison here keeps working after the language changes.
QString LabelGroup::shownName() const
{
    return groupName == defaultName() ? Screen::tr("默认") : groupName;
}

// Null while there are no groups or the index is out of range, so callers have to check.
LabelGroup *Screen::activeGroup() const
{
    return activatedGroupIdx >= 0 && activatedGroupIdx < groups.size() ? groups.at(activatedGroupIdx) : nullptr;
}

// Empty for a group whose folder could not be made. Callers must test for that before using the
// path, because QDir takes an empty path as the current directory.
QString Screen::groupFolder(const LabelGroup *group) const
{
    return group->folderId.isEmpty() ? QString() : historyFolder() + QLatin1Char('/') + group->folderId;
}

QString Screen::makeGroupFolderId()
{
    baseDir.mkpath(QStringLiteral("history"));
    for (int attempt = 0; attempt < FolderIdAttempts; ++attempt) {
        // The last six characters are five hex digits and the closing brace, as in "4e5f6}". That
        // is short enough for two ids to meet; mkdir fails on a folder that exists, so it both
        // tests and claims the id, and a clash just costs another attempt.
        const QString id = QUuid::createUuid().toString(QUuid::WithBraces).right(6);
        if (QDir(historyFolder()).mkdir(id))
            return id;
    }
    QMessageBox::warning(this, tr("贴图分组"), tr("无法在“%1”中创建分组文件夹。").arg(historyFolder()));
    return {};
}

void Screen::writeGroupFile(const LabelGroup *group)
{
    const QString folder = groupFolder(group);
    if (folder.isEmpty() || !QDir(folder).exists())
        return;
    const QByteArray bytes = variantToBytes(labelGroupToVariant(group));
    QByteArray &written = writtenGroupFiles[group->folderId];
    // The remembered bytes change only after a successful write, so a failed one is tried again at
    // the next save even if the group has not changed since.
    if (bytes != written && writeWholeFile(folder + QLatin1Char('/') + GroupFile, bytes))
        written = bytes;
}

void Screen::saveGroups(const QList<LabelGroup *> &changed)
{
    saveGroupSettings();
    for (const LabelGroup *group : changed) {
        // Null is allowed: the moves pass on what groupOfFile gives them, which may be no group.
        if (group)
            writeGroupFile(group);
    }
}

void Screen::saveLabelGroups()
{
    // All groups are written below, so a pending delayed save has nothing to add.
    pinSaveTimer.stop();
    baseDir.mkpath(QStringLiteral("history"));
    for (const LabelGroup *group : std::as_const(groups))
        writeGroupFile(group);
}

void Screen::labelChanged(Duru::Label *pin)
{
    if (quitting)
        return;
    for (LabelGroup *group : std::as_const(groups)) {
        if (group->labels.contains(pin) && !changedGroups.contains(group))
            changedGroups.append(group);
    }
    // A running timer is left alone. Starting it again would push the write back with each change,
    // and a long drag would save nothing until it ended.
    if (!changedGroups.isEmpty() && !pinSaveTimer.isActive())
        pinSaveTimer.start();
}

void Screen::saveChangedGroups()
{
    // The list is emptied before writing, so a change reported meanwhile is kept for the next
    // round. A pointer to a deleted group is only compared here, not followed.
    for (const LabelGroup *group : std::exchange(changedGroups, {})) {
        // A group deleted since it changed has no file left to write.
        if (groups.contains(group))
            writeGroupFile(group);
    }
}

QVariant Screen::labelGroupToVariant(const LabelGroup *group) const
{
    QVariantList pins;
    for (const Duru::Label *pin : group->labels)
        pins.append(pin->toVariant());
    // Records whose image could not be loaded are written back behind the pins, or one start with
    // a missing image would lose them for good. Two pins and one such record give labelSize 3 and
    // the keys labelVariant0 to labelVariant2, which loadLabelGroup counts through.
    pins.append(group->unreadable);
    QVariantMap map;
    map.insert(QStringLiteral("groupName"), group->groupName);
    map.insert(QStringLiteral("labelSize"), int(pins.size()));
    for (qsizetype i = 0; i < pins.size(); ++i)
        map.insert(QStringLiteral("labelVariant%1").arg(i), pins.at(i));
    return map;
}

void Screen::loadLabelGroups()
{
    const QDir history(historyFolder());
    if (!history.exists()) {
        baseDir.mkpath(QStringLiteral("history"));
        return;
    }
    QStringList names = history.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    // The capture history lives beside the groups but has no group file; left in the list, it
    // would be removed below as an abandoned group folder.
    names.removeOne(CaptureHistoryFolder);
    // Oldest folder first; folders made at the same moment, or on a file system that keeps no such time, by name.
    QList<QPair<QDateTime, QString>> ordered;
    for (const QString &name : std::as_const(names))
        ordered.append({QFileInfo(history.absoluteFilePath(name)).birthTime(), name});
    std::sort(ordered.begin(), ordered.end());
    for (const auto &[born, name] : std::as_const(ordered)) {
        QDir folder(history.absoluteFilePath(name));
        if (folder.exists(GroupFile))
            loadLabelGroup(name, readVariantFile(folder.absoluteFilePath(GroupFile)));
        else
            folder.removeRecursively();
    }
    // The index may come from settings that no longer fit the folders: index 3 with three groups
    // falls back to 0.
    if (activatedGroupIdx < 0 || activatedGroupIdx >= groups.size())
        activatedGroupIdx = 0;
    if (!groups.isEmpty() && isShowActivatedLabels)
        showActivePins(true);
}

void Screen::loadLabelGroup(const QString &folderName, const QVariant &value)
{
    const QVariantMap map = value.toMap();
    auto *group = new LabelGroup {folderName, map.value(QStringLiteral("groupName")).toString(), {}, {}};
    const QString folder = groupFolder(group);
    const int count = storedCount(map, QStringLiteral("labelSize"));
    for (int i = 0; i < count; ++i) {
        const QVariant stored = map.value(QStringLiteral("labelVariant%1").arg(i));
        const std::optional<QString> path = storedImagePath(folder, stored);
        const QImage image = path ? QImage(*path) : QImage();
        if (image.isNull()) {
            // A record that names no image is no pin; one whose image is damaged or gone stays as it was.
            const QString named = stored.toMap().value(QStringLiteral("bgImgPath")).toString();
            // The file looked for, which is in the group's folder wherever the record says it was.
            qCWarning(logDuruFiles).noquote()
                << "Passing over a pin whose image cannot be read:" << path.value_or(named);
            if (!named.isEmpty())
                group->unreadable.append(stored);
            continue;
        }
        auto *pin = new Duru::Label(this);
        pin->fromVariant(stored);
        // Comes after fromVariant so that the path inside the group's own folder wins over the
        // stored one. The image must be set before it is scaled, and the size and shadow come
        // after that.
        pin->setBgImgPath(*path);
        pin->setOriginalImage(image);
        pin->updateScaledImage();
        pin->fitToImage();
        pin->createShadow();
        group->labels.append(pin);
    }
    // A group is kept even when none of its pins could be loaded, so its name and unreadable
    // records survive the next save.
    groups.append(group);
}

void Screen::addGroupEntry(LabelGroup *group)
{
    auto *entry = new CustomAction(group->shownName(), this);
    entry->setCheckable(true);
    connect(entry, &CustomAction::switchIdx, this, &Screen::switchLabelGroup);
    connect(entry, &CustomAction::rename, this, &Screen::showRenameLabelGroupDialog);
    connect(entry, &CustomAction::del, this, &Screen::deleteLabelGroup);
    // Entries join in the order of groups, which entryIndex relies on. The menu's own first entry
    // and separator stay out of the action group and so do not shift the positions.
    groupActionGroup->addAction(entry);
    groupMenu->addAction(entry);
}

void Screen::buildGroupMenu()
{
    groupMenu = new QMenu(this);
    connect(groupMenu->addAction(tr("创建新组...")), &QAction::triggered, this, &Screen::showCreateLabelGroupDialog);
    groupMenu->addSeparator();
    for (LabelGroup *group : std::as_const(groups))
        addGroupEntry(group);
    if (QAction *active = groupActionGroup->actions().value(activatedGroupIdx))
        active->setChecked(true);
}

// Gives -1 for an entry that has left the action group, as a deleted group's has.
int Screen::entryIndex(QAction *entry) const
{
    return int(groupActionGroup->actions().indexOf(entry));
}

void Screen::showCreateLabelGroupDialog()
{
    // Built and connected once, then reused; connecting at each call would create a group several
    // times per answer.
    if (!createGroupDialog) {
        createGroupDialog = new CreateNewLabelGroupDialog(this);
        connect(createGroupDialog, &CreateNewLabelGroupDialog::toCreateLabelGroup, this, &Screen::createLabelGroup);
    }
    createGroupDialog->resetInput();
    showInFront(createGroupDialog);
}

void Screen::createLabelGroup(const QString &name, bool activate)
{
    auto *group = new LabelGroup {makeGroupFolderId(), name, {}, {}};
    groups.append(group);
    addGroupEntry(group);
    if (activate) {
        // The old group's pins are hidden while activatedGroupIdx still points at it. The new
        // group has no pins yet, so nothing needs showing afterwards.
        if (isShowActivatedLabels)
            showActivePins(false);
        groupActionGroup->actions().constLast()->setChecked(true);
        activatedGroupIdx = int(groups.size()) - 1;
        isShowActivatedLabels = true;
        uncheckShowHideButton();
    }
    // Written at once, even while empty: loadLabelGroups removes a folder that has no group file.
    saveGroups({group});
}

void Screen::switchLabelGroup(QAction *entry)
{
    const int index = entryIndex(entry);
    if (index == activatedGroupIdx || index < 0)
        return;
    // Hide, change the index, show: in any other order the wrong group's pins would be hidden or
    // shown.
    if (isShowActivatedLabels)
        showActivePins(false);
    activatedGroupIdx = index;
    isShowActivatedLabels = true;
    uncheckShowHideButton();
    showActivePins(true);
    saveGroupSettings();
}

void Screen::showRenameLabelGroupDialog(QAction *entry)
{
    if (!renameGroupDialog) {
        renameGroupDialog = new RenameLabelGroupDialog(this);
        connect(renameGroupDialog, &RenameLabelGroupDialog::toUpdateLabelGroupName, this, &Screen::renameLabelGroup);
    }
    renameGroupDialog->setAction(entry);
    showInFront(renameGroupDialog);
}

void Screen::renameLabelGroup(QAction *entry, const QString &name)
{
    const int index = entryIndex(entry);
    if (index < 0)
        return;
    groups.at(index)->groupName = name;
    entry->setText(name);
    saveGroups({groups.at(index)});
}

void Screen::closePins(LabelGroup *group)
{
    // Each pin is off the list before it closes, so a forgetLabel call that results finds nothing
    // to remove and does not write the group file once per pin.
    while (!group->labels.isEmpty())
        group->labels.takeFirst()->close();
    const QString folder = groupFolder(group);
    for (const QVariant &stored : std::exchange(group->unreadable, {})) {
        if (const std::optional<QString> path = storedImagePath(folder, stored))
            QFile::remove(*path);
    }
}

void Screen::deleteLabelGroup(QAction *entry)
{
    if (!confirmIrreversible(
            this, tr("确认"), tr("确定要删除\"%1\"吗？此操作将不能撤销。").arg(questionName(entry->text()))))
        return;
    // The dialog may be holding the entry that is about to go.
    if (renameGroupDialog && renameGroupDialog->isVisible())
        renameGroupDialog->hide();
    const int index = entryIndex(entry);
    if (index < 0)
        return;
    // The last group is emptied and given the default name instead of being removed, so there is
    // still a group for new pins.
    if (groups.size() == 1) {
        LabelGroup *only = groups.front();
        only->groupName = LabelGroup::defaultName();
        closePins(only);
        entry->setText(only->shownName());
        isShowActivatedLabels = true;
        uncheckShowHideButton();
        saveGroups({only});
        return;
    }
    LabelGroup *group = groups.takeAt(index);
    closePins(group);
    if (const QString folder = groupFolder(group); !folder.isEmpty())
        QDir(folder).removeRecursively();
    delete group;
    // The entry's submenu is still handling the click that asked for this: the entry leaves the groups now and
    // goes, with its submenu, once the menus have closed.
    groupActionGroup->removeAction(entry);
    entry->setVisible(false);
    entry->deleteLater();
    // The entry has left the action group by now, so both lists are equally short. With three
    // groups, deleting active group 1 makes the former group 2 active at 1; deleting active group
    // 2 steps back to 1. Deleting group 0 while 2 is active only lowers the index to 1, and the
    // same pins stay up.
    if (index == activatedGroupIdx) {
        if (activatedGroupIdx == groups.size())
            --activatedGroupIdx;
        groupActionGroup->actions().at(activatedGroupIdx)->setChecked(true);
        isShowActivatedLabels = true;
        uncheckShowHideButton();
        showActivePins(true);
    } else if (index < activatedGroupIdx) {
        --activatedGroupIdx;
    }
    saveGroupSettings();
}

void Screen::clearActiveLabelGroup()
{
    if (!confirmIrreversible(this, tr("确认"), tr("是否清空当前组的所有贴图？该操作不可逆")))
        return;
    if (LabelGroup *group = activeGroup()) {
        closePins(group);
        saveGroups({group});
    }
}

// Changes the list alone and writes nothing. If a move then fails, moveLabelToGroup or
// moveLabelToNewGroup puts the pin back.
void Screen::removeLabelFromActiveGroup(Duru::Label *pin)
{
    if (LabelGroup *group = activeGroup())
        group->labels.removeOne(pin);
}

void Screen::forgetLabel(Duru::Label *pin)
{
    for (LabelGroup *group : std::as_const(groups)) {
        if (group->labels.removeOne(pin))
            saveGroups({group});
    }
}

// Goes by the folder of the pin's image, not by the lists, because a pin on the move may already
// have been taken off its group's list. Without a match, the active group stands in.
LabelGroup *Screen::groupOfFile(const Duru::Label *pin) const
{
    const QString folder = QFileInfo(pin->bgImgPath()).absolutePath();
    for (LabelGroup *group : groups) {
        if (QFileInfo(groupFolder(group)).absoluteFilePath() == folder)
            return group;
    }
    return activeGroup();
}

bool Screen::moveLabelFile(Duru::Label *pin, LabelGroup *target)
{
    const QString from = pin->bgImgPath();
    const QString folder = groupFolder(target);
    const QString to = folder + QLatin1Char('/') + QFileInfo(from).fileName();
    // QFile::rename does not overwrite, so a file of the same name in the target folder makes the
    // move fail. The pin's path changes only after the file has moved.
    if (!folder.isEmpty() && QFile::rename(from, to)) {
        pin->setBgImgPath(to);
        return true;
    }
    QMessageBox::warning(this, tr("贴图分组"), tr("无法把贴图移动到分组“%1”。").arg(target->shownName()));
    return false;
}

void Screen::moveLabelToGroup(Duru::Label *pin, int index)
{
    LabelGroup *target = groups.value(index);
    LabelGroup *origin = groupOfFile(pin);
    if (!target || !moveLabelFile(pin, target)) {
        // The pin stays where its file is.
        if (origin && !origin->labels.contains(pin))
            origin->labels.append(pin);
        return;
    }
    // Only appends: the pin must already be off its old group's list, or both groups would save
    // it.
    target->labels.append(pin);
    pin->markControlWidget()->doMarkOk();
    pin->hide();
    saveGroups({origin, target});
}

void Screen::moveLabelToNewGroup(Duru::Label *pin)
{
    // Takes the last group as the new one, so this has to follow createLabelGroup before another
    // group is added.
    LabelGroup *target = groups.constLast();
    LabelGroup *origin = groupOfFile(pin);
    if (!moveLabelFile(pin, target)) {
        if (origin && !origin->labels.contains(pin))
            origin->labels.append(pin);
        // If the new group was made active, the old group's pins are hidden by now, and a pin that
        // falls back to it must be hidden as well.
        if (origin != activeGroup())
            pin->hide();
        return;
    }
    target->labels.append(pin);
    saveGroups({origin, target});
    // The pin now belongs to the group on show, so it stays up.
    if (target == activeGroup())
        return;
    pin->markControlWidget()->doMarkOk();
    pin->hide();
    pin->setTipsReshow(false);
}
