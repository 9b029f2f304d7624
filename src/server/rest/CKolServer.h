#pragma once

#include "datafiles/CurrentRecordings.h"
#include "datafiles/FaultRemark.h"
#include "server/rest/ServerRecords.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The client of the maker's REST services: one blocking method per endpoint. A caller makes one on
// its stack right before a call; making one also sets the proxy of the server choice. Every call
// waits in the transport's local event loop, at most two time-outs of 60000 ms, and hands the
// server's message back through its text argument.
class CKolServer : public QObject
{
    Q_OBJECT

public:
    explicit CKolServer(QObject *parent = nullptr);

    // Login and login state.
    bool onlyLoginAccount(const QString &account, const QString &password, const QString &platform, QString &errorMsg);
    bool onlyLogin(QString &errorMsg);
    // Whether the last log-in reached the service at all; false when no answer came.
    bool loginAnswered() const { return m_loginAnswered; }
    // Always true; its effect is g_loggedInElsewhere.
    bool loginCheck();
    bool userInfo01(QString &errorMsg);
    void agreementModify();

    // Fills the user record from a login reply and prepares a program upgrade when one is due.
    bool loginParser(const QJsonObject &reply, QString &errorMsg);
    // The server's versions of the named files; both lists stay as they were unless it names some.
    static bool getFileVersionList(QStringList &names, QStringList &versions);

    // Fault remarks of the drawings, on the business host.
    enum class RemarkAdded { Failed, Stored, StoredWithoutPicture };
    bool FaultRemarkDelete(int remarkId);
    bool FaultRemarkFeedToServer(int remarkId, const QString &feedback, QString &msg);
    bool FaultRemarkShare(int remarkId);
    bool FaultRemarkModify(FaultRemark &remark);
    // Sent only when the user may move the note: its creator, or an administrator moving an
    // administrator's note.
    static void FaultRemarkModifyPos(const QString &creator, int creatorAccountType, int x, int y, int remarkId);
    // Adds the remark and then uploads its first picture; StoredWithoutPicture when the remark is on
    // the server but its picture is not (msg says why).
    RemarkAdded FaultRemarkToServer(FaultRemark &remark, QString &msg);
    // One entry of a remark list: nothing for an entry that is not an object or holds a number that cannot be
    // read (a number sent as text reads as that number).
    static std::optional<FaultRemark> remarkFromJson(const QJsonValue &entry);
    // Uploads the first picture of a stored remark (true without one); msg holds the service's or the
    // transport's text.
    bool FaultRemarkPicture(const FaultRemark &remark, QString &msg);
    // The query goes to the server only when the filter asks for it; the lists are appended to.
    bool FaultRemarkFromServer(QList<FaultRemark> &out, const FaultRemark &filter, QString &msg);
    // A drawing's remarks as it opens: administrators' remarks and the user's own.
    bool FaultRemarkFromServerRealTime(QList<FaultRemark> &out, const FaultRemark &filter, QString &msg);
    bool FaultRemarkFromIndex(QList<FaultRemark> &out, const FaultRemark &filter, int drawingIndex);
    bool FaultRemarkFromServerLocal(QList<FaultRemark> &out, const FaultRemark &filter);

    // Accounts, feedback and the authenticity query.
    bool contactCode(const QString &contact, QString &msg);
    bool contactCodeReset(const QString &contact, QString &msg);
    bool registerAccount(const QString &contact, const QString &verifyCode, const QString &password, QString &msg);
    bool pwdModify(const QString &currentPassword, const QString &newPassword, QString &msg);
    bool pwdReset(const QString &contact, const QString &verifyCode, const QString &password, QString &msg);
    bool nicknameModify(const QString &nickname, QString &msg);
    bool getProblemFeedbackByAll(
        const QByteArray &keyword, int page, int size, QList<ProblemFeedback> &out, QString &msg);
    bool getProblemFeedbackByMe(int status, QList<ProblemFeedback> &out, QString &msg);
    // One picture per sub path (each beginning with "/"); stops at the first that fails.
    bool getImgsByUrlSubPaths(const QStringList &subPaths, QList<QByteArray> &pictures, QString &msg);
    bool submitProblemFeedback(const QString &title, const QStringList &picturePaths, QString &msg);
    // How often the code has been queried, this query included; -1 when the service refused the code, and
    // NoAnswer when no answer came (msg then holds the transport's text).
    static constexpr int NoAnswer = -2;
    int securityCheckQuery(const QString &code, QString &queryTime, QString &msg);

    // Repair data.
    // 0 when the service took the record, its code otherwise, -1000000 without an answer.
    static int CZebDataStatisticsAdd(UsageStatRecord &record);
    // The same on a thread of the background requests, for records whose answer nobody reads. The program's
    // end does not wait for them: it cuts their waits short.
    static void sendUsageInBackground(const UsageStatRecord &record);
    // 1007 when the session was taken over, NoAnswer when no answer came, else 0.
    int queryFullWordLibraryInfo(const QString &key, bool byModel, QList<FullWordLibrary> &out, QString &errorMsg);
    static void jsonObjToFullWordLibrary(const QJsonObject &entry, QList<FullWordLibrary> &out);
    bool queryParts(PartSpecQueryResult &result, const QJsonDocument &request, QString &msg);
    bool saveDatasAnnotation(const QString &noteName, const QString &text, int iType, int drawingIndex);
    bool saveDatasRV(const QStringList &pinNos, const QStringList &values, const QString &part, int drawingIndex,
        bool resistance, QString &errorMsg);
    // The curves of the three lists of the reply, appended; the total size of the lists, -1 on failure.
    int currentDataQuery(const CurrentAnalysisRecord &filter, QList<CurrentAnalysisRecord> &own,
        QList<CurrentAnalysisRecord> &official, QList<CurrentAnalysisRecord> &others, QString &msg);
    bool currentDataUpload(const CurrentAnalysisRecord &curve, QString &msg);
    void helpFiles(const QString &path, QStringList &names);

signals:
    void finished(QString data, bool bRet);

private:
    bool m_loginAnswered = false;
};
