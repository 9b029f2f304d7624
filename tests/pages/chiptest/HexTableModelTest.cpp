/*
 * Checks that a model given no bytes already reports 65536 rows.
 */
#include "pages/chiptest/HexTableModel.h"

#include <gtest/gtest.h>

TEST(HexTableModel, Placeholder)
{
    HexTableModel model;
    EXPECT_EQ(model.rowCount(), 65536);
}
