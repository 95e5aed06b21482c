/*
 * Holds one table entry per tool bar button number, with the object name, picture path, command,
 * hint title and hint text, and builds a push button from an entry. The button takes its enabled
 * state from the host's action for the command and triggers that action when clicked. It hands its
 * hint to a hover listener. The static accessors index the table directly, so a number must lie in
 * 0 to COUNT - 1. The order of the entries fixes each button's number.
 */
#include "shell/ToolbarButton.h"

#include "ui/HoverHintMouseListener.h"
#include "ui/SheetHost.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QAction>

namespace {

// One row of the table; both texts are UTF-16 literals, read with QString::fromUtf16.
struct ButtonEntry
{
    const char *name;
    // A path handed to UiUtil::getIcon; a picture it cannot load leaves the button showing text
    // instead.
    const char *image;
    // The command whose action the host supplies; the button's state and clicks both go through
    // that action.
    Command command;
    // Every row's title ends in the three characters ボタン, which the text-only face drops.
    const char16_t *title;
    // The body of the hint, which may hold HTML such as <br>.
    const char16_t *text;
};

// clang-format off
const ButtonEntry BUTTONS[ToolbarButton::COUNT] = {
    {"new", "common/top/top_new.gif", Command::New, u"新規作成ボタン",
     u"おなまえリストシートを新規に作成します。<br>このシートに命名候補が表示されます。"},
    {"open", "common/top/top_open.gif", Command::Open, u"開くボタン",
     u"保存したおなまえリストシートを現在開いているおなまえリストシートに読み込みます。"},
    {"save", "common/top/top_save.gif", Command::Save, u"保存ボタン",
     u"現在選択しているおなまえリストシートをファイルに保存します。保存したファイルは「開く」ボタンで再度編集できます。"},
    {"print", "common/top/top_print.gif", Command::Print, u"印刷ボタン", u"現在選択しているおなまえリストシートを印刷します。"},
    {"easyvarola", "common/top/top_easyvarola.gif", Command::EasyVarolaDialog, u"簡単命名ボタン",
     u"ヴァロラを使い始めの方でも簡単に希望の名前を探すことができます。簡単命名シートで名前候補を検索することで、おなまえリス"
     u"トシートに候補が追加されます。追加後、さらに一発名前検索から名前候補を絞り込むことができます。"},
    {"varola", "common/top/top_varola.gif", Command::VarolaDialog, u"命名ボタン",
     u"命名シートが表示されます。このシートを用いて名前候補を検索することで、おなまえリストシートに候補が追加されます。追加後"
     u"、さらに一発名前検索から名前候補を絞り込むことができます。簡単命名シートでの名前候補検索に慣れた方にお勧めです。"},
    {"clear", "common/top/top_clear.gif", Command::NameDelete, u"クリアボタン",
     u"現在選択中のおなまえリストシートでお気に入りにしていないすべての名前を削除することができます。"},
    {"option", "common/top/top_option.gif", Command::OptionDialog, u"設定ボタン",
     u"設定シートを表示します。ヴァロラの動作を設定できます。"},
    {"shortjudge", "common/top/top_shortjudge.png", Command::ShortCommentDialog, u"簡易判断ボタン",
     u"簡易判断シートを表示します。このシートはおなまえリストシートで選択中の名前の簡単な姓名判断の結果を表示します。詳細な診"
     u"断結果は姓名判断シートでご覧になれます。"},
    {"detailjudge", "common/top/top_detailjudge.png", Command::DetailJudgeDialog, u"姓名判断ボタン",
     u"姓名判断シートを表示します。おなまえリストシートで選択中か、一番左の□をチェックした名前の詳細な姓名判断をご覧になれま"
     u"す。「選択中の名前をブラウザ表示」を選んでブラウザを表示すると印刷できます。"},
    {"jisyo", "common/top/top_jisyo.gif", Command::UserJisyoDialog, u"漢字辞書ボタン",
     u"漢字辞書シートを表示します。このシートでは漢字の画数一覧・読みを表示します。また、おなまえの検索時に使いたくない漢字を"
     u"指定できます。"},
    {"help", "common/top/top_help.gif", Command::HelpDialog, u"ヘルプボタン", u"ヴァロラの詳細な使用方法を表示します。"},
};
// clang-format on

} // namespace

QString ToolbarButton::buttonName(int number)
{
    return QString::fromLatin1(BUTTONS[number].name);
}

Command ToolbarButton::command(int number)
{
    return BUTTONS[number].command;
}

QString ToolbarButton::imagePath(int number)
{
    return QString::fromLatin1(BUTTONS[number].image);
}

QString ToolbarButton::hintTitle(int number)
{
    return QString::fromUtf16(BUTTONS[number].title);
}

QString ToolbarButton::hintText(int number)
{
    // UiUtil::hintHtml joins the title and the text into the block the hover panel shows.
    return UiUtil::hintHtml(hintTitle(number), QString::fromUtf16(BUTTONS[number].text));
}

ToolbarButton::ToolbarButton(SheetHost &host, int number)
{
    setObjectName(buttonName(number));
    QAction *action = host.action(command(number));
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    UiUtil::setButtonFace(this, AppEnvironment::BACKGROUND_COLOR);
    const QIcon icon = UiUtil::getIcon(this, imagePath(number));
    // Without a picture, the face shows the title minus its last three characters, so 新規作成ボタン
    // reads 新規作成.
    if (icon.isNull()) {
        // Until the pictures are there, the button names its command.
        setText(hintTitle(number).chopped(3));
    } else {
        setIcon(icon);
        // Uses the icon's first available size, so the picture shows at its own size.
        setIconSize(icon.availableSizes().value(0));
    }
    setEnabled(action->isEnabled());
    // Keeps the button enabled or disabled in step with the action each time the action changes.
    connect(action, &QAction::changed, this, [this, action] { setEnabled(action->isEnabled()); });
    connect(this, &QPushButton::clicked, action, &QAction::trigger);
    // Shows this button's hint while the pointer rests on it.
    installEventFilter(new HoverHintMouseListener(hintText(number), this, host));
}
