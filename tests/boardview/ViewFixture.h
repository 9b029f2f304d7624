#pragma once

#include "BoardBytes.h"
#include "BoardTestSetup.h"
#include "support/TestEnvironment.h"

#include "boardview/view/InteractiveView.h"
#include "core/Preferences.h"
#include "datafiles/DrawingInfo.h"

#include <QDir>
#include <QFile>

#include <memory>

// A drawing of the catalogue whose board file lies in the data folder, and a view that shows it.
struct ViewFixture
{
    static QString dataFolder()
    {
        const QString folder = TestEnvironment::applicationFolder() + QStringLiteral("/kolf");
        QDir().mkpath(folder);
        return folder;
    }

    static void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(dataFolder() + u'/' + name);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    // A drawing entry named after the file, appended to the catalogue.
    static int addDrawing(const QString &fileName, const QString &model = QStringLiteral("MODEL-1"))
    {
        DrawingInfo entry;
        entry.nameKey = QStringLiteral("BOARD-") + fileName;
        entry.parentNameKey = model;
        entry.boardFileName = fileName;
        entry.index = int(CKolFunction::nodeInfos.size());
        CKolFunction::nodeInfos.push_back(entry);
        return entry.index;
    }

    explicit ViewFixture(const BoardFileData &board, const QString &fileName = QStringLiteral("board.bin"))
    {
        fillBoardTables();
        g_closeGPU = true;
        writeFile(fileName, qCompress(writeBoardFile(board)));
        index = addDrawing(fileName);
        view = std::make_unique<InteractiveView>();
        view->resize(800, 600);
        loaded = view->loadData(index, {});
        view->show();
    }

    DrawingInfo &drawing() const { return CKolFunction::nodeInfos[size_t(index)]; }

    int index = -1;
    bool loaded = false;
    std::unique_ptr<InteractiveView> view;
};

// A board of two parts on four nets: U1 with pads 1 (VBAT), 2 (VBAT), 3 (SDA), R7 with pad 1 (GND),
// and a connector J1 of 24 pins; the board is 10000 x 8000.
BoardFileData sampleBoard();
