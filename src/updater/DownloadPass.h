#pragma once

#include "updater/UpdateFile.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

class QNetworkRequest;

namespace Updater {

// The waits of one update, in milliseconds; tests shorten them.
struct Timings
{
    int prepareMs = 4000; // the window shows its preparing texts this long before the pass
    int attemptMs = 30000; // one attempt in all
    int stalledMs = 30000; // one attempt without data moving
    int retryPauseMs = 1000; // between the attempts of one file
};

// Tests shorten the waits of the program itself through this environment variable: four numbers of
// milliseconds, comma-separated, in the order of the fields above. Anything else leaves every wait as it is.
inline constexpr char TimingsVariable[] = "KLV_UPDATER_WAITS";
Timings timingsFrom(const QString &text);

// One pass over the download list: each file into a copy beside its target (its path and ".new"), up to three
// attempts each, stopping at the first file that fails. A file has arrived when it came over verified TLS with a
// 2xx status, completely, and was written and closed without error; the main program must be 1 MiB or more. What
// arrives goes to the copy as it comes, and the network layer holds back while little is unread: a file is never
// in memory. A file is at most the size that the server announces for it and never more than the ceiling; a
// reply that announces or brings more fails the file at once.
class DownloadPass : public QObject
{
    Q_OBJECT

public:
    static constexpr int Attempts = 3;

    // What the network layer keeps of a reply before it waits for the pass to write it.
    static constexpr qint64 ReadBuffer = 1 << 20;

    DownloadPass(QList<UpdateFile> files, QString programFolder, Timings timings = {}, qint64 ceiling = FileCeiling,
        QObject *parent = nullptr);

    // Waits for each reply in a local event loop. True when every file arrived; otherwise no copy is left. A
    // pass whose loop is told to quit (the application is ending) stops at once and fails.
    bool run();

    // The files whose copies wait beside their targets after a successful pass.
    const QList<UpdateFile> &fetched() const { return m_fetched; }
    // Why a pass failed: the file and what went wrong with its last attempt.
    const QString &failure() const { return m_failure; }

    static QString copyPath(const QString &target) { return target + QStringLiteral(".new"); }

signals:
    // Bytes of the file at index; total is -1 when the server does not announce it. Only the body of a
    // successful answer counts: the bytes of an error page are no progress.
    void progress(const QString &fileName, int index, int count, qint64 received, qint64 total);

private:
    enum class Outcome { Arrived, Failed, NotOpened, Cancelled, TooLarge };

    void makeFolders() const;
    Outcome fetch(const UpdateFile &file, int index);
    Outcome attempt(const UpdateFile &file, int index, const QUrl &url, const QString &copy);
    QNetworkRequest request(const QUrl &url) const;
    void discard();
    // Waits with the window going on.
    void pause(int ms);

    const QList<UpdateFile> m_files;
    const QString m_programFolder;
    const Timings m_timings;
    const qint64 m_ceiling;
    QNetworkAccessManager m_manager;
    QList<UpdateFile> m_fetched;
    QString m_failure;
};

} // namespace Updater
