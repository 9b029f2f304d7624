#include "schematic/pages/LayoutImagePage.h"

#include "boardview/view/InteractiveView.h"
#include "core/base/Log.h"

#include <QHBoxLayout>

LayoutImagePage::LayoutImagePage(int index, QWidget *parent)
    : QWidget(parent), m_graphicsView(new InteractiveView(this)), m_index(index)
{
    setObjectName(QStringLiteral("LayoutImagePage"));
    resize(401, 405);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_graphicsView->setObjectName(QStringLiteral("graphicsView"));
    m_graphicsView->setFrameShape(QFrame::NoFrame);
    m_graphicsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_graphicsView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(m_graphicsView);
    // What the board view makes of the picture is its own concern; a picture that does not load leaves it empty.
    m_graphicsView->loadData(index, QString());
}

LayoutImagePage::~LayoutImagePage()
{
    FunctionTrace trace(QStringLiteral("LayoutImagePage::~LayoutImagePage"));
}
