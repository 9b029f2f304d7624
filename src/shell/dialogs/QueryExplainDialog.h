#pragma once

#include "widgets/dialogs/FramelessDialog.h"

class QLabel;

// The help behind the catalogue's query button: a picture that shows how to find a phone model, or in the
// vehicle edition a board number. The picture is a data file, fetched into the data folder the first time it
// is needed. The dialog deletes itself when closed.
class QueryExplainDialog : public FramelessDialog
{
    Q_OBJECT

public:
    explicit QueryExplainDialog(QWidget *parent = nullptr);

    // The data file of the help picture for the running edition and interface language.
    static QString pictureName();
    QLabel *pictureLabel() const { return m_picture; }

private:
    QLabel *m_picture;
};
