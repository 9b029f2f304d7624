#include "pages/chiptest/PortBox.h"

#include "instruments/link/SerialPortManager.h"
#include "pages/chiptest/ChipWords.h"
#include "widgets/dialogs/MsgBox.h"

#include <QComboBox>
#include <QPushButton>

PortBox::PortBox(QComboBox *box, QPushButton *button, QList<DeviceChoice::Rule> rules, Texts texts, QObject *parent)
    : QObject(parent), m_box(box), m_button(button), m_rules(std::move(rules)), m_texts(std::move(texts))
{ }

PortBox::~PortBox()
{
    release();
}

void PortBox::createLink()
{
    if (m_manager)
        return;
    m_manager = new SerialPortManager;
    connect(this, &PortBox::openSerialPortSignal, m_manager, &SerialPortManager::openSerialPortSlot);
    connect(this, &PortBox::closeSerialPortSignal, m_manager, &SerialPortManager::closeSerialPortSlot);
    connect(this, &PortBox::writeSerialPortSignal, m_manager, &SerialPortManager::writeSerialPortSlot);
    connect(m_manager, &SerialPortManager::serialConnSignal, this, &PortBox::onLinkReport);
    connect(m_manager, &SerialPortManager::serialDataSignal, this, &PortBox::received);
}

void PortBox::release()
{
    if (!m_manager)
        return;
    emit closeSerialPortSignal();
    // The manager closes the port on its thread and joins it; nothing it reports afterwards reaches the page.
    disconnect(m_manager, nullptr, this, nullptr);
    delete m_manager;
    m_manager = nullptr;
    m_state = Disconnected;
}

SerialPortInfo PortBox::chosenPort() const
{
    if (!m_box || m_box->currentIndex() < 0)
        return {};
    return m_box->currentData().value<SerialPortInfo>();
}

void PortBox::close()
{
    if (m_box && m_box->count() == 0) {
        if (!m_texts.nothingListed.isEmpty())
            emit warning(m_texts.nothingListed);
        return;
    }
    m_state = Closing;
    emit closeSerialPortSignal();
}

void PortBox::refresh()
{
    if (m_state == Connected)
        close();
    if (!m_box)
        return;
    m_box->clear();
    for (const SerialPortInfo &port : SerialPortManager::availablePorts(true)) {
        DeviceChoice choice(m_rules);
        choice.refresh({port});
        if (choice.choose())
            m_box->addItem(choice.label(), QVariant::fromValue(port));
    }
    if (m_box->count() > 0)
        m_box->setCurrentIndex(0);
}

void PortBox::toggle()
{
    if (!m_box || m_box->count() == 0) {
        if (!m_texts.nothingListed.isEmpty())
            emit warning(m_texts.nothingListed);
        return;
    }
    if (m_state == Connected) {
        close();
        return;
    }
    if (m_state != Disconnected)
        return;
    const SerialPortInfo port = chosenPort();
    if (port.isNull())
        return;
    m_state = Opening;
    emit openSerialPortSignal(port.serialNumber, port.portName, Baud);
}

void PortBox::send(const QByteArray &bytes)
{
    emit writeSerialPortSignal(bytes);
}

void PortBox::onLinkReport(int code, const QString &message)
{
    m_state = code == 0 ? Connected : Disconnected;
    if (m_button)
        m_button->setText(code == 0 ? m_texts.disconnect : m_texts.connect);
    if (code == 0)
        send(ChipWords::Identity);
    emit linkChanged(code, message);
}

bool PortBox::connectedOrWarn()
{
    if (isConnected())
        return true;
    MsgBox::warning(tr("请先连接设备"));
    return false;
}
