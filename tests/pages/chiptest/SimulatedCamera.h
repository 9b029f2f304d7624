/*
 * Stands in for real cameras: a system lists the entries of a SimulatedCameras value and opens
 * sessions that report back to it. That value is shared by reference, so a test sets up cameras
 * and errors in it and reads the counters from it, and it has to outlive the sessions. Signals
 * come from timers after the call has returned, so callers need a running event loop.
 */
#pragma once

#include "pages/chiptest/Camera.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

// Cameras behind the page's camera interface that show a drawn picture, take it as a still and "record" by
// writing a file when the recording stops. A test can make one fail.
struct SimulatedCameras
{
    struct Camera
    {
        QByteArray id;
        QString description;
    };
    QList<Camera> cameras;
    QString recordError; // the recorder's reason when it stops; empty for a whole file
    int made = 0; // camera systems made
    int sessions = 0; // sessions open
    // Turns null by itself when the session is deleted.
    QPointer<CameraSession> last;
    QByteArray openedId;
};

class SimulatedSession : public CameraSession
{
public:
    SimulatedSession(SimulatedCameras &world, const QString &description, QWidget *parent) : m_world(world)
    {
        m_frame = QImage(320, 240, QImage::Format_RGB32);
        m_frame.fill(QColor(20, 60, 40));
        QPainter painter(&m_frame);
        painter.setPen(Qt::white);
        painter.drawText(m_frame.rect(), Qt::AlignCenter, description);
        // Painting has to end before the image is copied into the view's pixmap.
        painter.end();
        m_view = new QLabel(parent);
        m_view->setObjectName(QStringLiteral("simulatedVideo"));
        m_view->setPixmap(QPixmap::fromImage(m_frame));
        m_view->setAlignment(Qt::AlignCenter);
        ++m_world.sessions;
        m_world.last = this;
    }
    ~SimulatedSession() override
    {
        delete m_view;
        --m_world.sessions;
    }

    QWidget *view() const override { return m_view; }
    void capture() override
    {
        // Emitted after capture() has returned; with the session as context, the call is dropped
        // if the session is deleted first.
        QTimer::singleShot(0, this, [this] { emit captured(m_frame); });
    }
    // Nothing is written yet: the file appears when the recording stops or the session is
    // released.
    void startRecording(const QString &path) override { m_path = path; }
    void stopRecording() override
    {
        QTimer::singleShot(10, this, [this] {
            // The file comes before the signal, so whoever hears of the stop finds it complete.
            finishFile();
            emit recordingStopped(m_world.recordError);
        });
    }
    void release() override
    {
        // Cuts the listeners off first, so that nothing this session still emits reaches a page
        // that has let it go. The timers below are not affected, as they are not signals of this
        // object.
        disconnect(this, nullptr, nullptr, nullptr);
        delete m_view;
        // The destructor deletes the view too; null makes that second delete do nothing.
        m_view = nullptr;
        // A recording under way still gets its whole file.
        QTimer::singleShot(10, this, [this] {
            finishFile();
            deleteLater();
        });
    }
    void fail() { emit errorOccurred(QStringLiteral("taken by another program")); }

private:
    void finishFile()
    {
        // An empty path means no recording, or one already finished: if stopRecording() is
        // followed by release(), both timers come here and the second finds nothing to do.
        if (m_path.isEmpty() || !m_world.recordError.isEmpty())
            return;
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.write("ftypmp42 simulated video");
        m_path.clear();
    }

    SimulatedCameras &m_world;
    QImage m_frame;
    QLabel *m_view;
    QString m_path;
};

class SimulatedCameraSystem : public CameraSystem
{
public:
    explicit SimulatedCameraSystem(SimulatedCameras &world) : m_world(world) { ++m_world.made; }
    QList<CameraDescription> list() override
    {
        QList<CameraDescription> out;
        for (const auto &camera : std::as_const(m_world.cameras))
            out.append({camera.id, camera.description});
        return out;
    }
    CameraSession *open(const CameraDescription &camera, QWidget *viewParent) override
    {
        m_world.openedId = camera.id;
        // The id is drawn after the name, "USB Microscope cam0", so pictures of cameras with one
        // name differ.
        return new SimulatedSession(m_world, camera.description + u' ' + QString::fromLatin1(camera.id), viewParent);
    }

private:
    SimulatedCameras &m_world;
};

inline CameraSystemFactory simulated(SimulatedCameras &world)
{
    // The reference is kept in the factory, so the world must be declared before the page that
    // uses it.
    return [&world] { return std::make_unique<SimulatedCameraSystem>(world); };
}
