#include "shell/StartWizardWindow.h"

#include "ui/Layouts.h"
#include "ui/SheetHost.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct StartButton
{
    Command command;
    const char *image;
    int width;
    int height;
    const char16_t *tooltip;
    // Room around the picture: the buttons are this much wider, and 10 pixels higher, than their image.
    int extraWidth;
};

constexpr int EXTRA_HEIGHT = 10;

// clang-format off
constexpr StartButton START_BUTTONS[] = {
    {Command::EasyVarolaDialog, "common/wizard/wizardbutton_easyvarola.gif", 100, 60,
     u"順番に条件を入力するだけで簡単に名前候補を探せる簡単命名シートを表示します", 20},
    {Command::VarolaDialog, "common/wizard/wizardbutton_varola.gif", 100, 60,
     u"簡単命名シートでの入力になれた方が利用する命名シートを表示します", 15},
    {Command::Open, "common/wizard/wizardbutton_open.gif", 100, 60, u"編集＆保存した「おなまえリストシート」を開きます", 15},
    {Command::Movie, "common/wizard/wizardbutton_movie.gif", 280, 24, u"使いかたの動画をみる", 15},
};
// clang-format on

// The picture behind the buttons, drawn once at its own size.
class ImageBackgroundPanel : public QWidget
{
public:
    explicit ImageBackgroundPanel(const QString &imageName)
        : m_image(UiUtil::loadImage(this, imageName))
    {
        UiUtil::setFixedSize(this, QSize(StartWizardWindow::WIDTH, StartWizardWindow::HEIGHT));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_image.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

} // namespace

// The window never takes the keyboard: it lies over the main window at start-up, and the main window's menus and
// keys must work while it is shown. Its buttons take clicks all the same.
StartWizardWindow::StartWizardWindow(SheetHost &host)
    : QDialog(host.hostWindow(), Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_host(host)
    , m_noticeLabel(new QLabel(QStringLiteral("はじめての方は「簡単命名シート」からどうぞ")))
{
    UiUtil::setUpModelessSheet(this, QStringLiteral("startWindow"), QStringLiteral("ウィザードシート"));

    auto *background = new ImageBackgroundPanel(QStringLiteral("common/wizard/wizard_bg.jpg"));
    background->setObjectName(QStringLiteral("background"));
    UiUtil::setBackground(background, AppEnvironment::BACKGROUND_COLOR);
    // The block of buttons stands centred on the picture, its first row 200 pixels below the
    // block's top so that the picture's title stays clear.
    auto *grid = Layouts::flush(new QGridLayout(background), 0);
    grid->setRowStretch(0, 1);
    grid->setRowMinimumHeight(1, 200);
    grid->setColumnStretch(0, 1);
    grid->addWidget(createButton(background, Command::EasyVarolaDialog), 2, 1, Qt::AlignBottom);
    grid->addWidget(createButton(background, Command::VarolaDialog), 2, 2, Qt::AlignBottom);
    grid->addWidget(createButton(background, Command::Open), 2, 3, Qt::AlignBottom);
    grid->setColumnStretch(4, 1);
    grid->setRowMinimumHeight(3, 10);
    grid->addWidget(createButton(background, Command::Movie), 4, 1, 1, 3, Qt::AlignHCenter | Qt::AlignBottom);
    grid->setRowMinimumHeight(5, 10);
    m_noticeLabel->setObjectName(QStringLiteral("notice"));
    m_noticeLabel->setFont(UiUtil::applicationFont(12));
    m_noticeLabel->setAlignment(Qt::AlignCenter);
    m_noticeLabel->setMinimumHeight(m_noticeLabel->sizeHint().height() + 10);
    grid->addWidget(m_noticeLabel, 6, 1, 1, 3, Qt::AlignHCenter | Qt::AlignBottom);
    grid->setRowStretch(7, 1);

    auto *content = Layouts::flush(new QVBoxLayout(this));
    content->addWidget(background);
    UiUtil::placeDialog(this, WIDTH, HEIGHT);
}

QPushButton *StartWizardWindow::createButton(QWidget *background, Command command)
{
    for (const StartButton &each : START_BUTTONS) {
        if (each.command != command)
            continue;
        auto *button = new QPushButton;
        button->setObjectName(commandName(command));
        UiUtil::setFixedSize(button, QSize(each.width + each.extraWidth, each.height + EXTRA_HEIGHT));
        UiUtil::setBackground(button, AppEnvironment::BACKGROUND_COLOR);
        button->setToolTip(QString::fromUtf16(each.tooltip));
        const QIcon icon = UiUtil::getIcon(background, QString::fromLatin1(each.image));
        button->setIcon(icon);
        button->setIconSize(QSize(each.width, each.height));
        button->setAutoDefault(false);
        // A command that nothing carries out yet shows its button disabled.
        QAction *action = m_host.action(command);
        button->setEnabled(action->isEnabled());
        connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        return button;
    }
    return nullptr;
}

QPushButton *StartWizardWindow::button(Command command) const
{
    return findChild<QPushButton *>(commandName(command));
}

void StartWizardWindow::reject()
{
    // Only the window's own commands and the sheet menu put it away: Esc would hide it with no sign of where it
    // went.
}
