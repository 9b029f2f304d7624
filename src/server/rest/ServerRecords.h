#pragma once

#include "datafiles/PartSpecs.h"

#include <QList>
#include <QString>
#include <QStringList>

// Records that the server calls fill or send and that the pages above read.

// One use of a feature, counted by the usage-log service.
struct UsageStatRecord
{
    int tjType = 0;
    QString tjNameM; // the feature key, such as "func_statistics_UART"
    QString series;
    QString model;
    QString pcbName;
    QString tjNameSub;
    QString devName;
    bool sent = false; // set when the service accepted the record
};

struct DrawingInfo;

// The record of a feature used on a drawing: the drawing gives its series, model and drawing name.
UsageStatRecord usageOfDrawing(const DrawingInfo &drawing, int type, const QString &feature);

// One entry of the flash-data word bank.
struct FullWordLibrary
{
    QString exCode;
    QString model;
    QString series;
    QString url; // where the entry is downloaded
    QString wordVersion; // one version per entry
};

// One page of the part-specification search.
struct PartSpecQueryResult
{
    QList<PartSpecInfo> userData; // the user's own library
    QList<PartSpecInfo> user0Data;
    QList<PartSpecInfo> user1Data;
    int total = 0;
    int perPage = 0;
    int currentPage = 0;
    int lastPage = 0;
};

// One problem report of the feedback lists.
struct ProblemFeedback
{
    QString id;
    QString nickname;
    QString title; // the report's text
    QStringList files; // sub paths of the attached pictures on the accounts host
    int processStatus = 0; // 0 while the report waits for an answer
    QString statusDescription;
    QString replyFeedback; // the official answer
    QString createTime;
    bool nicknameIsUserName = false; // the nickname is the account name (letter case aside)
};
