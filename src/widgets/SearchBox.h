#pragma once

#include <QWidget>

class QLineEdit;

// The catalogue search field of the main window: a borderless line edit inside a painted bracket frame.
class SearchBox : public QWidget
{
    Q_OBJECT

public:
    explicit SearchBox(QWidget *parent = nullptr);

    // Type 0 builds the line edit; other numbers build nothing.
    void setType(int type);
    int type() const { return m_type; }
    QLineEdit *lineEdit() const { return m_lineEdit; }
    void clear();

signals:
    void textChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_type = -1;
    QLineEdit *m_lineEdit = nullptr;
};
