#include "widgets/dialogs/FileDialogSize.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QScreen>

#include <algorithm>

namespace {

class FileDialogSizer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *dialog = qobject_cast<QFileDialog *>(watched);
        if (!dialog || dialog->property(sizedProperty).toBool())
            return false;
        dialog->setProperty(sizedProperty, true);
        const QScreen *screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return false;
        const QRect available = screen->availableGeometry();
        const QSize wanted = fileDialogOpeningSize(available).expandedTo(dialog->size());
        // Grown about its centre, so that it stays over its parent, then kept on the screen.
        QRect frame(QPoint(), wanted);
        frame.moveCenter(dialog->geometry().center());
        frame.moveLeft(
            std::clamp(frame.left(), available.left(), std::max(available.left(), available.right() - frame.width())));
        frame.moveTop(
            std::clamp(frame.top(), available.top(), std::max(available.top(), available.bottom() - frame.height())));
        dialog->setGeometry(frame);
        return false;
    }

private:
    static constexpr const char *sizedProperty = "klvOpeningSizeSet";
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
