#pragma once

#include "pages/chiptest/Camera.h"
#include "widgets/FunArea.h"

#include <QPointer>
#include <QWidget>

class GradBgComboBox;
class PushButton;
class QVBoxLayout;

// The microscope page of a drawing: the live picture of a USB microscope or any camera the system offers,
// still pictures and videos under the folder of the setting "FolderPath", and a look at what was saved. No
// camera is listed or opened before the user refreshes.
class FunAreaElectronMicroscopyPage : public QWidget, public FunctionPage
{
    Q_OBJECT

public:
    explicit FunAreaElectronMicroscopyPage(QWidget *parent = nullptr, CameraSystemFactory cameras = makeQtCameras);
    ~FunAreaElectronMicroscopyPage() override;

    void connectCamera();
    void disconnectCamera();
    void saveCapturedImage(int id, const QImage &image);

    bool isConnected() const { return m_session != nullptr; }
    bool isRecording() const { return m_recording; }
    bool hasCameraSystem() const { return m_cameras != nullptr; }
    QString videoPath() const { return m_videoPath; }
    // The folder under which pictures and videos go.
    static QString baseFolder();

private slots:
    void on_connectBtn_clicked();
    void on_refreshBtn_clicked();
    void on_captureBtn_clicked();
    void on_recordBtn_clicked();
    void on_openPhotoFilesBtn_clicked();
    void on_settingBtn_clicked();
    void on_deviceComboBox_currentTextChanged(const QString &text);
    void on_helpBtn_clicked();

private:
    void buildForm();
    void recordingStopped(const QString &error);

    CameraSystemFactory m_factory;
    std::unique_ptr<CameraSystem> m_cameras;
    QList<CameraDescription> m_cameraList;
    CameraSession *m_session = nullptr;
    bool m_recording = false;
    QString m_videoPath;
    GradBgComboBox *m_deviceBox = nullptr;
    PushButton *m_connectBtn = nullptr;
    QVBoxLayout *m_videoLayout = nullptr;
    QWidget *m_videoHost = nullptr;
};
