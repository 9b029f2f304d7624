#pragma once

#include "support/Eventually.h"
#include "support/TestEnvironment.h"

#include "boardview/view/InteractiveView.h"
#include "core/ColorScheme.h"
#include "core/Preferences.h"
#include "core/base/Deployment.h"
#include "datafiles/DrawingInfo.h"
#include "sample/set/BoardGenerator.h"

#include <QDir>
#include <QFile>

#include <memory>

// A small sample board as a drawing of the catalogue, with the services at closed loopback ports so that the
// view's usage records go nowhere.
inline int addSampleDrawing(const QString &code)
{
    QFile ini(Deployment::filePath());
    if (ini.open(QIODevice::WriteOnly)) {
        ini.write("[hosts]\naccounts=https://127.0.0.1:9\nbusiness=https://127.0.0.1:9\n");
        ini.close();
        Deployment::reload();
    }
    if (g_boardFonts.isEmpty())
        CKolFunction::buildBoardFonts();
    CKolFunction::SetAllLayersColor();
    g_closeGPU = true;
    const QString folder = TestEnvironment::applicationFolder() + QStringLiteral("/kolf");
    QDir().mkpath(folder);
    SampleBoard::Size size;
    size.parts = 40;
    const QString file = code + QStringLiteral(".bin");
    EXPECT_TRUE(BoardFile::write(folder + u'/' + file, SampleBoard::generate(size, code).file));
    DrawingInfo entry;
    entry.code = code;
    entry.nameKey = code;
    entry.boardFileName = file;
    entry.index = int(CKolFunction::nodeInfos.size());
    CKolFunction::nodeInfos.push_back(entry);
    return entry.index;
}

// A view of the drawing, fitted, as the board view of the current tab.
inline std::unique_ptr<InteractiveView> openBoard(int index)
{
    auto view = std::make_unique<InteractiveView>();
    view->resize(800, 600);
    EXPECT_TRUE(view->loadData(index, {}));
    view->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->lastScale() > 0; }, KLV_EVENTUALLY_TIMEOUT));
    g_currentBoardView = view.get();
    return view;
}

// The angle the view turns the board by, 0 to 270.
inline int viewAngle(const InteractiveView &view)
{
    const QTransform turn = view.transform();
    const long degrees = std::lround(qRadiansToDegrees(std::atan2(turn.m12(), turn.m11())));
    return int((degrees + 360) % 360);
}
