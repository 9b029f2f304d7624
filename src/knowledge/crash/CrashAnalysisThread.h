#pragma once

#include "knowledge/crash/PhoneAccess.h"

#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>

// Watches for a phone while the crash analysis page is the chosen function page, reads its identity and copies
// its panic reports into a folder named after its serial number in the current folder; nothing on the phone is
// removed. Its signals come from its own thread. Every wait ends as soon as the thread is stopped, and the
// destructor stops it and waits for it.
class CrashAnalysisThread : public QThread
{
    Q_OBJECT

public:
    // The pauses between polls, in milliseconds.
    struct Pauses
    {
        int otherPage = 1000; // another function page is chosen
        int noPhone = 200;
        int served = 2000; // the phone was served, or another reader serves it now
        int refused = 2000; // the phone refused the handshake: it is tried again after this
    };

    explicit CrashAnalysisThread(QObject *parent = nullptr, std::unique_ptr<PhoneAccess> access = makePhoneAccess());
    ~CrashAnalysisThread() override;

    bool isReady() const { return m_ready; }
    void setPauses(const Pauses &pauses) { m_pauses = pauses; }
    void stop();

    static constexpr int MaxFolderDepth = 16;

signals:
    void deviceConnected(DeviceInfo info);
    void deviceDisconnected();
    void logAnalysisComplete();
    void statusUpdated(QString message);
    void sendCrashRecor(int num, QString serialNumber, QStringList panicFileNames);

protected:
    void run() override;

private:
    bool running() const { return m_running.load(); }
    // False when the thread was stopped meanwhile.
    bool pause(int ms);
    void disconnectDevice();
    std::optional<DeviceInfo> connectDevice();
    void obtainCrashFile(const DeviceInfo &info, const QString &udid);
    int exportCrashFile(
        const QString &udid, const QString &folder, const QString &filter, int &count, QStringList &names);
    // Copies the reports of a folder of the copy area and of its subfolders; nothing on the phone is removed.
    int copyAndRemoveCrashReports(QString deviceFolder, QString localFolder, const QString &filter, int depth,
        int &count, QStringList &names, QSet<QString> &usedNames);
    bool copyReport(const QString &remote, qint64 size, const QString &local);

    std::unique_ptr<PhoneAccess> m_access;
    bool m_ready = false;
    Pauses m_pauses;
    std::atomic_bool m_running {true};
    QMutex m_wakeGuard;
    QWaitCondition m_wake;
    QString m_currentUdid; // the last phone served
    QList<DeviceInfo> m_devices;
};
