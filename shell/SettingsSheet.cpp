#include "shell/SettingsSheet.h"

#include "shell/SliderSettingPanel.h"
#include "shell/DecorativeStrip.h"
#include "ui/FixedSizeButton.h"
#include "ui/HoverHintMouseListener.h"
#include "ui/SettingOptionPanel.h"
#include "ui/SheetHost.h"
#include "ui/ScreenMetrics.h"
#include "ui/UiUtil.h"
#include "ui/WindowFrameFit.h"
#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "settings/Settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString HELP_TITLE = QStringLiteral("設定シートヘルプ");
// Every caption wraps at the same width and every choice takes the same width, so the buttons
// stand in columns from row to row.
constexpr int CAPTION_WIDTH = 200;
constexpr int CHOICE_WIDTH = 100;
// On a screen too low for the sheet the captions widen by steps of this, which puts some of them
// back on one line, until the sheet fits or none wraps.
constexpr int CAPTION_WIDTH_STEP = 50;
// Air above and below the row of buttons, which has no border of its own.
constexpr int BUTTON_ROW_GAP = 6;

struct OptionRowText
{
    SettingKey key;
    QString label;
    Choice first;
    Choice second;
    QString hintTitle;
    QString hintText;
};

const Choice DO{QStringLiteral("する"), 1};
const Choice DO_NOT{QStringLiteral("しない"), 0};
const Choice INCLUDE{QStringLiteral("含める"), 1};
const Choice EXCLUDE{QStringLiteral("含めない"), 0};

// The option rows by setting; the sheet lists them in the order of the settings.
std::vector<OptionRowText> optionRowTexts()
{
    const QString title = AppEnvironment::productTitle();
    const QString shortTitle = UiUtil::getPlatformTitleShort();
    return {
        {SettingKey::AUTO_HELP_DIALOG, QStringLiteral("起動時にヘルプを表示"), DO, DO_NOT, HELP_TITLE,
         QStringLiteral("このオプションで「する」を選ぶと") + shortTitle
             + QStringLiteral("を起動時にヘルプシートが自動表示されます。")},
        {SettingKey::AUTO_INPUT_DIALOG, QStringLiteral("命名シートを検索後自動的に閉じる"), DO, DO_NOT, HELP_TITLE,
         QStringLiteral(
             "命名シートで検索実行結果ヒットする名前があった場合に命名シートを自動的に閉じるかどうかを指定します。")},
        {SettingKey::AUTO_NAME_EXTENSION, QStringLiteral("保存時に自動的に拡張子を追加"), DO, DO_NOT, HELP_TITLE,
         QStringLiteral("このオプションで「する」を選ぶと、おなまえリストシートを保存するときにファイル名の最後に拡張子"
                        "「.vrl」が自動的に追加されます。")},
        {SettingKey::AUTO_SHORT_DIALOG, QStringLiteral("簡易判断シートを自動的に表示"), DO, DO_NOT, HELP_TITLE,
         QStringLiteral("簡易判断シートを表示するかどうかを指定します。")},
        {SettingKey::CONFIRM_CLOSE, QStringLiteral("おなまえリストシートを閉じる時に保存確認をする"), DO, DO_NOT,
         HELP_TITLE,
         QStringLiteral("このオプションで「する」を選ぶと") + shortTitle
             + QStringLiteral("終了時におなまえリストシートを保存するかどうかの確認画面が出ます。")},
        {SettingKey::DOUNDO, QStringLiteral("おなまえリストシートのUNDOを"), INCLUDE, EXCLUDE, HELP_TITLE,
         QStringLiteral(
             "このオプションで「しない」を選ぶと、検索シートで「戻る」が実行できなくなります。検索の動作が遅い場合などに"
             "「しない」を選んでください。 ")},
        {SettingKey::HIT_ZERO_INFO, QStringLiteral("命名シートで名前がヒットしない場合に通知"), DO, DO_NOT, HELP_TITLE,
         QStringLiteral("命名シートで検索実行結果ヒット件数が0件の場合にその情報をシートに表示するかを指定します。")},
        {SettingKey::LISTSHEET_BACKGROUND, QStringLiteral("おなまえリストシート印刷に背景を"), INCLUDE, EXCLUDE,
         HELP_TITLE,
         QStringLiteral(
             "このオプションで「ない」を選ぶと、おなまえリストシートをブラウザに表示する時に背景が無地となります。")},
        {SettingKey::NAMELIST_FONTSIZE, QStringLiteral("おなまえリストシートのフォントサイズを大きく"), DO, DO_NOT,
         HELP_TITLE,
         QStringLiteral("このオプションで「する」を選ぶと、なまえシートの文字サイズを大きくします。高解像度で") + title
             + QStringLiteral("をご利用の場合に「する」を選択してください。")},
        {SettingKey::PRINT_LUCK, QStringLiteral("詳細印刷に吉凶を含める"), INCLUDE, EXCLUDE, HELP_TITLE,
         QStringLiteral(
             "姓名判断の表示内容を印刷するときに、吉、凶などの運勢まで含めて印刷するかどうかを指定します。運勢を気にしない"
             "場合にはこのオプションを含めないにします。")},
        {SettingKey::USERJISYO_FONTSIZE, QStringLiteral("漢字辞書シートのフォントサイズを大きく"), DO, DO_NOT,
         QStringLiteral("漢字辞書シートヘルプ"),
         QStringLiteral("このオプションで「する」を選ぶと、漢字辞書シートの文字サイズを大きくします。高解像度で")
             + title + QStringLiteral("をご利用の場合に「する」を選択してください。")},
        {SettingKey::USER_MODE,
         QStringLiteral("モード"),
         {QStringLiteral("エキスパート"), 1},
         {QStringLiteral("ビギナー"), 0},
         HELP_TITLE,
         QStringLiteral(
             "エキスパートの場合には、起動時に命名シートが、ビギナーの場合には、起動時に簡単命名シートがたちあがります。")},
    };
}

const OptionRowText *findRowText(const std::vector<OptionRowText> &texts, SettingKey key)
{
    for (const OptionRowText &each : texts) {
        if (each.key == key)
            return &each;
    }
    return nullptr;
}

QString sliderHint()
{
    return UiUtil::hintHtml(
        HELP_TITLE, QStringLiteral("姓名判断シートで表示されている名前リストの印刷時のオプションです。一度に印刷する"
                                   "名前リストの最大数を指定します。 "));
}

constexpr int FONT_ROWS_LARGE_SCREEN_DEFAULT = 1;
constexpr SettingKey FONT_SIZE_KEYS[] = {SettingKey::NAMELIST_FONTSIZE, SettingKey::USERJISYO_FONTSIZE};
constexpr int PRINT_COUNT_MAXIMUM = 50;

} // namespace

SettingsSheet::SettingsSheet(SheetHost &host)
    : QDialog(host.hostWindow())
    , m_host(host)
{
    UiUtil::setUpModelessSheet(this, QStringLiteral("settingsSheet"), QStringLiteral("設定シート"));

    Settings &settings = Settings::getInstance();
    settings.load();
    // On a large screen the larger fonts read better, so 初期設定 restores them; today's values stay.
    if (UiUtil::isLargeScreen()) {
        for (const SettingKey key : FONT_SIZE_KEYS)
            settings.setDefault(key, FONT_ROWS_LARGE_SCREEN_DEFAULT);
    }
    buildRows();
    showCurrentValues();
}

void SettingsSheet::buildRows()
{
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->addWidget(createDecorativeStrip());

    const std::vector<OptionRowText> texts = optionRowTexts();
    for (const SettingDefinition &setting : SETTINGS) {
        const OptionRowText *text = findRowText(texts, setting.key);
        if (!text)
            continue;
        auto *row = new SettingOptionPanel(text->label, {text->first, text->second},
                                           UiUtil::hintHtml(text->hintTitle, text->hintText), m_host,
                                           SettingOptionPanel::Style::SettingsRow);
        row->setObjectName(settingName(setting.key));
        m_rowPanels.emplace(setting.key, row);
        column->addWidget(row);
    }

    const int initial = Settings::getInstance().defaultValue(SLIDER_KEY);
    m_printCountSlider = new SliderSettingPanel(QStringLiteral("印刷可能名前数"), 0, PRINT_COUNT_MAXIMUM, initial);
    m_printCountSlider->setObjectName(settingName(SLIDER_KEY));
    m_printCountSlider->installEventFilter(new HoverHintMouseListener(sliderHint(), m_printCountSlider, m_host));
    column->addWidget(m_printCountSlider);
    column->addSpacing(BUTTON_ROW_GAP);

    const QString title = AppEnvironment::productTitle();
    struct ButtonText
    {
        const char *name;
        QString caption;
        QString hintTitle;
        QString hintText;
        void (SettingsSheet::*action)();
    };
    // clang-format off
    const ButtonText buttons[] = {
        {"init", QStringLiteral("初期設定"), QStringLiteral("初期設定ボタン"),
         title + QStringLiteral("の設定をインストール時の状態に戻します。"), &SettingsSheet::initialise},
        {"save", QStringLiteral("保存"), QStringLiteral("保存ボタン"),
         title + QStringLiteral("の設定更新を保存します。次回起動時からも更新した設定が反映されるようになります。"),
         &SettingsSheet::save},
        {"close", QStringLiteral("閉じる"), QStringLiteral("閉じるボタン"),
         QStringLiteral("設定シートを閉じます。保存ボタンを押していない場合には、今回限り更新した設定内容が有効となります。次回起動時から"
                        "も更新内容を反映させたい場合には、保存ボタンを押して設定内容を保存するようにしてください。"),
         &SettingsSheet::closeSheet},
    };
    // clang-format on
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (const ButtonText &each : buttons) {
        auto *button = new FixedSizeButton(each.caption);
        button->setObjectName(QString::fromLatin1(each.name));
        button->setAutoDefault(false);
        button->installEventFilter(
            new HoverHintMouseListener(UiUtil::hintHtml(each.hintTitle, each.hintText), button, m_host));
        connect(button, &QPushButton::clicked, this, each.action);
        buttonRow->addWidget(button);
    }
    buttonRow->addStretch();
    column->addLayout(buttonRow);
    column->addSpacing(BUTTON_ROW_GAP);
    column->addWidget(createDecorativeStrip());

    fitToScreen();
    setSizeGripEnabled(true);
}

void SettingsSheet::setCaptionWidth(int width)
{
    for (const auto &[key, row] : m_rowPanels)
        row->setCaptionWidths(width, CHOICE_WIDTH);
    m_printCountSlider->setCaptionWidth(width);
    m_captionWidth = width;
}

void SettingsSheet::fitToScreen()
{
    // Until the window manager has framed the sheet, its frame is taken to be the main window's.
    QMargins frame = WindowFrameFit::frameMargins(this);
    if (frame.isNull() && parentWidget())
        frame = WindowFrameFit::frameMargins(parentWidget());
    const int room = ScreenMetrics::availableArea().height() - frame.top() - frame.bottom();
    int longestCaption = 0;
    for (const auto &[key, row] : m_rowPanels)
        longestCaption = std::max(longestCaption, row->label()->fontMetrics().horizontalAdvance(row->label()->text()));

    const int fitted = m_captionWidth;
    int width = CAPTION_WIDTH;
    setCaptionWidth(width);
    while (sizeHint().height() > room && width < longestCaption) {
        width = std::min(width + CAPTION_WIDTH_STEP, longestCaption);
        setCaptionWidth(width);
    }
    if (width == fitted)
        return;
    // The sheet's smallest size follows the new captions before the sheet is sized, not at the next
    // turn of the event loop.
    layout()->activate();
    // The laid-out size, which placing then clips to the screen (adjustSize would cap it at two
    // thirds of the screen and clip the captions).
    m_packedSize = sizeHint();
    UiUtil::placeDialog(this, m_packedSize.width(), m_packedSize.height());
}

SettingOptionPanel *SettingsSheet::row(SettingKey key) const
{
    const auto found = m_rowPanels.find(key);
    return found == m_rowPanels.end() ? nullptr : found->second;
}

void SettingsSheet::showCurrentValues()
{
    Settings &settings = Settings::getInstance();
    // A text or a double that a file gave a setting is no choice; its row stays as it was.
    for (const auto &[key, shown] : m_rowPanels) {
        const TypedValue held = settings.get(key);
        if (const int *number = std::get_if<int>(&held))
            shown->selectValue(*number);
    }
    const TypedValue printCount = settings.get(SLIDER_KEY);
    if (const int *number = std::get_if<int>(&printCount))
        m_printCountSlider->setValue(*number);
}

void SettingsSheet::initialise()
{
    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    const int resetSettings = feedback.confirmYesNo(
        QStringLiteral(
            "設定シートを初期化しますか？\n初期化すると%1インストール時のオプション設定の状態に初期化されます。")
            .arg(AppEnvironment::productTitle()),
        QStringLiteral("設定シート初期化確認"));
    if (resetSettings == ApplicationFeedback::YES) {
        Settings::getInstance().resetToDefaults();
        showCurrentValues();
    }
    const int resetTips = feedback.confirmYesNo(
        QStringLiteral(
            "おたすけシートも初期化しますか？\n初期化するといままで「表示は必要ない」と選択してきたテクニックが表示される"
            "ようになります。"),
        QStringLiteral("おたすけシート初期化確認"));
    if (resetTips == ApplicationFeedback::YES)
        emit tipsResetRequested();
}

void SettingsSheet::takeSelections()
{
    Settings &settings = Settings::getInstance();
    for (const auto &[key, row] : m_rowPanels) {
        if (const QVariant selected = row->getSelectedValue(); selected.isValid())
            settings.put(key, selected.toInt());
    }
    settings.put(SLIDER_KEY, m_printCountSlider->value());
}

void SettingsSheet::save()
{
    // The selections go into the store first, so the file holds what the sheet shows.
    takeSelections();
    if (!Settings::getInstance().save()) {
        AppEnvironment::getFeedback().showError(QStringLiteral("設定保存ファイルの保存に失敗しました。"),
                                                QStringLiteral("設定保存ファイル保存エラー"));
    }
}

void SettingsSheet::closeSheet()
{
    // What the sheet shows holds from now on for this run; only 保存 keeps it for the next start.
    takeSelections();
    emit settingsApplied();
    hideSheet();
}

void SettingsSheet::showEvent(QShowEvent *event)
{
    // A change left with the close box or Esc was not taken, so the sheet opens again on the
    // settings in effect. A window system's show (the main window restored) keeps what is chosen.
    if (!event->spontaneous()) {
        showCurrentValues();
        // The window manager's frame may be known only now.
        fitToScreen();
    }
    QDialog::showEvent(event);
}

void SettingsSheet::reject()
{
    hideSheet();
}

void SettingsSheet::hideSheet()
{
    hide();
    m_host.sheetHidden(SheetId::Settings);
}
