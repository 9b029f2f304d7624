#pragma once

#include "server/rest/ServerRecords.h"

#include <QList>
#include <QMap>
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class PushButton;

// One report in a feedback list: who sent it, its text, its time, a button for its pictures and the official
// reply. Every text comes from other people and shows as plain text.
class FBListWidgetItem : public QWidget
{
    Q_OBJECT

public:
    explicit FBListWidgetItem(QWidget *parent = nullptr);

    void setContent(const QString &name, const QString &title, int index, const QString &createTime,
        const QString &replyText, bool hasFiles);

signals:
    void toShowPicFiles(int index);

private slots:
    void on_filesPushBtn_clicked();

private:
    QLabel *m_name = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_reply = nullptr;
    PushButton *m_files = nullptr;
    int m_index = -1;
};

// The feedback page of the personal centre: the solved reports of all users, page by page, or the user's own
// reports, and the way to a new report. Nothing loads before the page is first chosen; the requests fail
// silently, leaving the lists with what arrived.
class RewardFeedbackPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PageSize = 10;

    explicit RewardFeedbackPage(QWidget *parent = nullptr);

    // Loads the chosen list when it is still empty.
    void loadIfEmpty();
    // Another account logged in: the own list is that account's from now on.
    void accountChanged();

    // Never shows more of the name than it holds: a short one is not shown twice over.
    static QString maskAccountName(const QString &name);
    int pagesLoaded() const { return m_pagesLoaded; }

public slots:
    void downloadAndShowFiles(int index);

private slots:
    void on_showAllBtn_toggled(bool checked);
    void on_onlyShowMeBtn_toggled(bool checked);
    void on_toSubmitBtn_clicked();
    void on_refreshBtn_clicked();
    void on_loadMoreBtn_clicked();

private:
    void buildForm();
    bool fetchAllPage(bool clear, int page, int size);
    void fetchMine();
    void showAllRows(bool clear);
    void showMineRows();
    void addRow(QListWidget *list, const ProblemFeedback &report, const QString &name, int index);

    QCheckBox *m_showAll = nullptr;
    QCheckBox *m_onlyMine = nullptr;
    QPushButton *m_refresh = nullptr;
    QStackedWidget *m_stack = nullptr;
    QListWidget *m_allList = nullptr;
    QListWidget *m_mineList = nullptr;
    QWidget *m_bottom = nullptr;
    // Pages of the all-users list that arrived with records: the next page to ask for.
    int m_pagesLoaded = 0;
    QList<ProblemFeedback> m_all;
    QList<ProblemFeedback> m_mine;
    QMap<QString, QList<QByteArray>> m_pictures; // by report id, kept while the page lives
};
