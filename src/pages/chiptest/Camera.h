#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// The microscope page's view of the cameras: list them, open one, and through the open one show the live
// picture, take still pictures and record videos. The page holds no multimedia object of its own; the
// system's cameras are behind QtCameras, and tests put a simulated camera behind the same interface.

struct CameraDescription
{
    QByteArray id;
    QString description;
};

// One open camera. Its view shows the live picture while it is open.
class CameraSession : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QWidget *view() const = 0;
    // A still picture: captured() follows, or a line on the warning output when the camera cannot take one.
    virtual void capture() = 0;
    // Records into the file until stopRecording(); recordingStopped() follows once the file is finished.
    virtual void startRecording(const QString &path) = 0;
    virtual void stopRecording() = 0;
    // Closes the camera and deletes its view at once; a recording under way is stopped and finishes its file
    // before the session deletes itself. Nothing is reported after this.
    virtual void release() = 0;

signals:
    void captured(const QImage &image);
    // The recording ended: error is empty when its file is whole, else the recorder's reason.
    void recordingStopped(const QString &error);
    // The camera failed or was taken by another program.
    void errorOccurred(const QString &text);
};

class CameraSystem
{
public:
    virtual ~CameraSystem() = default;
    virtual QList<CameraDescription> list() = 0;
    // The session's view gets the parent; null when the camera cannot be opened.
    virtual CameraSession *open(const CameraDescription &camera, QWidget *viewParent) = 0;
};

// The cameras that the system offers as video inputs, through Qt Multimedia.
std::unique_ptr<CameraSystem> makeQtCameras();

using CameraSystemFactory = std::function<std::unique_ptr<CameraSystem>()>;
