#include "support/DisplayTest.h"

TEST_F(DisplayTest, Placeholder)
{ }
