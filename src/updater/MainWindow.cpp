#include "updater/MainWindow.h"

#include "updater/Replacement.h"

#include "core/base/ProgressSteps.h"
#include "core/base/UpdateFailure.h"
#include "platform/AppFolder.h"

#include "ui_MainWindow.h"

#include <QTimer>

namespace Updater {

MainWindow::MainWindow(QList<UpdateFile> *files, QWidget *parent, Timings timings)
    : QMainWindow(parent), files(files), ui(std::make_unique<Ui::UpdaterForm>()), timings(timings)
{
    ui->setupUi(this);
    showTexts(QT_TR_NOOP("准备升级，请稍等几秒钟..."), QT_TR_NOOP("Preparing to upgrade, please wait a few seconds"));
    QTimer::singleShot(timings.prepareMs, this, &MainWindow::downloadFiles);
}

MainWindow::~MainWindow() = default;

void MainWindow::showTexts(const char *chinese, const char *english)
{
    ui->label->setText(tr(chinese));
    ui->label_2->setText(tr(english));
}

QString MainWindow::progressText(const QString &fileName, int index, int count, qint64 received, qint64 total)
{
    const auto mebibytes = [](qint64 bytes) { return QString::number(double(bytes) / 1024 / 1024, 'f', 2); };
    const QString sizes = total < 0 ? mebibytes(received) : mebibytes(received) + u'/' + mebibytes(total);
    return tr("update file:") + fileName + QStringLiteral("%1/%2").arg(index + 1).arg(count) + QStringLiteral("（")
        + sizes + QStringLiteral("M）");
}

void MainWindow::showProgress(const QString &fileName, int index, int count, qint64 received, qint64 total)
{
    ui->label->setText(progressText(fileName, index, count, received, total));
    const ProgressSteps steps = ProgressSteps::of(received, total);
    ui->progressBar->setRange(0, steps.maximum);
    ui->progressBar->setValue(steps.value);
}

void MainWindow::downloadFiles()
{
    const QString folder = Platform::applicationFolder();
    DownloadPass pass(*files, folder, timings);
    connect(&pass, &DownloadPass::progress, this, &MainWindow::showProgress);
    downloadOk = pass.run();
    if (downloadOk && startReplacement(replacementPlan(pass.fetched(), folder, startArgument))) {
        showTexts(QT_TR_NOOP("升级完成"), QT_TR_NOOP("Upgrade completed"));
    } else {
        if (!downloadOk)
            showTexts(QT_TR_NOOP("升级失败"), QT_TR_NOOP("Upgrade failed"));
        // The window goes with this process; the main program tells the user what happened.
        startMainProgram(
            folder, startArgument, downloadOk ? QString::fromUtf8(UpdateFailure::NotReplaced) : pass.failure());
    }
    emit passFinished();
}

} // namespace Updater
