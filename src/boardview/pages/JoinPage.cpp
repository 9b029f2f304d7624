/*
 * Shows what is connected to the selection that a drawing's DrawingInfo holds. The page keeps only
 * the drawing's index and looks the record up on each use, as the lookup may give null.
 * updateJoinInfo empties the panel, then takes the part or the net branch, which fill the labels,
 * ask the server for a fault note and build the tree. Entries of a net's tree carry a kind, by
 * which the click handler knows what to locate in the view. The check box and the note button only
 * emit signals; others act on them.
 */
#include "boardview/pages/JoinPage.h"

#include "boardview/items/BoardItems.h"
#include "boardview/items/PCBLayer.h"
#include "boardview/view/InteractiveView.h"
#include "core/Edition.h"
#include "core/LoginInfo.h"
#include "core/Preferences.h"
#include "core/TextUtils.h"
#include "core/base/Log.h"
#include "datafiles/CatalogueNavigation.h"
#include "datafiles/DrawingInfo.h"
#include "server/rest/CKolServer.h"
#include "widgets/buttons/PushButton.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel *label(const QString &name, const QString &text, QWidget *parent, bool wrap)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(wrap);
    return l;
}

// A kind below zero leaves the user role unset, which the click handler reads as an item that does
// nothing.
QTreeWidgetItem *treeItem(QTreeWidgetItem *parent, const QString &text, int kind = -1)
{
    auto *item = new QTreeWidgetItem(parent, {text});
    if (kind >= 0)
        item->setData(0, Qt::UserRole, kind);
    return item;
}

} // namespace

JoinPage::JoinPage(int drawingIndex, QWidget *parent) : QWidget(parent), m_drawingIndex(drawingIndex)
{
    setObjectName(QStringLiteral("JoinPage"));
    resize(300, 586);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(9, 9, 9, 9);
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    m_showCheckBox = new QCheckBox(tr("显示飞线"), this);
    m_showCheckBox->setObjectName(QStringLiteral("showCheckBox"));
    m_showCheckBox->setChecked(true);
    m_pushButton = new PushButton(this);
    m_pushButton->setObjectName(QStringLiteral("pushButton"));
    m_pushButton->setText(tr("添加故障备注"));
    m_pushButton->setMinimumHeight(20);
    m_pushButton->setCursor(Qt::PointingHandCursor);
    m_pushButton->setType(PushButton::Themed);
    top->addWidget(m_showCheckBox, 0, Qt::AlignLeft);
    top->addWidget(m_pushButton, 0, Qt::AlignRight);
    layout->addLayout(top);
    m_partOrNetworkLabel = label(QStringLiteral("partOrNetworkLabel"), {}, this, true);
    m_commentLabel = label(QStringLiteral("commentLabel"), {}, this, true);
    m_faultRemarkLabel = label(QStringLiteral("faultRemarkLabel"), tr("故障备注："), this, false);
    m_faultRemarkText = label(QStringLiteral("faultRemarkText"), {}, this, true);
    m_titleLabel = label(QStringLiteral("titleLabel"), tr("相通器件："), this, false);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("joinTreeWidget"));
    m_tree->headerItem()->setText(0, QStringLiteral("1"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Names are shown whole: without eliding, and with the column as wide as its contents, a long
    // name makes the tree scroll sideways.
    m_tree->setTextElideMode(Qt::ElideNone);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (QWidget *w : {static_cast<QWidget *>(m_partOrNetworkLabel), static_cast<QWidget *>(m_commentLabel),
             static_cast<QWidget *>(m_faultRemarkLabel), static_cast<QWidget *>(m_faultRemarkText),
             static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_tree)})
        layout->addWidget(w);
    hideDetails();

    // The slots are connected by hand. Their names also fit the pattern of
    // QMetaObject::connectSlotsByName, so calling that here as well would run each slot twice per
    // click.
    connect(m_showCheckBox, &QCheckBox::clicked, this, &JoinPage::on_showCheckBox_clicked);
    connect(m_pushButton, &QPushButton::clicked, this, &JoinPage::on_pushButton_clicked);
    connect(m_tree, &QTreeWidget::itemClicked, this, &JoinPage::on_joinTreeWidget_itemClicked);

    // Setting the box from the stored choice sends no request, as setChecked does not emit
    // clicked.
    m_showCheckBox->setChecked(g_showFlyLine);
    if (DrawingInfo *d = drawingAt(drawingIndex)) {
        d->flyLinesShown = m_showCheckBox->isChecked();
        // Registers the page as the drawing's panel; the destructor takes it back.
        d->connectionsPanel = this;
    }
}

JoinPage::~JoinPage()
{
    FunctionTrace trace(QStringLiteral("JoinPage::~JoinPage"));
    // Cleared only while it still points here, so that a page registered later for the same
    // drawing keeps its place.
    if (DrawingInfo *d = drawingAt(m_drawingIndex); d && d->connectionsPanel == this)
        d->connectionsPanel = nullptr;
}

// The title above the tree is not among these and stays visible. The show methods reveal the
// labels again only when they have something to put in them.
void JoinPage::hideDetails()
{
    for (QLabel *l : {m_partOrNetworkLabel, m_commentLabel, m_faultRemarkLabel, m_faultRemarkText})
        l->hide();
}

// An empty comment shows nothing, not even the name, so both labels must have been hidden
// beforehand.
void JoinPage::showComment(const QString &heading, const QString &name, const QString &comment)
{
    if (comment.isEmpty())
        return;
    m_partOrNetworkLabel->setText(heading + name);
    m_commentLabel->setText(tr("注释：") + comment);
    m_partOrNetworkLabel->show();
    m_commentLabel->show();
}

void JoinPage::showFaultNote(int remarkType, const QString &object)
{
    const DrawingInfo *d = drawingAt(m_drawingIndex);
    if (!d)
        return;
    FaultRemark filter;
    filter.model = d->parentNameKey;
    filter.remarkType = remarkType;
    filter.remarkObj.append(object);
    QList<FaultRemark> notes;
    // The notes are read as soon as the call returns, so the caller waits for the answer. A failed
    // request and an empty list look alike: the labels stay hidden.
    if (!CKolServer().FaultRemarkFromIndex(notes, filter, m_drawingIndex) || notes.isEmpty())
        return;
    // Only the first note is shown, in Chinese for language 1 and in English for any other value.
    m_faultRemarkText->setText(CKolFunction::loginInfo.language == 1 ? notes.first().descCn : notes.first().descEn);
    m_faultRemarkLabel->show();
    m_faultRemarkText->show();
}

// To be called after the selection changes. Clearing comes first, so with no drawing or nothing
// selected (kind 0) the panel ends up empty. Kind 1 is a part; any other kind is described by its
// net. Both describe methods rely on the null check made here.
void JoinPage::updateJoinInfo()
{
    m_tree->clear();
    hideDetails();
    const DrawingInfo *d = drawingAt(m_drawingIndex);
    if (!d || d->selection.kind == 0)
        return;
    if (d->selection.kind == 1)
        describePart();
    else
        describeNet();
}

void JoinPage::describePart()
{
    const DrawingInfo *d = drawingAt(m_drawingIndex);
    const auto *part = dynamic_cast<const PartItem *>(d->selection.item);
    // The name stays empty when the selected item is no PartItem or its index lies outside the
    // drawing's names.
    const QString name = part && part->partIndex >= 0 && part->partIndex < d->partNames.size()
        ? d->partNames[part->partIndex]
        : QString();
    if (part && part->referenceEntry) {
        showComment(tr("器件："), name,
            CKolFunction::pickByLanguage(part->referenceEntry->chineseText, part->referenceEntry->englishText));
    }
    showFaultNote(FaultRemark::PartNote, name);
    auto *top = new QTreeWidgetItem(m_tree, {name});
    // These items are given no kind, so clicking a net listed under a part locates nothing.
    QTreeWidgetItem *nets = treeItem(top, tr("相通网络"));
    for (const QString &net : d->selection.partNetNames)
        treeItem(nets, net);
    top->setExpanded(true);
}

void JoinPage::describeNet()
{
    DrawingInfo *d = drawingAt(m_drawingIndex);
    const QString net = d->selection.text;
    QString annotation[5];
    // Entries 1 and 2 go where describePart passes the Chinese and the English text.
    if (!net.isEmpty() && d->view && d->view->netAnnotation(annotation, net))
        showComment(tr("网络："), net, CKolFunction::pickByLanguage(annotation[1], annotation[2]));
    showFaultNote(FaultRemark::NetNote, net);
    // A net without pads keeps its comment and note but gets no tree.
    if (d->selection.netPads.isEmpty())
        return;
    // References, not copies: the sorting below reorders the lists in the selection itself.
    QStringList &parts = d->selection.netParts;
    QStringList &pads = d->selection.netPads;
    std::sort(parts.begin(), parts.end(), CKolFunction::compareStringsDescending);
    std::sort(pads.begin(), pads.end(), CKolFunction::compareStringsDescending);
    auto *top = new QTreeWidgetItem(m_tree, {net});
    top->setData(0, Qt::UserRole, NetItem);
    // The group's caption carries the count, so three parts give "相通器件(3)". The entries below hold
    // the bare name, since a click passes their text on to the view as the key to search by.
    QTreeWidgetItem *partGroup = treeItem(top, tr("相通器件") + QStringLiteral("(%1)").arg(parts.size()), PartGroup);
    for (const QString &part : std::as_const(parts))
        treeItem(partGroup, part, PartEntry);
    QTreeWidgetItem *padGroup = treeItem(top, tr("相通焊盘") + QStringLiteral("(%1)").arg(pads.size()), PadGroup);
    for (const QString &pad : std::as_const(pads))
        treeItem(padGroup, pad, PadEntry);
    top->setExpanded(true);
    partGroup->setExpanded(true);
}

void JoinPage::on_joinTreeWidget_itemClicked(QTreeWidgetItem *item, int)
{
    const QVariant kindData = item ? item->data(0, Qt::UserRole) : QVariant();
    // An unset role would turn into 0, which is NetItem; -1 keeps items without a kind apart from
    // it.
    const int kind = kindData.isValid() ? kindData.toInt() : -1;
    if (kind != PartEntry && kind != PadEntry)
        return;
    FunctionTrace trace(QStringLiteral("JoinPage::on_joinTreeWidget_itemClicked"));
    const DrawingInfo *d = drawingAt(m_drawingIndex);
    InteractiveView *view = d ? d->view : nullptr;
    if (!view)
        return;
    if (kind == PartEntry) {
        // A part is located by name in one call, while a pad has to be found first; if none is
        // found the view is left alone, but the usage is still reported.
        view->onlyLocatePart(item->text(0));
    } else if (QGraphicsItem *pad = view->findLocatedPad(item->text(0))) {
        view->onlyLocate(pad);
    }
    CKolServer::sendUsageInBackground(usageOfDrawing(*d, 25, QStringLiteral("func_statistics_net_part")));
}

void JoinPage::on_showCheckBox_clicked(bool checked)
{
    // The page neither stores the choice nor touches the drawing's flag here; it only passes the
    // request on.
    emit flylineVisibilityRequested(checked);
}

void JoinPage::setNotesPossible(bool possible)
{
    m_pushButton->setVisible(possible);
}

void JoinPage::on_pushButton_clicked()
{
    emit addFaultRemarkSignal();
}

void JoinPage::setFlylineCheckState(bool checked)
{
    // Keeps the box's signals quiet while it follows a choice made elsewhere, then restores the
    // earlier blocking state instead of simply unblocking, so a caller that had blocked them finds
    // them still blocked.
    const bool blocked = m_showCheckBox->blockSignals(true);
    m_showCheckBox->setChecked(checked);
    m_showCheckBox->blockSignals(blocked);
}
