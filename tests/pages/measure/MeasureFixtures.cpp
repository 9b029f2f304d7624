#include "MeasureFixtures.h"

#include "core/AppIdentity.h"
#include "datafiles/DrawingInfo.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

namespace MeasureFixtures {

int addDrawing(const QString &nameKey, const QString &model)
{
    DrawingInfo drawing;
    drawing.nameKey = nameKey;
    drawing.parentNameKey = model;
    drawing.currentFunButton = QStringLiteral("resisPreviewBtn");
    CKolFunction::nodeInfos.push_back(drawing);
    return int(CKolFunction::nodeInfos.size()) - 1;
}

QSharedPointer<ResistanceAnalysisData> pinList(
    int drawingIndex, const QString &part, const QStringList &nets, const QStringList &references)
{
    auto data = QSharedPointer<ResistanceAnalysisData>::create();
    data->drawingIndex = drawingIndex;
    data->partName = part;
    const int width = int(QString::number(nets.size()).size());
    for (int i = 0; i < nets.size(); ++i) {
        ResistanceAnalysisEntry entry;
        entry.pinName = QString::number(i + 1);
        entry.netName = nets[i];
        entry.value = references.value(i);
        entry.sortKey = entry.pinName.rightJustified(width, QLatin1Char('0'));
        data->entries.append(entry);
    }
    return data;
}

QByteArray firmwareImage(int size, const QByteArray &version)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 7 + 3) & 0xFF);
    image.replace(64, version.size(), version);
    image[64 + version.size()] = '\0';
    return image;
}

QString writeDataFile(const QString &name, const QByteArray &bytes)
{
    const QString folder = QDir(TestEnvironment::applicationFolder()).filePath(g_dataFolder);
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace MeasureFixtures
