/*
 * Turns a bare label into one of four small widgets. setType() stores the number and runs one
 * builder: three of them lay child widgets in a row without gaps inside the label, the fourth sets
 * the label's own text. The builders set the width from font metrics plus a few pixels and leave
 * the height as it was. A click on a link only emits a signal, so what follows is up to whoever
 * connected to it.
 */
#include "widgets/labels/Label.h"

#include "widgets/buttons/PushButton.h"

#include <QHBoxLayout>

namespace {

// The links are measured as bare text, so they are drawn as bare text whatever the window's sheet says.
const QString flatLink = QStringLiteral("border:none;background:transparent;padding:0px;");

// The bounding rectangle can differ from the room the text takes when laid out; the builders add 6
// or 8 pixels to the sum.
int textWidth(const QFont &font, const QString &text)
{
    return QFontMetrics(font).boundingRect(text).width();
}

QFont withPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

QHBoxLayout *promptLayout(QWidget *label)
{
    auto *layout = new QHBoxLayout(label);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

PushButton *promptLink(QWidget *label, const QString &text, const QString &styleSheet)
{
    auto *link = new PushButton(label);
    link->setMinimumHeight(20);
    link->setStyleSheet(styleSheet);
    link->setCursor(Qt::PointingHandCursor);
    link->setFocusPolicy(Qt::NoFocus);
    link->setText(text);
    // promptLayout() must have run before, as layout() is null without it. The parts stand from
    // left to right in the order in which they are added.
    label->layout()->addWidget(link);
    return link;
}

} // namespace

Label::Label(QWidget *parent) : QLabel(parent)
{ }

void Label::setType(int type, const QString &text)
{
    m_type = type;
    switch (type) {
    case RegisterPrompt:
        buildRegisterPrompt();
        break;
    case LoginPrompt:
        buildLoginPrompt();
        break;
    case CodeDestination:
        buildCodeDestination(text);
        break;
    case DialogTitle:
        buildTitle(text);
        break;
    default:
        break;
    }
}

QWidget *Label::addPromptText(const QString &text, const QString &styleSheet)
{
    auto *part = new QLabel(this);
    part->setMinimumHeight(20);
    part->setStyleSheet(styleSheet);
    part->setAlignment(Qt::AlignCenter);
    part->setText(text);
    layout()->addWidget(part);
    return part;
}

void Label::buildRegisterPrompt()
{
    // The size measured must stay equal to the 13px in both style sheets below, or the width no
    // longer fits the text.
    const QFont measure = withPixelSize(QFont(), 13);
    const QString prompt = tr("还没有账号？");
    const QString link = tr("立即注册");
    promptLayout(this);
    addPromptText(prompt, QStringLiteral("QLabel{font-size:13px;color:white;}"));
    auto *button
        = promptLink(this, link, QStringLiteral("PushButton{font-size:13px;color:rgb(0,150,251);%1}").arg(flatLink));
    connect(button, &QPushButton::clicked, this, &Label::gotoRegister);
    resize(textWidth(measure, prompt) + textWidth(measure, link) + 6, height());
    // A label 160 wide in a window 400 wide goes to x = 120. move() counts from the parent's left
    // edge, so this is the middle of the window when the parent starts at that edge.
    move((window()->width() - width()) / 2, y());
}

void Label::buildLoginPrompt()
{
    const QFont measure = withPixelSize(font(), 12);
    const QString prompt = tr("已有账号？");
    const QString link = tr("登录");
    promptLayout(this);
    addPromptText(prompt, QStringLiteral("QLabel{color:white;font-size:12px;}"));
    auto *button
        = promptLink(this, link, QStringLiteral("PushButton{color:rgb(0,150,251);font-size:12px;%1}").arg(flatLink));
    connect(button, &QPushButton::clicked, this, &Label::gotoLogin);
    resize(textWidth(measure, prompt) + textWidth(measure, link) + 8, height());
}

void Label::buildCodeDestination(const QString &destination)
{
    const QFont measure = withPixelSize(font(), 12);
    const QString prompt = tr("验证码将发送至:");
    promptLayout(this);
    addPromptText(prompt, QStringLiteral("QLabel{color:white;font-size:12px;}"));
    addPromptText(destination, QStringLiteral("QLabel{color:rgb(0,150,251);font-size:12px;}"));
    resize(textWidth(measure, prompt) + textWidth(measure, destination) + 8, height());
}

void Label::buildTitle(const QString &title)
{
    QFont measure = withPixelSize(font(), 18);
    // Bold text runs wider, so the weight must match the 700 in the sheet below.
    measure.setWeight(QFont::Bold);
    resize(textWidth(measure, title) + 6, height());
    setStyleSheet(QStringLiteral("QLabel{color:rgb(1,246,241);font:700 18px;}"));
    setText(title);
}
