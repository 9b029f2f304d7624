#pragma once

#include <QByteArray>
#include <QString>

// A vehicle's wiring diagram: one page per harness with its connectors, their pins, the wires between them in
// their colours with cross-section and signal, the fuses and the ground points; bookmarks name the harnesses.
QByteArray drawWiringDiagram(const QString &title);
