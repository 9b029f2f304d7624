#pragma once

#include "pages/common/ButtonWidth.h"

#include <QStringList>

class QComboBox;
class QPushButton;

// The look of the measurement pages' tables in the current theme: on the function area's own background, with
// the theme's text colour, so that a status written in that colour reads on it.
QString measureTableStyle();

// A combo box of a narrow page row: it may be squeezed below its texts, but its list opens wide enough to read
// every item whole. Called again whenever the items change.
void widenListToItems(QComboBox *combo);
