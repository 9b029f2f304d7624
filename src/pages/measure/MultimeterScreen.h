#pragma once

#include "pages/common/BraceObjects.h"
#include "pages/measure/ProjectionScreen.h"

#include <QPointer>
#include <QWidget>

class CKolSerialPort;

// The meter's readings on the projection screen without a drawing: the top bar makes one, and it owns the
// serial link to the PELLAN (phone edition) or NUVELL (vehicle edition) meter and the screen. It is never
// shown itself.
class MultimeterScreen : public QWidget
{
    Q_OBJECT

public:
    explicit MultimeterScreen(QWidget *parent = nullptr);

    void connectDev();
    void requestResisMode();
    void showProjectionScreen();
    void disconnectDev();

    QString label() const { return m_label; }
    bool connected() const { return m_connected; }
    bool voltageMode() const { return m_voltageMode; }
    ProjectionScreen *projectionScreen() const { return m_screen; }

signals:
    // The screen's close button was pressed.
    void signal_closebtn();
    // The meter does not fit the edition.
    void signal_notConnected();

private:
    void onSerialConnect(int code, const QString &text);
    void onSerialData(const QByteArray &data);
    void parseValueObject(const QByteArray &object);
    void send(const QString &text);

    CKolSerialPort *m_link = nullptr;
    QString m_label;
    QPointer<ProjectionScreen> m_screen;
    BraceObjects m_objects;
    bool m_connected = false;
    bool m_voltageMode = false;
};
