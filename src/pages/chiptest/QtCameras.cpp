#include "pages/chiptest/Camera.h"

#include <QCamera>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsVideoItem>
#include <QGraphicsView>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaRecorder>
#include <QMetaEnum>
#include <QPointer>
#include <QUrl>

namespace {

class QtCameraSession : public CameraSession
{
public:
    QtCameraSession(const QCameraDevice &device, QWidget *viewParent)
    {
        m_camera = new QCamera(device, this);
        connect(m_camera, &QCamera::errorOccurred, this,
            [this](QCamera::Error, const QString &text) { emit errorOccurred(text); });
        m_view = new QGraphicsView(viewParent);
        m_scene = new QGraphicsScene(this);
        m_item = new QGraphicsVideoItem;
        m_scene->addItem(m_item);
        m_view->setScene(m_scene);
        m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_view->setTransformationAnchor(QGraphicsView::AnchorViewCenter);
        m_view->setResizeAnchor(QGraphicsView::AnchorViewCenter);
        QPointer<QGraphicsView> view = m_view;
        connect(m_scene, &QGraphicsScene::sceneRectChanged, this, [this, view] {
            if (view)
                view->fitInView(m_item, Qt::KeepAspectRatioByExpanding);
        });
        m_view->fitInView(m_item, Qt::KeepAspectRatioByExpanding);

        m_session = new QMediaCaptureSession(this);
        m_session->setCamera(m_camera);
        m_session->setVideoOutput(m_item);
        m_capture = new QImageCapture(this);
        m_session->setImageCapture(m_capture);
        connect(
            m_capture, &QImageCapture::imageCaptured, this, [this](int, const QImage &image) { emit captured(image); });
        connect(
            m_capture, &QImageCapture::errorOccurred, this, [](int, QImageCapture::Error error, const QString &text) {
                qWarning() << "Image capture error:" << QMetaEnum::fromType<QImageCapture::Error>().valueToKey(error)
                           << text;
            });
        m_recorder = new QMediaRecorder(m_camera);
        m_session->setRecorder(m_recorder);
        connect(m_recorder, &QMediaRecorder::errorOccurred, this,
            [this](QMediaRecorder::Error, const QString &text) { m_recordError = text; });
        connect(m_recorder, &QMediaRecorder::recorderStateChanged, this, [this](QMediaRecorder::RecorderState state) {
            if (state != QMediaRecorder::StoppedState)
                return;
            if (m_releasing) {
                deleteLater();
                return;
            }
            emit recordingStopped(m_recordError);
            m_recordError.clear();
        });
        m_camera->start();
    }

    ~QtCameraSession() override { delete m_view; }

    QWidget *view() const override { return m_view; }
    void capture() override { m_capture->capture(); }

    void startRecording(const QString &path) override
    {
        m_recordError.clear();
        m_recorder->setOutputLocation(QUrl::fromLocalFile(path));
        m_recorder->setQuality(QMediaRecorder::HighQuality);
        m_recorder->record();
    }

    void stopRecording() override { m_recorder->stop(); }

    void release() override
    {
        disconnect(this, nullptr, nullptr, nullptr);
        m_session->setVideoOutput(nullptr);
        delete m_view;
        m_view = nullptr;
        m_releasing = true;
        if (m_recorder->recorderState() == QMediaRecorder::StoppedState) {
            deleteLater();
            return;
        }
        // The recorder writes the rest of its file before it reports the stopped state.
        m_recorder->stop();
    }

private:
    QCamera *m_camera;
    QGraphicsView *m_view;
    QGraphicsScene *m_scene;
    QGraphicsVideoItem *m_item;
    QMediaCaptureSession *m_session;
    QImageCapture *m_capture;
    QMediaRecorder *m_recorder;
    QString m_recordError;
    bool m_releasing = false;
};

class QtCameras : public CameraSystem
{
public:
    QList<CameraDescription> list() override
    {
        QList<CameraDescription> cameras;
        for (const QCameraDevice &device : QMediaDevices::videoInputs())
            cameras.append({device.id(), device.description()});
        return cameras;
    }

    CameraSession *open(const CameraDescription &camera, QWidget *viewParent) override
    {
        for (const QCameraDevice &device : QMediaDevices::videoInputs()) {
            if (device.id() == camera.id)
                return new QtCameraSession(device, viewParent);
        }
        return nullptr;
    }
};

} // namespace

std::unique_ptr<CameraSystem> makeQtCameras()
{
    return std::make_unique<QtCameras>();
}
