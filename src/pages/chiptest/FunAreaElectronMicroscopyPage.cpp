#include "pages/chiptest/FunAreaElectronMicroscopyPage.h"

#include "core/Preferences.h"
#include "core/base/Log.h"
#include "pages/chiptest/FormParts.h"
#include "pages/common/ButtonWidth.h"
#include "pages/common/WholeTexts.h"
#include "widgets/ComboBoxes.h"
#include "widgets/Theme.h"
#include "widgets/buttons/PushButton.h"
#include "widgets/dialogs/MicroscopySettingDialog.h"
#include "widgets/dialogs/MsgBox.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
}

// "Capture_<time>.png", or with "_1", "_2" ... when a file of that name is there already.
QString freeName(const QString &folder, const QString &base, const QString &suffix)
{
    QString path = QStringLiteral("%1/%2%3").arg(folder, base, suffix);
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1/%2_%3%4").arg(folder, base).arg(n).arg(suffix);
    return path;
}

} // namespace

FunAreaElectronMicroscopyPage::FunAreaElectronMicroscopyPage(QWidget *parent, CameraSystemFactory cameras)
    : QWidget(parent), m_factory(std::move(cameras))
{
    FunctionTrace trace(QStringLiteral("FunAreaElectronMicroscopyPage::FunAreaElectronMicroscopyPage"));
    buildForm();
    QMetaObject::connectSlotsByName(this);
    WholeTexts::keepWholeIn(this);
}

FunAreaElectronMicroscopyPage::~FunAreaElectronMicroscopyPage()
{
    disconnectCamera();
}

QString FunAreaElectronMicroscopyPage::baseFolder()
{
    return CKolFunction::chosenFolderPath() + QStringLiteral("/Microscopy");
}

void FunAreaElectronMicroscopyPage::buildForm()
{
    setObjectName(QStringLiteral("electronMicroscopyPage"));
    setWindowTitle(QStringLiteral("Form"));
    resize(622, 686);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("topWidget"));
    top->setStyleSheet(QStringLiteral("QWidget#topWidget{border-bottom: 1px solid #0096FB;border-top: none;"
                                      "border-left: none;border-right: none;}"));
    auto *topRow = new QHBoxLayout(top);
    topRow->setSpacing(6);
    topRow->setContentsMargins(6, 6, 6, 6);
    auto *buttons = new QWidget(top);
    buttons->setObjectName(QStringLiteral("buttonWidget"));
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel *label = FormParts::label(buttons, "detectDeviceLabel", tr("检测设备"));
    label->setStyleSheet(QStringLiteral("QLabel{color: %1;}").arg(g_darkTheme ? "white" : "black"));
    FormParts::justifyInChinese(label);
    m_deviceBox = new GradBgComboBox(buttons);
    m_deviceBox->setObjectName(QStringLiteral("deviceComboBox"));
    m_deviceBox->setMinimumWidth(90);
    PushButton *refresh = FormParts::button(buttons, "refreshBtn", tr("刷新"));
    m_connectBtn = FormParts::button(buttons, "connectBtn", tr("连接"));
    refresh->setMinimumWidth(75);
    m_connectBtn->setMinimumWidth(75);
    fitWidthToTexts(m_connectBtn, {tr("连接"), tr("断开")});
    row->addWidget(label);
    row->addWidget(m_deviceBox);
    row->addWidget(refresh);
    row->addWidget(m_connectBtn);
    row->addWidget(FormParts::button(buttons, "helpBtn", tr("使用帮助")));
    row->addStretch();
    // The dark theme takes the light drawings; pressed, each theme its own accent.
    struct IconButton
    {
        const char *name, *plain, *light, *pressed, *pressedLight;
    };
    const IconButton iconButtons[] = {
        {"captureBtn", ":/imgs/microscopy_widget/camera_icon.png", ":/imgs/microscopy_widget/camera_icon_light.png",
            ":/imgs/microscopy_widget/camera_icon_pressed.png",
            ":/imgs/microscopy_widget/camera_icon_pressed_light.png"},
        {"recordBtn", ":/imgs/microscopy_widget/video_icon.png", ":/imgs/microscopy_widget/video_icon_light.png",
            ":/imgs/microscopy_widget/video_icon_pressed.png", ":/imgs/microscopy_widget/video_icon_pressed_light.png"},
        {"openPhotoFilesBtn", ":/imgs/microscopy_widget/photo_icon.png",
            ":/imgs/microscopy_widget/photo_icon_light.png", ":/imgs/microscopy_widget/photo_icon_pressed.png",
            ":/imgs/microscopy_widget/photo_icon_pressed_light.png"},
        {"settingBtn", ":/imgs/microscopy_widget/setting_icon.png", ":/imgs/microscopy_widget/setting_icon_light.png",
            ":/imgs/microscopy_widget/setting_icon_pressed.png",
            ":/imgs/microscopy_widget/setting_icon_pressed_light.png"},
    };
    for (const IconButton &icon : iconButtons) {
        auto *button = new QPushButton(buttons);
        button->setObjectName(QLatin1String(icon.name));
        button->setFixedSize(20, 20);
        button->setStyleSheet(
            QStringLiteral("QPushButton{border-image: url(%1);}QPushButton:pressed {border-image: url(%2);}")
                .arg(QLatin1String(g_darkTheme ? icon.light : icon.plain),
                    QLatin1String(g_darkTheme ? icon.pressed : icon.pressedLight)));
        row->addWidget(button);
    }
    topRow->addWidget(buttons);
    m_videoHost = new QWidget(this);
    m_videoHost->setObjectName(QStringLiteral("widget_4"));
    auto *hostLayout = new QVBoxLayout(m_videoHost);
    hostLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    hostLayout->setContentsMargins(0, 0, 0, 0);
    m_videoLayout = new QVBoxLayout;
    m_videoLayout->setObjectName(QStringLiteral("videoLayout"));
    hostLayout->addLayout(m_videoLayout);
    outer->addWidget(top);
    outer->addWidget(m_videoHost, 1);
}

void FunAreaElectronMicroscopyPage::on_refreshBtn_clicked()
{
    if (!m_cameras)
        m_cameras = m_factory();
    m_deviceBox->clear();
    m_cameraList = m_cameras->list();
    for (const CameraDescription &camera : std::as_const(m_cameraList))
        m_deviceBox->addItem(camera.description);
    if (m_cameraList.isEmpty())
        qDebug() << "没有检测到摄像头设备";
}

void FunAreaElectronMicroscopyPage::on_connectBtn_clicked()
{
    if (m_deviceBox->currentIndex() < 0) {
        MsgBox::warning(tr("未搜索到设备"));
        return;
    }
    if (m_connectBtn->text() == tr("连接")) {
        m_connectBtn->setText(tr("断开"));
        connectCamera();
    } else {
        m_connectBtn->setText(tr("连接"));
        disconnectCamera();
    }
}

void FunAreaElectronMicroscopyPage::connectCamera()
{
    if (m_session || !m_cameras)
        return;
    for (const CameraDescription &camera : std::as_const(m_cameraList)) {
        if (camera.description != m_deviceBox->currentText())
            continue;
        m_session = m_cameras->open(camera, m_videoHost);
        break;
    }
    if (!m_session) {
        m_connectBtn->setText(tr("连接"));
        return;
    }
    connect(m_session, &CameraSession::errorOccurred, this, [this] {
        MsgBox::warning(tr("无法启动摄像头，它可能正在被另一个应用程序使用。"));
        // Not inside the camera's own signal: the session goes from the event loop.
        QTimer::singleShot(0, this, [this] {
            disconnectCamera();
            m_connectBtn->setText(tr("连接"));
        });
    });
    connect(m_session, &CameraSession::captured, this, [this](const QImage &image) { saveCapturedImage(0, image); });
    connect(m_session, &CameraSession::recordingStopped, this, &FunAreaElectronMicroscopyPage::recordingStopped);
    m_videoLayout->addWidget(m_session->view());
}

void FunAreaElectronMicroscopyPage::disconnectCamera()
{
    if (!m_session)
        return;
    // A recording that a disconnect ends says nothing; its file is still finished.
    m_recording = false;
    CameraSession *session = m_session;
    m_session = nullptr;
    disconnect(session, nullptr, this, nullptr);
    session->release();
}

void FunAreaElectronMicroscopyPage::saveCapturedImage(int id, const QImage &image)
{
    static_cast<void>(id);
    const QString folder = baseFolder() + QStringLiteral("/Captures");
    QDir().mkpath(folder);
    const QString path = freeName(folder, QStringLiteral("Capture_") + stamp(), QStringLiteral(".png"));
    if (image.save(path, "PNG"))
        MsgBox::success(tr("截图已保存到: %1").arg(path));
    else
        MsgBox::warning(tr("截图保存失败"));
}

void FunAreaElectronMicroscopyPage::on_captureBtn_clicked()
{
    if (!m_session) {
        MsgBox::warning(tr("设备未连接"));
        return;
    }
    m_session->capture();
}

void FunAreaElectronMicroscopyPage::on_recordBtn_clicked()
{
    if (!m_session) {
        MsgBox::warning(tr("设备未连接"));
        return;
    }
    if (m_recording) {
        m_session->stopRecording();
        return;
    }
    const QString folder = baseFolder() + QStringLiteral("/Videos");
    QDir().mkpath(folder);
    m_videoPath = freeName(folder, QStringLiteral("Video_") + stamp(), QStringLiteral(".mp4"));
    m_session->startRecording(m_videoPath);
    m_recording = true;
    MsgBox::success(tr("开始录制视频"));
}

void FunAreaElectronMicroscopyPage::recordingStopped(const QString &error)
{
    if (!m_recording)
        return;
    m_recording = false;
    if (error.isEmpty())
        MsgBox::success(tr("视频已保存到: %1").arg(m_videoPath));
    else
        MsgBox::warning(error);
}

void FunAreaElectronMicroscopyPage::on_openPhotoFilesBtn_clicked()
{
    const QString folder = baseFolder();
    if (!QFileInfo(folder).isDir()) {
        MsgBox::warning(tr("目前还没有保存的图片/视频"));
        return;
    }
    const QString chosen = QFileDialog::getOpenFileName(nullptr, tr("打开文件"), folder, tr("所有文件 (*.*)"));
    if (!chosen.isEmpty())
        qDebug() << "选择的文件:" << chosen;
}

void FunAreaElectronMicroscopyPage::on_settingBtn_clicked()
{
    auto *dialog = new MicroscopySettingDialog;
    dialog->exec();
    dialog->deleteLater();
}

void FunAreaElectronMicroscopyPage::on_deviceComboBox_currentTextChanged(const QString &text)
{
    static_cast<void>(text);
    disconnectCamera();
    m_connectBtn->setText(tr("连接"));
}

void FunAreaElectronMicroscopyPage::on_helpBtn_clicked()
{ }
