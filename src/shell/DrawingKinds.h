#pragma once

#include <QString>

// How the main window tells the drawings of the catalogue apart, by their name keys.
namespace DrawingKinds {

// Layout drawings, diagrams, cases and shared material open as documents, not as boards.
bool isDocument(const QString &nameKey);

// A repair case: listed under "案例" by the catalogue search.
bool isRepairCase(const QString &nameKey);

// False when the name key holds one of the deployment's exclusive markers and the account is not listed
// with it.
bool mayOpenExclusive(const QString &nameKey, const QString &account);

} // namespace DrawingKinds
