#pragma once

#include "updater/DownloadPass.h"
#include "updater/UpdateFile.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class UpdaterForm;
}

namespace Updater {

// The updater's one window: a progress bar over two text lines. It shows the preparing texts for a few seconds,
// then runs the whole update in downloadFiles.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The list belongs to the caller and outlives the window.
    explicit MainWindow(QList<UpdateFile> *files, QWidget *parent = nullptr, Timings timings = {});
    ~MainWindow() override;

    // The argument of the main program when it starts again.
    void setStartArgument(const QString &argument) { startArgument = argument; }

    // "update file:lang2MM4.jar6/7（1.25/3.40M）"; an unknown total leaves only the received size.
    static QString progressText(const QString &fileName, int index, int count, qint64 received, qint64 total);

public slots:
    // Fetches every file, hands the replacement to the shell or, when that cannot be done, starts the old main
    // program again; then passFinished. Nothing is replaced after a pass that failed.
    void downloadFiles();
    void showProgress(const QString &fileName, int index, int count, qint64 received, qint64 total);

signals:
    // The updater has nothing left to do: the process ends.
    void passFinished();

private:
    void showTexts(const char *chinese, const char *english);

    bool downloadOk = true;
    QString startArgument;
    QList<UpdateFile> *files;
    std::unique_ptr<Ui::UpdaterForm> ui;
    const Timings timings;
};

} // namespace Updater
