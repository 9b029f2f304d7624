/*
 * Runs a save dialog whose default suffix follows the chosen file type. The suffix is set once
 * from the filter selected at the start and again at each filter change, so that it fits the type
 * in force when the user accepts.
 */
#include "duru/SaveDialog.h"

#include <QDateTime>
#include <QFileDialog>
#include <QRegularExpression>

QString proposedImageName()
{
    return QLatin1Char('_') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

QString askImageFileName(QWidget *parent, const QString &title)
{
    QFileDialog dialog(
        parent, title, proposedImageName(), QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto suffixOf = [](const QString &filter) {
        // Takes the first pattern of a filter, so the JPEG filter gives jpg, not jpeg.
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
        return match.hasMatch() ? match.captured(1) : QString();
    };
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog, suffixOf](const QString &filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
