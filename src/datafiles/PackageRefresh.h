#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// Brings a package that refreshes on load up to date: downloads it when the server's version differs from the
// one last stored or the file is missing, and stores the new version after a good download.
//
// Pages read these packages when they are built or shown, on the GUI thread, and the content host may take
// its time. There the download goes to the global thread pool and the caller reads the copy at hand (none, the
// first time); when a new copy has arrived, PackageArrivals says so on the GUI thread, and a reader whose tables
// are still empty fills them then or when its page is next shown. A list already read keeps its records until
// the next start, as the records are pointed at. On any other thread the download runs at once, as before.
void refreshPackage(const QString &fileName, const QString &versionKey);

// Whether the caller runs on the GUI thread, which must not wait for a download.
bool onGuiThread();

class PackageArrivals : public QObject
{
    Q_OBJECT

public:
    // Lives on the GUI thread.
    static PackageArrivals &instance();

    // Whether a download of the file, left to the thread pool, is under way.
    bool awaited(const QString &fileName) const { return m_awaited.contains(fileName); }

    // The way the GUI thread downloads: fetch runs on the global thread pool, one at a time for a file name; once
    // it has ended, done gets its result on the GUI thread while its context lives, and arrived follows
    // when it fetched a new copy. False, and nothing started, when a fetch of the file is already under way.
    bool fetch(const QString &fileName, std::function<bool()> fetch, QObject *context = nullptr,
        std::function<void(bool fetched)> done = {});

signals:
    // A new copy of the package has replaced the old one.
    void arrived(const QString &fileName);

private:
    using QObject::QObject;

    QStringList m_awaited;
};
