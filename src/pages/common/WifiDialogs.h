#pragma once

#include "core/WifiList.h"
#include "widgets/dialogs/FramelessDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The networks an instrument's radio module sees, each with its signal bars and a "加入网络" button; the
// chosen network, with the password the user gave, goes out by signal_WifiNamePsw.
class WIFIConnectDialog : public FramelessDialog
{
    Q_OBJECT

public:
    explicit WIFIConnectDialog(QWidget *parent = nullptr);

    void setWifiList(const QList<WIFI_INFO> &networks);
    QTableWidget *table() const { return m_table; }
    // Asks the password of the network shown in that row; what the dialog then emits is the network of
    // the name asked for, whatever the list has become meanwhile.
    void askPassword(int row);
    // The password step's end, for the network of that name.
    void completePassword(const QString &name, const QString &password);

    static QString levelIcon(int level);

signals:
    void signal_WifiNamePsw(const WIFI_INFO &network);

private slots:
    void on_okBtn_clicked() { accept(); }
    void on_canceBtn_clicked() { reject(); }

private:
    QTableWidget *m_table;
    QList<WIFI_INFO> m_networks;
};

// Asks one network's password.
class WIFIPasswordDialog : public FramelessDialog
{
    Q_OBJECT

public:
    explicit WIFIPasswordDialog(QWidget *parent = nullptr);

    void setName(const QString &name);
    QString name() const { return m_name; }
    QLineEdit *passwordEdit() const { return m_password; }

signals:
    void signal_passWord(const QString &password);

private slots:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked() { reject(); }

private:
    QString m_name;
    QLabel *m_label;
    QLineEdit *m_password;
};

// Turns while an instrument joins a network. Closing it in any way (its close button, Escape) cancels the
// join; the owner ends it with accept() when the join has ended.
class WiFiWaitDialog : public FramelessDialog
{
    Q_OBJECT

public:
    explicit WiFiWaitDialog(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    void reject() override;

signals:
    void cancelled();

private:
    QLabel *m_label;
};
