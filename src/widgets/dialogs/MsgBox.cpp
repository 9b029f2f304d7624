/*
 * Builds a message box whose title, icon and buttons follow from its type, and whose height
 * follows from its message. The constructor lays out an empty form, fills it from the table row
 * for the type, then sets the text and grows the box if the text needs it. The message label
 * measures and paints with the same line-breaking routine, so the height reserved is the height
 * drawn. The static functions all go through run, which blocks until the box closes.
 */
#include "widgets/dialogs/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>
#include <QVBoxLayout>

#include <cmath>

#include <iterator>
#include <memory>

namespace {

// What sets one type apart from another. The table's rows must stay in the order of MsgBox::Type,
// because the type is the index: Question is 2, the third row, the one with a cancel button. The
// texts are only marked for translation here and are translated when a box is built.
struct Look
{
    const char *title;
    const char *icon;
    const char *confirm;
    bool cancel;
};

// By type.
const Look looks[] = {
    {QT_TRANSLATE_NOOP("MsgBox", "成功"), ":/imgs/message_box/success_icon.png", QT_TRANSLATE_NOOP("MsgBox", "好"),
        false},
    {QT_TRANSLATE_NOOP("MsgBox", "提示"), ":/imgs/message_box/info.png", QT_TRANSLATE_NOOP("MsgBox", "好"), false},
    {QT_TRANSLATE_NOOP("MsgBox", "询问"), ":/imgs/message_box/question_icon.png", QT_TRANSLATE_NOOP("MsgBox", "确定"),
        true},
    {QT_TRANSLATE_NOOP("MsgBox", "警告"), ":/imgs/message_box/warning_icon.png", QT_TRANSLATE_NOOP("MsgBox", "好"),
        false},
};

// The message: wrapped at word boundaries, and inside a word too long for the box's width (a path, an
// instrument's reply) where it must, so that the box keeps its width and the word shows whole over several lines.
class MessageLabel : public QLabel
{
public:
    using QLabel::QLabel;

    bool hasHeightForWidth() const override { return true; }
    // Rounded up, so that a fractional height never cuts the last line: 37.2 becomes 38.
    int heightForWidth(int width) const override
    {
        QTextLayout layout;
        return int(std::ceil(layOut(layout, width)));
    }
    // The height that a width needs comes from heightForWidth.
    QSize minimumSizeHint() const override
    {
        // Kept small whatever the text, so that a long word cannot force the layout to widen the
        // box.
        return QSize(fontMetrics().averageCharWidth() * 10, fontMetrics().height());
    }
    QSize sizeHint() const override
    {
        // The width of the text on one line, up to 40 average characters. With an average of 8
        // pixels, a text of 100 keeps 100 and one of 900 gets 320.
        const int width = std::min(fontMetrics().horizontalAdvance(text()), fontMetrics().averageCharWidth() * 40);
        return QSize(width, heightForWidth(width));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const QRect area = contentsRect();
        QTextLayout layout;
        const qreal height = layOut(layout, area.width());
        // Centres the text vertically: 40 pixels of text in an area of 100 start 30 down. A text
        // taller than the area starts at its top instead of above it.
        layout.draw(&painter, QPointF(area.left(), area.top() + std::max(0.0, (area.height() - height) / 2)));
    }

private:
    // The text's lines at this width; their height.
    qreal layOut(QTextLayout &layout, int width) const
    {
        QString shown = text();
        // QTextLayout handles a single paragraph and breaks it at line separators, not at newline
        // characters.
        shown.replace(u'\n', QChar::LineSeparator);
        layout.setText(shown);
        layout.setFont(font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        qreal height = 0;
        layout.beginLayout();
        // createLine returns an invalid line once the text is used up. QTextLayout does not stack
        // lines itself, so each is placed at the height so far: three lines of 20 go to 0, 20 and
        // 40, and the result is 60.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        return height;
    }
};

QPushButton *formButton(const char *name)
{
    auto *button = new QPushButton;
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(75, 23);
    // Lets the dialog treat the button that has the focus as its default, which the
    // QPushButton:default rule then highlights.
    button->setAutoDefault(true);
    return button;
}

} // namespace

MsgBox::MsgBox(int type, const QString &text, QWidget *parent)
    : FramelessDialog(QStringLiteral(":/imgs/dialog/form_bg_01_icon.png"), Drag::WholeWindow, parent), m_type(type)
{
    // Creates the labels and buttons that the lines below fill, so it has to run first.
    buildForm();
    // A type outside the table gets no title, icon or button texts here, but its message is still
    // shown.
    if (type >= 0 && type < int(std::size(looks))) {
        const Look &look = looks[type];
        setTitle(tr(look.title));
        m_icon->setPixmap(QPixmap(QLatin1String(look.icon)));
        m_confirm->setText(tr(look.confirm));
        if (look.cancel)
            m_cancel->setText(tr("取消"));
        else
            m_cancel->hide();
    }
    m_message->setText(text);
    // A long message makes the box taller, never wider.
    ensurePolished();
    // Polishing has applied the style sheet's 16-pixel font, so this measures the real text. A
    // need of 340 makes the box 501 x 340; a need of 200 leaves it at 282.
    if (const int needed = layout()->totalHeightForWidth(width()); needed > height())
        resize(width(), needed);
}

void MsgBox::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MsgBox"));
    resize(501, 282);
    setStyleSheet(QStringLiteral(
        "QPushButton { outline: none; font-size: 14px;; color: rgb(124, 180, 203); image: "
        "url(:/imgs/dialog/button_bg_icon.png); }\nQPushButton:hover { color: white; }\nQPushButton:default { "
        "color: white; image: url(:/imgs/dialog/button_bg_default_icon.png);  }"));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    auto *titleWidget = new QWidget(this);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    titleWidget->setMinimumHeight(24);
    titleWidget->setMaximumHeight(24);
    auto *titleLayout = new QHBoxLayout(titleWidget);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    auto *emptyTitle = new QLabel(titleWidget); // the title shown is the chrome's title label
    emptyTitle->setObjectName(QStringLiteral("label_title"));
    emptyTitle->setFixedHeight(24);
    titleLayout->addWidget(emptyTitle);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("bodyWidget"));
    // The body takes the spare height, so a taller box gives its extra room to the message.
    body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    bodyLayout->setSpacing(12);
    bodyLayout->setContentsMargins(30, 20, 30, 0);
    m_icon = new QLabel(body);
    m_icon->setObjectName(QStringLiteral("label_icon"));
    m_icon->setFixedSize(32, 32);
    m_message = new MessageLabel(body);
    m_message->setObjectName(QStringLiteral("label_msg"));
    m_message->setStyleSheet(QStringLiteral("QLabel {border: none;font-size: 16px;color: white;}"));
    m_message->setWordWrap(true);
    bodyLayout->addWidget(m_icon);
    bodyLayout->addWidget(m_message);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(12);
    // Only the bottom margin changes; the other three keep the style's values.
    const QMargins margins = buttons->contentsMargins();
    buttons->setContentsMargins(margins.left(), margins.top(), margins.right(), 20);
    m_confirm = formButton("btn_confirm");
    m_cancel = formButton("btn_cancel");
    // Equal stretches on both sides centre the buttons, and also centre the confirm button alone
    // when the cancel button is hidden.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(m_confirm);
    buttons->addWidget(m_cancel);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    layout->addWidget(titleWidget);
    layout->addWidget(body);
    layout->addLayout(buttons);
    // Finds the buttons by object name below this dialog. They have no parent until addLayout
    // takes their row, so this must come last.
    QMetaObject::connectSlotsByName(this);
}

void MsgBox::on_btn_confirm_clicked()
{
    accept();
}

void MsgBox::on_btn_cancel_clicked()
{
    reject();
}

int MsgBox::run(int type, const QString &text)
{
    // The box has no parent, so the pointer owns it and deletes it once exec has returned.
    const std::unique_ptr<MsgBox> box(new MsgBox(type, text));
    return box->exec();
}

int MsgBox::success(const QString &text)
{
    return run(Success, text);
}

int MsgBox::information(const QString &text)
{
    return run(Information, text);
}

int MsgBox::question(const QString &text)
{
    return run(Question, text);
}

int MsgBox::warning(const QString &text)
{
    return run(Warning, text);
}
