/*
 * Builds the style sheet by filling one template in two passes: the numbered placeholders take the
 * entries of the dark or the light table, then the tokens between at signs take picture paths and
 * colours computed for the current theme. The order of the passes matters, because several light
 * entries are themselves tokens that the second pass has to resolve. Nothing is kept between
 * calls, so after a change of theme the sheet has to be asked for and set again. The selectors
 * match class names and object names given elsewhere, so renaming a widget drops its rules without
 * an error.
 */
#include "shell/MainWindowStyle.h"

#include "core/Preferences.h"
#include "widgets/Theme.h"

#include <QStringList>

namespace {

// Placeholders %1 to %19, in order. %9, the icon suffix, is taken by the pictures below.
const char *const darkValues[] = {"white", "#00dffd", "#1b1b20",
    "qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0.3, stop:0 rgba(50, 105, 157, 255), stop:1 rgba(50, 105, "
    "157, 0))",
    "black", "#0CDEFF", "#0CDEFF", "white", "", "#5c5b5e", "#CCCCCC", "#BBBBBB", "#3e3d45", "#514f59", "white",
    "#3df3f7", "#222831", "rgb(132,132,132)", "white"};
// The same nineteen places as the dark table, in the same order, since the loop below reads either
// one by placeholder number less one: a dropped entry would shift the later colours and make the
// read of %19 run past the end. An entry may be a token. The combo box's "1px solid %2" first
// becomes "1px solid @accent@" here and gets its colour in the second pass, while the dark table
// puts #00dffd there at once.
const char *const lightValues[]
    = {"#333333", "@accent@", "#bad5fe", "transparent", "#eef8ff", "#2C3C58", "@accent@", "@checkBorder@", "_light",
        "#898989", "#CCCCCC", "#BBBBBB", "#eeeeee", "#aaaaaa", "@accent@", "@accent@", "#c9e0fb", "#505050", "black"};

// A scroll area fills its contents with the palette's window colour, which is the light theme's grey in both
// themes: the contents of the bars inside the pages are transparent, so that the theme's panels show through.
const char templateText[] = R"(
QPushButton{border:none;padding:3px 6px;}
QTreeWidget{outline:none;border:none;background:transparent;font-size:14px;color:%1;}
QTreeWidget::item{height:23px;}
QTreeWidget::item:hover,QTreeWidget::item:selected{background:transparent;color:@accent@;}
QTreeWidget::branch:closed:has-children{image:url(@treeClose@);}
QTreeWidget::branch:open:has-children{image:url(@treeOpen@);}
QTreeWidget::branch:closed:has-children:hover{image:url(@treeCloseHover@);}
QTreeWidget::branch:open:has-children:hover{image:url(@treeOpenHover@);}
QScrollBar:vertical{background:transparent;width:6px;}
QScrollBar:horizontal{background:transparent;height:6px;}
QScrollBar::handle{background:%12;border-radius:3px;min-height:18px;min-width:18px;}
QScrollBar::handle:hover{background:%11;}
QScrollBar::add-line,QScrollBar::sub-line,QScrollBar::add-page,QScrollBar::sub-page{background:transparent;border:none;}
QCheckBox{color:%1;font-size:13px;}
QCheckBox::indicator{width:10px;height:10px;border:1px solid %8;border-radius:2px;}
QCheckBox::indicator:checked{image:url(@checkBox@);}
QComboBox{border:1px solid %2;border-radius:2px;background:transparent;font-size:14px;color:%15;padding-left:6px;}
QComboBox:hover{color:%16;}
QComboBox::drop-down{border:none;}
QComboBox::down-arrow{image:url(@dropDown@);}
QComboBox QAbstractItemView{font-size:14px;border:1px solid %2;background:%17;color:%1;}
QComboBox QAbstractItemView::item{border:none;padding:2px;color:%1;}
QComboBox QAbstractItemView::item:hover,QComboBox QAbstractItemView::item:selected{color:%2;}
QListWidget{font-size:14px;background:transparent;}
QListWidget::item{color:%1;}
QListWidget::item:hover,QListWidget::item:selected{color:%2;}
QSplitter::handle,QSplitter::handle:pressed{background:%3;}
QTableWidget{color:%1;background:transparent;gridline-color:%10;}
QTableWidget::item:selected{color:white;background:@captionBlue@;}
QHeaderView::section{background:transparent;color:%1;border:1px solid @accent@;border-left:none;}
ScrollArea,#topFormScrollAreaContents,#tabBarScrollAreaContents,#funAreaBtnGroupContents,#schematicToolBarContents,#pcbBtnGroupScrollAreaContents,
#btnScrollArea #scrollAreaWidgetContents{background:transparent;}
#tabBarScrollArea{border:1px solid @accent@;}
#bodyLeftStackedWidget{border:1px solid @accent@;border-top:none;}
#searchLineEdit{border:1px solid %2;border-left:none;border-right:none;background:transparent;color:%1;}
#searchBtn{border:1px solid %2;color:%2;background:transparent;}
#showOrHideSearchListBtn{border:1px solid %2;border-left:none;background:transparent;}
#personalCenterPage,#personalCenterPage #tabPagesStackedWidget{background:%5;}
#personalCenterPage #tabBarWidget{background:rgb(4,129,215);}
#personalCenterPage #tabBarWidget QPushButton:checked{color:white;background:@captionBlue@;}
#personalCenterPage QLabel{color:%1;font-size:16px;}
#personalCenterPage #feedbackTitleLabel{color:%6;}
#personalCenterPage QCheckBox::indicator{border:1px solid %7;}
PcbPage QGraphicsView{background:transparent;border:none;}
PcbPage #pcbBtnGroup QPushButton{color:%18;font-size:13px;border-right:1px solid @accent@;}
PcbPage #pcbBtnGroup QPushButton:hover,PcbPage #pcbBtnGroup QPushButton:checked{color:%19;}
PcbPage #failureLabel{color:%1;font-size:16px;}
FunAreaPage #rightToolWidget{border-left:1px solid @accent@;}
FunAreaPage #funAreaBtnGroup PushButton:checked,FunAreaPage #hideBtnGroupBtn{background:%4;}
#schematicPage QLabel,#crashAnalysisPage QLabel,#bootUpDetectPage QLabel,#faultLocationPage QLabel,#partSearchPage QLabel,#hardwareSearchPage QLabel,#signalDetectPage QLabel,#chipDetectPage QLabel,#chargeDetectPage QLabel{color:%1;font-size:14px;}
#schematicPage #failureLabel{color:%1;font-size:16px;}
#schematicPage QLineEdit,#crashAnalysisPage QLineEdit,#bootUpDetectPage QLineEdit,#faultLocationPage QLineEdit,#partSearchPage QLineEdit,#hardwareSearchPage QLineEdit,#signalDetectPage QLineEdit,#chipDetectPage QLineEdit,#chargeDetectPage QLineEdit{border:1px solid %7;}
#schematicPage QFrame[frameShape="4"],#schematicPage QFrame[frameShape="5"],#crashAnalysisPage QFrame[frameShape="4"],#crashAnalysisPage QFrame[frameShape="5"],#bootUpDetectPage QFrame[frameShape="4"],#bootUpDetectPage QFrame[frameShape="5"],#faultLocationPage QFrame[frameShape="4"],#faultLocationPage QFrame[frameShape="5"],#partSearchPage QFrame[frameShape="4"],#partSearchPage QFrame[frameShape="5"],#hardwareSearchPage QFrame[frameShape="4"],#hardwareSearchPage QFrame[frameShape="5"],#signalDetectPage QFrame[frameShape="4"],#signalDetectPage QFrame[frameShape="5"],#chipDetectPage QFrame[frameShape="4"],#chipDetectPage QFrame[frameShape="5"],#chargeDetectPage QFrame[frameShape="4"],#chargeDetectPage QFrame[frameShape="5"]{color:@accent@;}
#bootUpDetectPage #voltageValueLabel{color:#FF2727;border:1px solid #979797;}
#bootUpDetectPage #currentValueLabel{color:#00FF5F;border:1px solid #979797;}
#bootUpDetectPage QPushButton:hover{background:%13;}
#bootUpDetectPage QPushButton:pressed{background:%14;}
JoinPage QLabel{color:%1;font-size:14px;}
LayoutPage QLabel{color:%1;}
LayoutPage #failureLabel{font-size:16px;}
JoinPage #faultRemarkLabel,JoinPage #titleLabel{font-size:15px;font-weight:bold;}
JoinPage QCheckBox{font-size:14px;}
)";

} // namespace

// Reads the theme flag at the moment of the call and returns a finished sheet; applying it is left
// to the caller.
QString mainWindowStyleSheet()
{
    // The pointer drops the length of the table, so the 19 in the loop is what bounds the reads. A
    // new placeholder needs an entry in both tables and a higher start of the loop.
    const char *const *values = g_darkTheme ? darkValues : lightValues;
    // A fresh copy, as the replacements work in place. In the loop "%%1" with 12 filled in gives
    // the text "%12", which becomes #BBBBBB; had %1 gone first, the dark theme would have turned
    // "%12" into "white2".
    QString sheet = QString::fromLatin1(templateText);
    // Filled from the highest number down, so that %1 does not take the start of %10 to %19.
    for (int i = 19; i >= 1; --i)
        sheet.replace(QStringLiteral("%%1").arg(i), QString::fromLatin1(values[i - 1]));
    // These tokens can stand in any order, unlike the numbers: the closing at sign keeps
    // @treeClose@ from matching the start of @treeCloseHover@. The values are worked out before
    // the replacing starts, in both themes, even where a token is not used: the dark table has no
    // @checkBorder@, so that replacement finds nothing.
    const std::pair<const char *, QString> pictures[] = {
        {"@treeClose@", themedPicture(QStringLiteral(":/imgs/contents_widget/tree_close_icon%1.png"))},
        {"@treeOpen@", themedPicture(QStringLiteral(":/imgs/contents_widget/tree_open_icon%1.png"))},
        {"@treeCloseHover@", themedPicture(QStringLiteral(":/imgs/contents_widget/tree_close_icon_hover%1.png"))},
        {"@treeOpenHover@", themedPicture(QStringLiteral(":/imgs/contents_widget/tree_open_icon_hover%1.png"))},
        {"@checkBox@", themedPicture(QStringLiteral(":/imgs/login_dialog/checkbox_icon%1.png"))},
        {"@dropDown@", themedPicture(QStringLiteral(":/imgs/top_form/searchbox_dropdown_icon_hover%1.png"))},
        {"@captionBlue@", captionBlue()},
        {"@accent@", accentInk()},
        // The light check boxes' #AAAAAA frame, darkened only as far as it needs to read on the darkest ground they
        // stand on, the board's layer bar (the pages' #eef8ff is lighter).
        {"@checkBorder@", readableInk(QColor(0xAA, 0xAA, 0xAA), QColor(0xba, 0xd5, 0xfe), 4.5).name()},
    };
    // Replaces each occurrence of a token, whether it came from the template or from a light entry
    // put in by the first pass.
    for (const auto &[token, path] : pictures)
        sheet.replace(QLatin1String(token), path);
    // The tokens used in the template and in the light table have their pairs above. A new token
    // without a pair would reach Qt's style sheet parser as raw text.
    return sheet;
}
