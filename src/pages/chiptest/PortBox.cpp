#include "pages/chiptest/PortBox.h"

#include "instruments/link/SerialPortManager.h"
#include "pages/chiptest/ChipWords.h"
#include "pages/common/ButtonWidth.h"
#include "widgets/dialogs/MsgBox.h"

#include <QComboBox>
#include <QPushButton>

namespace {

QList<PortBox *> &boxes()
{
    static QList<PortBox *> all;
    return all;
}

} // namespace

PortBox::PortBox(QComboBox *box, QPushButton *button, QList<DeviceChoice::Rule> rules, Texts texts, QObject *parent)
    : QObject(parent), m_box(box), m_button(button), m_rules(std::move(rules)), m_texts(std::move(texts))
{
    boxes().append(this);
    // Wide enough from the start for an instrument and its port: the page keeps its width as the box fills.
    if (m_box) {
        m_box->setMinimumContentsLength(LabelLength);
        m_box->setMinimumWidth(std::max(m_box->minimumWidth(), m_box->minimumSizeHint().width()));
    }
    // Wide enough for both of its texts, so that connecting moves no button of the row.
    if (m_button)
        fitWidthToTexts(m_button, {m_texts.connect, m_texts.disconnect});
}

PortBox::~PortBox()
{
    boxes().removeOne(this);
    release();
}

PortBox *PortBox::holderOf(const QString &location, const PortBox *asking)
{
    for (PortBox *box : std::as_const(boxes())) {
        if (box != asking && box->m_state != Disconnected && box->m_openPort.systemLocation == location)
            return box;
    }
    return nullptr;
}

QString PortBox::labelOf(const SerialPortInfo &port) const
{
    DeviceChoice choice(m_rules);
    choice.refresh({port});
    return choice.choose() ? choice.label() : QString();
}

QString PortBox::takenText(const PortBox &holder)
{
    return deviceTakenText(holder.m_texts.owner);
}

void PortBox::warnNothingListed()
{
    // An instrument of this box that another page took is left out of the list: that page is named.
    for (const PortBox *box : std::as_const(boxes())) {
        if (box != this && box->m_state != Disconnected && !labelOf(box->m_openPort).isEmpty()) {
            emit warning(takenText(*box));
            return;
        }
    }
    // Or a page of another kind that holds it.
    const QString holder = DeviceChoice(m_rules).takenBy(SerialPortManager::availablePorts(false));
    if (!holder.isEmpty())
        emit warning(deviceTakenText(holder));
    else if (!m_texts.nothingListed.isEmpty())
        emit warning(m_texts.nothingListed);
}

void PortBox::createLink()
{
    if (m_manager)
        return;
    m_manager = new SerialPortManager;
    m_manager->setHolder(m_texts.owner);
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
    m_openPort = {};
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
        warnNothingListed();
        return;
    }
    m_state = Closing;
    emit closeSerialPortSignal();
}

void PortBox::refresh()
{
    // The own port is still held while it closes: it is listed again all the same.
    const QString own = m_state == Connected ? m_openPort.systemLocation : QString();
    if (m_state == Connected)
        close();
    if (!m_box)
        return;
    m_box->clear();
    for (const SerialPortInfo &port : openablePorts(SerialPortManager::availablePorts(true), own)) {
        const QString label = labelOf(port);
        if (!label.isEmpty())
            m_box->addItem(label, QVariant::fromValue(port));
    }
    if (m_box->count() > 0)
        m_box->setCurrentIndex(0);
}

void PortBox::toggle()
{
    if (!m_box || m_box->count() == 0) {
        warnNothingListed();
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
    if (const PortBox *holder = holderOf(port.systemLocation, this)) {
        emit warning(takenText(*holder));
        return;
    }
    m_state = Opening;
    m_openPort = port;
    emit openSerialPortSignal(port.serialNumber, port.portName, Baud);
}

void PortBox::send(const QByteArray &bytes)
{
    emit writeSerialPortSignal(bytes);
}

void PortBox::onLinkReport(int code, const QString &message)
{
    m_state = code == 0 ? Connected : Disconnected;
    if (m_state == Disconnected)
        m_openPort = {};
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
