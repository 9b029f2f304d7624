#pragma once

#include <QWidget>

class InteractiveView;

// A picture board: a drawing that is a photo with locating data, shown in a board view of its own in place of
// the board page.
class LayoutImagePage : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutImagePage(int index, QWidget *parent = nullptr);
    ~LayoutImagePage() override;

    InteractiveView *boardView() const { return m_graphicsView; }
    int drawingIndex() const { return m_index; }

private:
    InteractiveView *m_graphicsView;
    int m_index;
};
