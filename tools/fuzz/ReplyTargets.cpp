/*
 * Runs fuzz input as service replies through the server client and the AI client, and as plain
 * data through the answer-text and configuration parsers. The network targets share one loopback
 * responder, made on first use, which rewrites the deployment settings so that the listed hosts
 * lead to it. Such a target sets the reply first and then makes its calls, and each request of
 * that run gets the same bytes, whatever it asked for. The responder has no thread of its own: it
 * answers only while this thread processes events. Results are not checked.
 */
#include "FuzzTarget.h"

#include "core/base/Deployment.h"
#include "core/config/DeviceConfig.h"
#include "core/text/MarkdownHtml.h"
#include "knowledge/search/PartTypes.h"
#include "server/ai/AIClient.h"
#include "server/rest/CKolServer.h"

#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// The replies of the maker's services, served by a plain HTTP responder on loopback: the server client's calls
// and the AI client's streams read them through the same transport as in the field.
namespace {

// Answers every request with the current reply, written in the current chunks, and closes the connection.
class Responder : public QObject
{
public:
    Responder()
    {
        // With no port given, the system picks a free one, which port() reports afterwards.
        if (!m_server.listen(QHostAddress::LocalHost))
            qFatal("the loopback responder cannot listen");
        // The class does without Q_OBJECT because it adds no signals or slots of its own and
        // connects through member pointers and lambdas.
        connect(&m_server, &QTcpServer::newConnection, this, &Responder::accept);
    }

    quint16 port() const { return m_server.serverPort(); }
    // These are views, not copies: the bytes must stay alive until the last request of the run is
    // answered. Each element is written and flushed on its own.
    QList<QByteArrayView> reply;

private:
    void accept()
    {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { take(socket); });
            // The server owns its sockets until it is destroyed itself; without this they would
            // pile up, one for each request of a long run.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The pointer serves only as a key here, as the socket is already being destroyed. A
            // leftover entry could be picked up by a new socket at the same address.
            connect(socket, &QObject::destroyed, this, [this, socket] { m_requests.remove(socket); });
        }
    }

    // Waits for the request's head and the body its length announces, then answers.
    void take(QTcpSocket *socket)
    {
        // The first read creates an empty entry; later reads append to it, since a request may
        // arrive in several parts.
        QByteArray &request = m_requests[socket];
        request += socket->readAll();
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        // Stays 0 for a request without a length line, which is then answered as soon as its head
        // is complete.
        qsizetype length = 0;
        for (const QByteArray &line : request.first(headEnd).split('\n')) {
            // The header name is matched in any case, and "content-length:" is 15 characters long.
            // trimmed() also takes off the carriage return that splitting at line feeds leaves
            // behind.
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        // The 4 is the blank line after the head: with a head of 100 bytes and a length of 20, the
        // answer waits for 124 bytes. Answering sooner would close the connection on a client
        // still sending its body.
        if (request.size() < headEnd + 4 + length)
            return;
        request.clear();
        // Status and headers are fixed, so the input only ever forms the body. No length is
        // announced; the close marks the end of the body, which lets a reply be empty or of any
        // size.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
        for (QByteArrayView chunk : reply) {
            socket->write(chunk.data(), chunk.size());
            // Pushes each chunk out by itself, so the client can meet the reply in pieces, though
            // TCP does not promise to keep the cuts.
            socket->flush();
        }
        // Closes only after the bytes still waiting have been written.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    // Keyed by socket, so that connections open at the same time do not mix their requests.
    QHash<QTcpSocket *, QByteArray> m_requests;
};

// Made on the first input; every host of the deployment settings points at it.
Responder &responder()
{
    // Set up once and never deleted, so the port in the settings stays valid for the whole
    // process.
    static Responder *made = [] {
        // Has to exist before the settings are written, since the port is known only once it
        // listens.
        auto *responder = new Responder;
        const QByteArray base = "http://127.0.0.1:" + QByteArray::number(responder->port());
        // Opening for writing alone empties the file, so whatever settings stood at this path are
        // replaced.
        QFile ini(Deployment::filePath());
        if (!ini.open(QIODevice::WriteOnly))
            qFatal("cannot write the deployment settings");
        ini.write("[hosts]\n");
        for (const char *host : {"accounts", "business", "files", "updatesCdn", "objectStorage", "lanAi", "outsideAi"})
            ini.write(QByteArray(host) + '=' + base + '\n');
        // Closed before the reload, so that the lines have left the buffer when the file is read
        // again.
        ini.close();
        Deployment::reload();
        return responder;
    }();
    return *made;
}

// The accounts host: the login, the profile, the feedback lists with their pictures, the authenticity query
// and the help menu.
void accountsReplies(QByteArrayView input)
{
    // One reply serves all the calls below, so a body shaped for one of them reaches the others in
    // a shape they do not expect.
    responder().reply = {input};
    CKolServer server;
    QString msg;
    server.onlyLoginAccount(QStringLiteral("13800000000"), QStringLiteral("secret"), QString(), msg);
    server.userInfo01(msg);
    QList<ProblemFeedback> feedback;
    server.getProblemFeedbackByAll("key", 1, 10, feedback, msg);
    server.getProblemFeedbackByMe(0, feedback, msg);
    QList<QByteArray> pictures;
    // The path is the one that the third seed lists under "files".
    server.getImgsByUrlSubPaths({QStringLiteral("/a.png")}, pictures, msg);
    QString queryTime;
    server.securityCheckQuery(QStringLiteral("123456"), queryTime, msg);
    QStringList names;
    server.helpFiles(QStringLiteral("/manuals"), names);
}

QList<QByteArray> accountsSeeds()
{
    // The "data" member changes its type from seed to seed: a string, an object, a list of
    // objects, an object holding a list, none at all, and a list of strings.
    return {
        R"({"errorCode":"1000","errorMsg":"ok","data":"tok","attachment":{"sys_info":{"lang2MM4":"http://a/l.jar",)"
        R"("KLVDrawing":"3.0.1"},"client_info":{"V3version":"3.0.0"},"user_info":{"accountType":1,)"
        R"("pinRMTime":{"MTime":1,"MTime0":2,"MTime1":3},"agreementStatus":1,"nickname":"n"}}})",
        R"({"errorCode":"1000","errorMsg":"ok","data":{"currentTime":"2024-05-06","nickname":"n",)"
        R"("phoneNumber":"13800000000","email":"","count":2,"queryTime":"2024-05-06 10:00"}})",
        R"({"errorCode":"1000","data":[{"id":"1","nickname":"n","title":"t","files":["/a.png"],"processStatus":1,)"
        R"("replyFeedback":"r","createTime":"2024"}]})",
        R"({"errorCode":"1000","data":{"contents":[{"id":"2","files":[],"processStatus":0}]}})",
        R"({"errorCode":"1007","errorMsg":"elsewhere"})",
        R"({"errorCode":"1000","data":["a.pdf","b.pdf","../c.pdf"]})",
    };
}

// The business host: fault remarks, part specifications, current curves, the word bank and file versions.
void businessReplies(QByteArrayView input)
{
    responder().reply = {input};
    CKolServer server;
    QString msg;
    FaultRemark filter;
    filter.queryServer = true;
    filter.model = QStringLiteral("iPhone_X");
    QList<FaultRemark> remarks;
    server.FaultRemarkFromServer(remarks, filter, msg);
    server.FaultRemarkFromServerRealTime(remarks, filter, msg);
    PartSpecQueryResult parts;
    server.queryParts(parts, QJsonDocument(QJsonObject {{QStringLiteral("page"), 1}}), msg);
    CurrentAnalysisRecord curve;
    QList<CurrentAnalysisRecord> own, official, others;
    server.currentDataQuery(curve, own, official, others, msg);
    QList<FullWordLibrary> words;
    server.queryFullWordLibraryInfo(QStringLiteral("iPhone"), true, words, msg);
    // The same file name as in the fourth seed, so that a version in the reply can be matched to
    // it.
    QStringList names {QStringLiteral("lang2MM4.jar")}, versions;
    CKolServer::getFileVersionList(names, versions);
}

QList<QByteArray> businessSeeds()
{
    // The last seed gives its code as text, where the others give a number.
    return {
        R"({"code":1000,"msg":"ok","data":{"user0Data":[{"remarkId":3,"model":"iPhone_X","ticketCode":"T01-T02",)"
        R"("remarkObj":["U1","C2"],"accountType":0,"createAccount":"a","x":10,"y":20,"remarkType":1}],)"
        R"("user2Data":[{"remarkId":4,"createAccount":"13800000000klv@example.com"}]}})",
        R"({"code":1000,"data":{"total":1,"per_page":10,"current_page":1,"last_page":1,)"
        R"("userData":[{"series":"s","model":"m","deviceName":"C1","specs":"10uF"}],"user0Data":[],"user1Data":[]}})",
        R"({"code":1000,"data":[{"exCode":"e","model":"m","series":"s","url":"http://x/w","wordVersion":"V1@V2"}]})",
        R"({"code":1000,"data":[{"fileName":"lang2MM4.jar","version":"12"}]})",
        R"({"code":"1000","msg":"text code"})",
    };
}

// What the repair-knowledge pages send and read back: the fault notes added, changed, shared, deleted and
// answered, with a note's picture, and the current curves uploaded.
QString notePicture()
{
    static const QString path = [] {
        const QString file = dataFolderPath() + QStringLiteral("/fuzz_note.png");
        QImage image(4, 4, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so it is filled to make the picture the same in
        // every run.
        image.fill(Qt::red);
        // The format follows from the .png ending of the file name.
        image.save(file);
        return file;
    }();
    return path;
}

void knowledgeReplies(QByteArrayView input)
{
    responder().reply = {input};
    CKolServer server;
    QString msg;
    FaultRemark remark;
    remark.model = QStringLiteral("iPhone_X");
    remark.remarkObj = QStringList {QStringLiteral("U1")};
    remark.picPaths = QStringList {notePicture()};
    // One remark goes through all five calls, and the later ones use whatever id it holds by then.
    server.FaultRemarkToServer(remark, msg);
    server.FaultRemarkModify(remark);
    server.FaultRemarkShare(remark.remarkId);
    server.FaultRemarkFeedToServer(remark.remarkId, QStringLiteral("fixed"), msg);
    server.FaultRemarkDelete(remark.remarkId);
    CurrentAnalysisRecord curve;
    curve.fileName = QStringLiteral("A1B2");
    server.currentDataUpload(curve, msg);
}

QList<QByteArray> knowledgeSeeds()
{
    // The third seed differs twice from the first: its code is text, and its "data" is a list
    // where the first has an object.
    return {
        R"({"code":1000,"msg":"ok","data":{"remarkId":42}})",
        R"({"code":1010,"msg":"exists","data":{}})",
        R"({"code":"1003","msg":"refused","data":[]})",
    };
}

// The part search's reply, each record's cells as the result table of every part type shows them.
void partSearchReplies(QByteArrayView input)
{
    responder().reply = {input};
    CKolServer server;
    QString msg;
    PartSpecQueryResult result;
    server.queryParts(result, QJsonDocument(QJsonObject {{QStringLiteral("deviceType"), 0}}), msg);
    // Each record is shown under the columns of every part type, not just its own, so cells are
    // also asked for where the record has no matching value.
    for (const PartTypes::PartType &type : PartTypes::partTypes()) {
        for (const QList<PartSpecInfo> *list : {&result.userData, &result.user0Data, &result.user1Data}) {
            for (const PartSpecInfo &record : *list) {
                for (const PartTypes::Column column : type.columns)
                    PartTypes::cellText(column, record);
            }
        }
    }
}

QList<QByteArray> partSearchSeeds()
{
    return {
        R"({"code":1000,"data":{"total":2,"per_page":10,"current_page":1,"last_page":1,"userData":[{"series":"s",)"
        R"("model":"m","deviceName":"R1","specs":"0402","resistance":"10","resistanceType":1,"ec":"5",)"
        R"("ecType":7,"accuracy":"1%","power":"1/16W"}],"user0Data":[{"deviceName":"C2","capacity":"1",)"
        R"("resistanceType":-1,"voltage":"6.3","ecType":2}],"user1Data":[]}})",
    };
}

// Both kinds of AI stream, as the answer views receive them.
void aiStream(QByteArrayView input)
{
    // Cut into chunks, unlike the other replies, because the client reads this one as a stream and
    // a cut may fall inside a line or a character.
    responder().reply = chunks(input);
    // Both modes get the same bytes, so each kind of stream also meets the other's format.
    for (int mode : {0, 4}) {
        AIClient client(mode, QStringLiteral("fuzz"));
        QEventLoop loop;
        QObject::connect(&client, &AIClient::finished, &loop, &QEventLoop::quit);
        // Ends the wait after ten seconds if the client never reports that it finished. With the
        // loop as receiver, a timer still pending is dropped together with the loop.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        client.sendMessage(QStringLiteral("why"), QStringLiteral("m"));
        loop.exec();
    }
}

QList<QByteArray> aiSeeds()
{
    // Plain text events, then JSON objects line by line, then an error object without the "data:"
    // prefix.
    return {
        chunkedSeed("data: The charging\n\ndata: circuit\n\n\ndata: [DONE]\n\n", 7),
        chunkedSeed("data: {\"choices\":[{\"delta\":{\"content\":\"Check\"}}]}\n"
                    "data: {\"choices\":[{\"delta\":{\"content\":\" VBUS\"}}]}\ndata: [DONE]\n",
            0),
        chunkedSeed("{\"error\":{\"message\":\"Insufficient Balance\"}}\n", 5),
    };
}

// The text of an AI answer as the answer pages turn it into HTML, and the JSON objects it may carry.
void answerText(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    CKolFunction::markdownToHtml(text);
    // The second conversion gets the same text already split, with empty lines kept as empty
    // entries.
    CKolFunction::markdownLinesToHtml(text.split(u'\n'));
    CKolFunction::splitJsonObjects(text);
    CKolFunction::firstJsonObject(text);
}

QList<QByteArray> answerSeeds()
{
    // In the second seed a closing brace stands inside a string and one object is nested in
    // another, so ending an object at the first closing brace would cut both short.
    return {"# Charging\n\n1. Measure **VBUS** at `J2`\n2. [Check](http://x/y) the *fuse*\n\n| a | b |\n|---|---|\n| 1 "
            "| 2 |\n",
        "Result: {\"part\":\"U2\",\"note\":\"a } in text\"} and {\"b\":[1,{\"c\":2}]}\n```\ncode\n```"};
}

// The instrument configuration as the configuration service and file give it, deciphered.
void deviceConfig(QByteArrayView input)
{
    parseDeviceConfigXml(input.toByteArray());
}

QList<QByteArray> deviceConfigSeeds()
{
    // Built as records and written by deviceConfigXml(), so the fuzzer starts from a form that the
    // program itself produces. The second record differs from the first only in Ver_Name.
    Device_info meter;
    meter.Ver_Name = QStringLiteral("KOL_METER_V2_meter");
    meter.USB_Name = QStringLiteral("KOLV METER");
    meter.Bin_Name = QStringLiteral("meter.bin");
    meter.version = QStringLiteral("2.0.1");
    meter.Device_Speed = QStringLiteral("keyHeartbeat");
    Device_info box = meter;
    box.Ver_Name = QStringLiteral("KOL_BUS_V1_box");
    return {deviceConfigXml({meter, box})};
}

} // namespace

// This target and the next work without the responder; the other five start it with their first
// input.
KLV_FUZZ_TARGET("ai-answer-text", answerText, answerSeeds);
KLV_FUZZ_TARGET("device-config", deviceConfig, deviceConfigSeeds);
KLV_FUZZ_TARGET("accounts-replies", accountsReplies, accountsSeeds);
KLV_FUZZ_TARGET("business-replies", businessReplies, businessSeeds);
KLV_FUZZ_TARGET("ai-stream", aiStream, aiSeeds);
KLV_FUZZ_TARGET("knowledge-replies", knowledgeReplies, knowledgeSeeds);
KLV_FUZZ_TARGET("part-search-replies", partSearchReplies, partSearchSeeds);
