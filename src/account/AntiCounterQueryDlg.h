#pragma once

#include "account/AccountDialog.h"

class QLabel;
class QLineEdit;

// Checks a product's anti-counterfeit code with the maker's service, which counts the queries of each code:
// only the first query proves the product genuine.
class AntiCounterQueryDlg : public AccountDialog
{
    Q_OBJECT

public:
    static constexpr int CodeLength = 18;

    explicit AntiCounterQueryDlg(QWidget *parent = nullptr);

private slots:
    void on_queryBtn_clicked();

private:
    void showResult(int count, const QString &firstQueryTime);

    QLineEdit *m_code = nullptr;
    QLabel *m_result = nullptr;
};
