#include "duru/board/Screen.h"

#include "duru/marks/MarkState.h"

#include <QFile>

Q_LOGGING_CATEGORY(logDuruFiles, "DuruFiles", QtDebugMsg)

namespace {

const QString HistoryStem = QStringLiteral("00000");
const QString HistorySuffix = QStringLiteral(".sp1");
constexpr int HistoryLimit = 100;

} // namespace

QVariant Screen::toVariant() const
{
    QVariantMap map;
    map.insert(QStringLiteral("pixmap"), pixmap);
    map.insert(QStringLiteral("mStartPoint"), mStartPoint);
    map.insert(QStringLiteral("mEndPoint"), mEndPoint);
    map.insert(QStringLiteral("oldStartPoint"), oldStartPoint);
    map.insert(QStringLiteral("oldEndPoint"), oldEndPoint);
    map.insert(QStringLiteral("oncePress"), oncePress);
    map.insert(QStringLiteral("onceRelease"), onceRelease);
    writeMarks(&map, editor.savedRecords(), editor.undoList, editor.redoList);
    return map;
}

void Screen::fromVariant(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    setCapture(map.value(QStringLiteral("pixmap")).value<QPixmap>());
    mStartPoint = map.value(QStringLiteral("mStartPoint")).toPoint();
    mEndPoint = map.value(QStringLiteral("mEndPoint")).toPoint();
    oldStartPoint = map.value(QStringLiteral("oldStartPoint")).toPoint();
    oldEndPoint = map.value(QStringLiteral("oldEndPoint")).toPoint();
    oncePress = map.value(QStringLiteral("oncePress")).toBool();
    onceRelease = map.value(QStringLiteral("onceRelease")).toBool();
    readMarks(map, &editor.drawRecords, &editor.undoList, &editor.redoList);
}

void Screen::nextHistoryName(QString &name, int position)
{
    for (int i = std::min(position, int(name.size()) - 1); i >= 0; --i) {
        const QChar c = name.at(i);
        if (c == QLatin1Char('9')) {
            name[i] = QLatin1Char('a');
            return;
        }
        if (c != QLatin1Char('z')) {
            name[i] = QChar(c.unicode() + 1);
            return;
        }
        name[i] = QLatin1Char('0');
    }
}

void Screen::storeHistoryEntry()
{
    // The other mode may have stored since this list was read: the next name comes from the folder as it is now.
    const QDir folder(baseDir.absoluteFilePath(QStringLiteral("history/duru")));
    historyFiles = folder.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    QString name = HistoryStem;
    if (!historyFiles.isEmpty()) {
        // A name shorter than a stem is filled up, so that the next one still sorts after it.
        name = historyFiles.last().left(HistoryStem.size()).leftJustified(HistoryStem.size(), QLatin1Char('0'));
        nextHistoryName(name, int(name.size()) - 1);
    }
    name += HistorySuffix;
    if (historyFiles.size() >= HistoryLimit)
        QFile::remove(folder.absoluteFilePath(historyFiles.takeFirst()));
    historyFiles.append(name);
    historyIndex = int(historyFiles.size());
    serializer.save(this, folder.absoluteFilePath(name));
}

void Screen::saveGroupSettings()
{
    if (!baseDir.mkpath(QStringLiteral("history")))
        return;
    QVariantMap map;
    map.insert(QStringLiteral("activatedGroupIdx"), activatedGroupIdx);
    map.insert(QStringLiteral("isShowActivatedLabels"), isShowActivatedLabels);
    writeVariantFile(historyFolder() + QStringLiteral("/.sp0"), map);
}

void Screen::loadGroupSettings(const QVariant &value)
{
    const QVariantMap map = value.toMap();
    activatedGroupIdx = map.value(QStringLiteral("activatedGroupIdx")).toInt();
    isShowActivatedLabels = map.value(QStringLiteral("isShowActivatedLabels")).toBool();
}

QString Screen::historyFolder() const
{
    return baseDir.absoluteFilePath(QStringLiteral("history"));
}
