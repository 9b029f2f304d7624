#include "widgets/dialogs/FileDialogSize.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace {

class FileDialogSizer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Resize)
            return false;
        auto *dialog = qobject_cast<QFileDialog *>(watched);
        if (!dialog)
            return false;
        if (event->type() == QEvent::Resize) {
            // The window system gives the dialog its opening size a little later; once it has laid out its
            // contents at that size, the side bar gets its width, once.
            if (dialog->property(sideBarProperty).toBool()
                && dialog->width() >= dialog->property(openingProperty).toSize().width()) {
                dialog->setProperty(sideBarProperty, false);
                QMetaObject::invokeMethod(
                    dialog, [dialog] { fitSideBar(dialog); }, Qt::QueuedConnection);
            }
            return false;
        }
        if (dialog->property(sizedProperty).toBool())
            return false;
        dialog->setProperty(sizedProperty, true);
        const QScreen *screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return false;
        const QRect available = screen->availableGeometry();
        const QSize wanted = fileDialogOpeningSize(available).expandedTo(dialog->size());
        // Over the middle of the window it belongs to (of the screen where it has none), kept on the screen.
        const QWidget *owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        QRect frame(QPoint(), wanted);
        frame.moveCenter(owner ? owner->frameGeometry().center() : available.center());
        frame.moveLeft(
            std::clamp(frame.left(), available.left(), std::max(available.left(), available.right() - frame.width())));
        frame.moveTop(
            std::clamp(frame.top(), available.top(), std::max(available.top(), available.bottom() - frame.height())));
        dialog->setProperty(openingProperty, frame.size());
        dialog->setProperty(sideBarProperty, true);
        dialog->setGeometry(frame);
        // The detail columns as wide as their entries (the dates are cut at Qt's own widths), once the folder is
        // read.
        if (auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
            const auto fit = [details] {
                for (int column = 1; details->model() && column < details->model()->columnCount(); ++column)
                    details->resizeColumnToContents(column);
            };
            QObject::connect(dialog, &QFileDialog::directoryEntered, details, fit);
            if (auto *files = qobject_cast<QFileSystemModel *>(details->model()))
                QObject::connect(files, &QFileSystemModel::directoryLoaded, details, fit);
            fit();
        }
        return false;
    }

private:
    static constexpr const char *sizedProperty = "klvOpeningSizeSet";
    static constexpr const char *openingProperty = "klvOpeningSize";
    static constexpr const char *sideBarProperty = "klvSideBarToFit";

    // The side bar as wide as its widest place's name (Qt makes it as wide as the first), but no more than a
    // third of the dialog.
    static void fitSideBar(QFileDialog *dialog)
    {
        auto *places = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
        auto *splitter = dialog->findChild<QSplitter *>(QStringLiteral("splitter"));
        if (!places || !splitter || splitter->count() != 2 || splitter->widget(0) != places)
            return;
        const int wanted = places->sizeHintForColumn(0) + 2 * places->frameWidth()
            + places->verticalScrollBar()->sizeHint().width() + 4;
        const int width = std::min(wanted, dialog->width() / 3);
        const QList<int> sizes = splitter->sizes();
        if (width > sizes.value(0))
            splitter->setSizes({width, std::max(1, sizes.value(0) + sizes.value(1) - width)});
    }
};

} // namespace

QSize fileDialogOpeningSize(const QRect &available)
{
    const QSize room(available.width() * 9 / 10, available.height() * 9 / 10);
    return QSize(960, 600).boundedTo(room);
}

void openFileDialogsWide()
{
    static FileDialogSizer *sizer = nullptr;
    if (sizer || !qApp)
        return;
    sizer = new FileDialogSizer(qApp);
    qApp->installEventFilter(sizer);
}
