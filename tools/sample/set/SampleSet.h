#pragma once

#include "sample/set/SampleContent.h"

#include <QString>
#include <QStringList>

// One consistent set of drawing data for a data folder: catalogues with brands and models, each model's board,
// schematic, locating data, signal chain, reference values and photo, layout drawings and picture boards, the
// shared packages (bus data, fault tickets and codes, part tables, tester data, motherboard codes), both version
// indexes, update notes and schedules; for the vehicle edition a wiring-harness model and manuals as well.
struct SampleOptions
{
    QString applicationFolder; // the data goes into its "kolf" folder
    bool phone = true;
    bool vehicle = true;
    int boardParts = SampleContent::DefaultFirstBoardParts; // the size of the first board; the others are smaller
    QString userId = QStringLiteral("13800000000sample@example.com"); // stamped into the packages that need one
};

// The names of the files written, or an empty list with the reason in error.
QStringList writeSampleSet(const SampleOptions &options, QString *error);
