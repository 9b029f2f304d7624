#pragma once

#include <QString>

class QWidget;

// Asks before something that cannot be undone. No has the focus, so that Return changes nothing, and the box
// stays above the pins, which would otherwise cover it.
bool confirmIrreversible(QWidget *parent, const QString &title, const QString &text);
