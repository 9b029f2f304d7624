/*
 * Builds a fixed page of two stacked widgets: a bar with a row of themed buttons, made from a
 * table of object names and captions, and a plain widget that fills what is left below. Everything
 * happens in the constructor, and since each widget gets a parent, Qt deletes them all with the
 * page.
 */
#include "boardview/pages/FunArealDeviceMirroringPage.h"

#include "core/base/Log.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

FunArealDeviceMirroringPage::FunArealDeviceMirroringPage(QWidget *parent) : QWidget(parent)
{
    FunctionTrace trace(QStringLiteral("FunArealDeviceMirroringPage::FunArealDeviceMirroringPage"));
    setObjectName(QStringLiteral("FunArealDeviceMirroringPage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(533, 679);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("topWidget"));
    auto *row = new QHBoxLayout(top);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    const struct
    {
        const char *name;
        // Marked here for translation only; tr() looks the caption up in the loop, in the context
        // of this class, so the context named in the macro has to stay the class name.
        const char *text;
    } buttons[] = {{"leftRotateBtn", QT_TRANSLATE_NOOP("FunArealDeviceMirroringPage", "向左旋转")},
        {"rightRotateBtn", QT_TRANSLATE_NOOP("FunArealDeviceMirroringPage", "向右选择")},
        {"PadNumberBtn", QT_TRANSLATE_NOOP("FunArealDeviceMirroringPage", "焊盘位号")},
        {"resistanceBtn", QT_TRANSLATE_NOOP("FunArealDeviceMirroringPage", "阻值")},
        {"voltageBtn", QT_TRANSLATE_NOOP("FunArealDeviceMirroringPage", "电压")},
        {"gridBtn", QT_TRANSLATE_NOOP("FunArealDeviceMirroringPage", "网格")}};
    for (const auto &b : buttons) {
        auto *button = new PushButton(top);
        button->setObjectName(QLatin1String(b.name));
        button->setText(tr(b.text));
        button->setType(PushButton::Themed);
        row->addWidget(button);
    }
    // The selector goes by object name, so the line is drawn under the bar alone and not round its
    // buttons; renaming topWidget would lose it. The colour is read once, as the page is built.
    top->setStyleSheet(QStringLiteral(
        "QWidget#topWidget{border-bottom: 1px solid %1;border-top: none;border-left: none;border-right: none;}")
                           .arg(accentInk()));
    layout->addWidget(top);
    auto *rest = new QWidget(this);
    rest->setObjectName(QStringLiteral("widget_2"));
    // With the only stretch factor in the layout, this widget takes the spare height and the bar
    // stays at the top.
    layout->addWidget(rest, 1);
}

FunArealDeviceMirroringPage::~FunArealDeviceMirroringPage()
{
    FunctionTrace trace(QStringLiteral("FunArealDeviceMirroringPage::~FunArealDeviceMirroringPage"));
}
