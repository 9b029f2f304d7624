#pragma once

#include <QString>

// The look of the measurement pages' tables in the current theme: on the function area's own background, with
// the theme's text colour, so that a status written in that colour reads on it.
QString measureTableStyle();
