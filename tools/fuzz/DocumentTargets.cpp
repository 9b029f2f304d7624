/*
 * Fuzzes the parsers of board files, 3D models and saved drawing marks directly from memory,
 * without writing a file. A parsed board goes on through the pad geometry and the mirroring of
 * each side layout, and restored marks are painted, undone and redone, so that damaged values also
 * reach the code that uses them. The marks target keeps one surface with its editor for the whole
 * process, shared by the runs and the seed maker, and therefore resets the editor before each use.
 * Board and model seeds are inflated sample files, while the marks seed is drawn by simulated
 * drags.
 */
#include "FuzzTarget.h"

#include "boardview/format/BoardFile.h"
#include "boardview/format/BoardMirror.h"
#include "datafiles/Inflation.h"
#include "duru/Serializer.h"
#include "duru/marks/MarkEditor.h"
#include "duru/marks/MarkState.h"
#include "duru/marks/MarkToolbar.h"
#include "duru/marks/StylePanel.h"
#include "schematic/model3d/Model.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>

// The board file, the wiring-harness models and Duru's saved state, each given its uncompressed contents.
namespace {

// A board that reads is taken as the board view takes it: every pad's rectangle, the pad records of the angled
// pads, and the mirrored copies of each side layout.
void parseBoard(QByteArrayView input)
{
    BoardFileData data;
    if (BoardFormat::parse(input, data) != BoardFileError::None)
        return;
    const QRectF board(data.boardRect);
    // The centre, left and right of the board, in that order: a board from x = 0 to 200 gives 100,
    // 0 and 200.
    const OpenSplit split {board.center().x(), board.left(), board.right()};
    for (const SideLayout layout : {SideLayout::AB, SideLayout::UpDown, SideLayout::Open}) {
        const BoardMirror mirror(layout, board, split);
        for (const QList<PadRecord> *pads : {&data.rectPads, &data.roundPads, &data.gndRectPads, &data.gndRoundPads,
                 &data.ncRectPads, &data.ncRoundPads, &data.ringSlots}) {
            // Copied on purpose: apply changes the pad, and the next layout must start from the
            // parsed position, not from one already mirrored. The rectangle is taken before and
            // after, as mirroring may bring the values into another range.
            for (PadRecord pad : *pads) {
                pad.rect();
                mirror.apply(pad);
                pad.rect();
            }
        }
        for (const QList<OvalPad> *pads : {&data.ovalPads1, &data.ovalPads2, &data.ovalPads3}) {
            for (OvalPad pad : *pads) {
                pad.pad.rect();
                mirror.apply(pad.pad);
            }
        }
        for (HolePad pad : data.holePads) {
            pad.pad.rect();
            mirror.apply(pad.pad);
        }
        // These are only converted to pad records and not mirrored, so a const reference is
        // enough.
        for (const AngledPad &pad : data.angledPads)
            pad.padRecord().rect();
        for (AngledOvalRecord record : data.angledOvals) {
            record.padRecord().rect();
            mirror.apply(record);
            record.corners();
        }
    }
}

QList<QByteArray> boardSeeds()
{
    QList<QByteArray> seeds;
    for (const QByteArray &file : sampleFiles(QStringLiteral("IDS_IPHONE_12_motherboard_PCB.jmff")))
        seeds.append(CKolFileRW::uncompressRobust(file, QString(), Inflated::Board));
    return seeds;
}

void readModel(QByteArrayView input)
{
    QList<ModelObject> objects;
    readModelData(input, objects);
}

QList<QByteArray> modelSeeds()
{
    QList<QByteArray> seeds;
    for (const QByteArray &file : sampleFiles(QStringLiteral("*.jm3d")))
        seeds.append(qUncompress(file));
    return seeds;
}

// The panel of a surface, without the colour dialog.
class Panel : public StylePanel
{
public:
    using StylePanel::StylePanel;

protected:
    // Answers at once with the colour it was given; a modal dialog would wait for a user who is
    // not there.
    QColor pickColor(const QColor &current) override { return current; }
};

// A surface with its editor, toolbar and panel, as a pinned image has them; made once.
struct MarkSurface
{
    // The editor gets a pointer to the surface, so surface must stay declared before editor:
    // members are built in that order and destroyed in the reverse one.
    MarkSurface() : surface(std::make_unique<QWidget>()), editor(surface.get(), {}, QString())
    {
        surface->resize(400, 300);
        editor.setControls(new MarkToolbar(surface.get()), new Panel(surface.get()));
    }

    // Plays one mouse drag by setting the editor's points and calling its steps, with no events
    // sent. The tool has to be set before the press, and the end point before the move.
    void drag(int tool, QPoint from, QPoint to)
    {
        editor.setSelectedIndex(-1);
        editor.setTool(tool);
        editor.pressPoint = editor.lastMovePoint = editor.currentPoint = from;
        editor.pressStep(true);
        editor.currentPoint = to;
        // shapeMoveStep runs only when moveStep reports that it has not dealt with the move.
        if (!editor.moveStep())
            editor.shapeMoveStep();
        editor.releaseStep();
        editor.currentShapePainted = false;
    }

    std::unique_ptr<QWidget> surface;
    MarkEditor editor;
};

MarkSurface &markSurface()
{
    // Built on the first call and not at static initialisation, because a QWidget needs the
    // QApplication, which is made later.
    static MarkSurface surface;
    return surface;
}

// What a saved surface holds is read back, painted, and undone and redone to the end, as a user may.
void restoreMarks(QByteArrayView input)
{
    MarkEditor &editor = markSurface().editor;
    // Clears what the previous input left in the shared editor; without it a failure could depend
    // on earlier inputs and not repeat alone.
    editor.reset();
    const QVariantMap map = variantFromBytes(input.toByteArray()).toMap();
    readMarks(map, &editor.drawRecords, &editor.undoList, &editor.redoList);
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    editor.paintRecords(&painter);
    // Each undo and redo must shorten its list, or these loops would not end. Undoing comes first,
    // so that the redo loop starts from the fully undone state.
    while (!editor.undoList.isEmpty())
        editor.undo();
    while (!editor.redoList.isEmpty())
        editor.redo();
    editor.paintRecords(&painter);
}

QList<QByteArray> marksSeeds()
{
    MarkSurface &surface = markSurface();
    MarkEditor &editor = surface.editor;
    editor.reset();
    surface.drag(MarkTool::Rectangle, {10, 10}, {60, 40});
    surface.drag(MarkTool::Arrow, {20, 80}, {120, 30});
    surface.drag(MarkTool::FreeLine, {5, 5}, {30, 70});
    surface.drag(MarkTool::Ellipse, {100, 100}, {150, 140});
    // Undoing after four drags makes the saved state one with an undone step, not just finished
    // marks.
    editor.undo();
    QVariantMap map;
    map.insert(QStringLiteral("labelX"), 10);
    map.insert(QStringLiteral("zoomValue"), 1.5);
    writeMarks(&map, editor.drawRecords, editor.undoList, editor.redoList);
    // Leaves the shared editor empty again; the map already holds what is to be saved.
    editor.reset();
    return {variantToBytes(map)};
}

} // namespace

// Registration only stores the functions, so no widget or sample file is touched before the
// environment is ready.
KLV_FUZZ_TARGET("board-file", parseBoard, boardSeeds);
KLV_FUZZ_TARGET("model-3d", readModel, modelSeeds);
KLV_FUZZ_TARGET("duru-state", restoreMarks, marksSeeds);
