#pragma once

#include "core/ColorScheme.h"

// The colour and font tables that start-up fills, for tests that paint.
inline void fillBoardTables()
{
    if (g_boardFonts.isEmpty())
        CKolFunction::buildBoardFonts();
    CKolFunction::SetAllLayersColor();
    if (g_viaDiameter == 0)
        g_viaDiameter = 20;
}
