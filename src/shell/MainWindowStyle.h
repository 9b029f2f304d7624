#pragma once

#include <QString>

// The main window's style sheet in the current theme; it styles the window and the pages it hosts by their
// object names.
QString mainWindowStyleSheet();
