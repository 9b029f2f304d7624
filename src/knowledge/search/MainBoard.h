#pragma once

#include <QString>

// The drawing of a phone model's main board, for the search results that open it and locate a part there.
namespace MainBoard {

// The drawing's index; -1 after telling the user that the model has no drawing ("%1:%2" with the model as the
// result row shows it).
int ofModel(const QString &model, const QString &shownModel);

} // namespace MainBoard
