#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct DrawingInfo;

// The records of a drawing's signal chain. Each carries an id, the upper-case MD5 hex of a key text.
class SignalBase
{
public:
    virtual ~SignalBase() = default;

    // Stamps the record with the logged-in account and the model's brand.
    virtual bool setModel(const QString &model);

    int recordType = 0; // 1 a class, 3 a node
    QString account;
    QString baseText;
    int accountType = 0;
    QString brandCode;
    QString model;
};

class SignalLine : public SignalBase
{
public:
    SignalLine(const QString &chineseName, const QString &englishName, const QString &model);

    // What netNames holds.
    enum Kind { Pins = 0, Parts = 1, Nets = 2 };

    int lineFlag = 1;
    QStringList netNames; // the names of the line's kind
    int lineValue = 0; // the kind
    QString id; // the key
    QString keyName;
    QString chineseName;
    QString englishName;
    QString extra1, extra2, extra3, extra4, extra5, extra6;
};

class SignalClass : public SignalBase
{
public:
    SignalClass(const QString &chineseName, const QString &englishName, const QString &model);

    QList<SignalLine *> lines; // not owned: members of the drawing's line list
    QString id;
    QString chineseName;
    QString englishName;
    QString note;
    QString extra1, extra2, extra3;
    QString keyName;
};

class SignalNode : public SignalBase
{
public:
    SignalNode();

    bool setModel(const QString &model) override;
    // Fills a node and builds its id; false (node untouched) when a trimmed name is empty.
    bool setNode(const QString &name, const QString &secondName, const QString &valueText1, const QString &valueText2,
        int valueA, int valueB, const QString &model, bool withValues);

    int nodeId = 0; // the id by which pages look a node up
    int valueB = 0; // level
    int numberC = 0; // type; 10000 stands for a signal line
    QString textA; // line key
    QString chineseName;
    QString englishName;
    int valueA = 0; // order
    QString valueText2; // parent key
    QString textB;
    QString valueText1; // group key
    QString id; // own key
    QString textC, textD, textE, textF;
    int nodeGroup = 0; // second order; 1100 for the built-in circuit groups
    qint64 counter1 = 0;
    qint64 counter2 = 0;
};

// The built-in roots of the signal-chain trees, one node per row of g_circuitCategories in its order and then the
// ISP test points; they live until the process ends.
extern QList<SignalNode *> g_circuitCategoryNodes;

namespace CKolFunction {

// Makes the nodes of g_circuitCategoryNodes from the circuit categories and the ISP root, once.
void fillCircuitCategoryNodes();

// Orders of function entries, for sorting the nodes of a chain's tree. By level; at one level the entries of one
// group by order number and those of different groups by Chinese name. Across groups this is no strict weak
// order (a group's entries can stand both before and after another group's), so sort with std::stable_sort,
// which stays within the list whatever the order says.
bool compareFunctionEntries(const SignalNode *a, const SignalNode *b);
bool compareFunctionEntriesByOrder(const SignalNode *a, const SignalNode *b);
bool compareFunctionEntriesBySecondOrder(const SignalNode *a, const SignalNode *b);

} // namespace CKolFunction

namespace CKolFileRW {

// Reads the drawing's chain into its three lists: the empty text on success, else the reason.
QString uncompressJmsg(DrawingInfo &drawing);
// Whether the chain read so far has the line that marks a Lightning port.
bool hasLightningLine(const DrawingInfo &drawing);

} // namespace CKolFileRW
