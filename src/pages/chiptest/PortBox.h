#pragma once

#include "pages/common/DeviceChoice.h"

#include <QObject>
#include <QPointer>

class QComboBox;
class QPushButton;
class SerialPortManager;

// The instrument box of a test page: its list of ports, its connect button and the serial link behind them.
// The list is filled only on refresh, from the ports whose serial number holds a word of the rules (the first
// rule that matches names the entry) and that no other link of the program holds. A port that another box
// took since is refused with the name of that box's page, and so is a connect on a list that is empty because
// another box holds its instrument. Each entry keeps the port's name and serial number, so that
// what is opened is the port the entry shows, whatever another page's refresh has done to the shared port list since.
//
// States: Disconnected, Opening (connect asked), Connected (the link said so), Closing (close asked). Any
// report of the link but "connected" leaves the box disconnected; a port that the link reopens by itself
// reports "connected" again. On every connection the box sends the identity word.
class PortBox : public QObject
{
    Q_OBJECT

public:
    enum State : int { Disconnected = 0, Connected = 1, Closing = 2, Opening = 3 };
    static constexpr int Baud = 115200;
    // The characters an entry takes, as "WESTRA(ttyUSB10)" does, that the box has room for when empty.
    static constexpr int LabelLength = 18;

    struct Texts
    {
        QString connect; // the button's text while disconnected
        QString disconnect;
        // Shown when the user acts on an empty list; nothing is shown when it is empty.
        QString nothingListed;
        // The page that holds the port, as another box names it when the user asks it for the same port.
        QString owner;
    };

    PortBox(QComboBox *box, QPushButton *button, QList<DeviceChoice::Rule> rules, Texts texts, QObject *parent);
    ~PortBox() override;

    // Makes the serial link and its thread, once.
    void createLink();
    bool hasLink() const { return m_manager != nullptr; }
    SerialPortManager *link() const { return m_manager; }

    // Closes a connection first (an empty list instead only warns), then lists the ports again.
    void refresh();
    // Connects the chosen port, or disconnects.
    void toggle();
    void send(const QByteArray &bytes);
    // Closes the port and ends the link's thread.
    void release();

    int state() const { return m_state; }
    bool isConnected() const { return m_state == Connected; }
    // Warns "请先连接设备" when no instrument is connected.
    bool connectedOrWarn();
    SerialPortInfo chosenPort() const;

signals:
    // What the link reports: code 0 connected, 1 failed or reconnecting, 2 closed, 3 occupied.
    void linkChanged(int code, const QString &message);
    void received(const QByteArray &bytes);
    void warning(const QString &text);

    // Towards the link.
    void openSerialPortSignal(const QString &deviceName, const QString &portName, int baud);
    void closeSerialPortSignal();
    void writeSerialPortSignal(const QByteArray &data);

private:
    void close();
    void onLinkReport(int code, const QString &message);

    // The box of this program that has the port open or opening, if any.
    static PortBox *holderOf(const QString &location, const PortBox *asking);
    // The entry that the first rule naming the port gives it; empty when no rule names it.
    QString labelOf(const SerialPortInfo &port) const;
    static QString takenText(const PortBox &holder);
    // Acting on an empty list: names the page that holds an instrument of this box, else says that none is there.
    void warnNothingListed();

    QPointer<QComboBox> m_box;
    QPointer<QPushButton> m_button;
    QList<DeviceChoice::Rule> m_rules;
    Texts m_texts;
    SerialPortManager *m_manager = nullptr;
    int m_state = Disconnected;
    SerialPortInfo m_openPort; // the port opened or being opened
};
