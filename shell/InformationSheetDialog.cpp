#include "shell/InformationSheetDialog.h"

#include "shell/DecorativeStrip.h"
#include "shell/SupportContact.h"
#include "ui/SheetHost.h"
#include "ui/UiUtil.h"
#include "env/AppEnvironment.h"
#include "services/AppServices.h"
#include "report/ResultReportExporter.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int PANE_FONT_SIZE = 14;

// Every text of the page is set in the faces a Japanese desktop has, largest first. Full-width
// spaces keep their width: the HTML reader would fold them into plain spaces.
QString inFont(int size, QString text)
{
    text.replace(QChar(0x3000), QStringLiteral("<span style=\"white-space:pre\">\u3000</span>"));
    return QStringLiteral(
               "<font size=\"%1\" face=\"メイリオ, Meiryo, Hiragino Kaku Gothic Pro, ヒラギノ角ゴ Pro W3, ＭＳ Ｐゴシック\">")
               .arg(size)
           + text + QStringLiteral("</font>");
}

QString logoLocation()
{
    const auto path = AppEnvironment::getResourceUrl(QStringLiteral("images/common/info/varola_logo32.png"));
    return path ? QStringLiteral("qrc") + *path : QString();
}

} // namespace

QString InformationSheetDialog::aboutPage()
{
    const QString webPage = SupportContact::webPage();
    const QString mail = SupportContact::mailAddress();
    return QStringLiteral("<html><body><div style=\"background-color:#ffccff;width=100%\"><img src=\"") + logoLocation()
           + QStringLiteral("\" width=\"32\" height=\"32\">") + inFont(6, UiUtil::getPlatformTitleShort())
           + QStringLiteral("</div><table bgcolor=\"#ffccff\" width=\"100%\">") + QStringLiteral("<tr><td width=")
           + QStringLiteral("240") + QStringLiteral(">") + inFont(5, QStringLiteral("バージョン"))
           + QStringLiteral("</td><td>") + inFont(5, AppEnvironment::getVersionString())
           + QStringLiteral("</td></tr><tr><td>") + inFont(5, QStringLiteral("サポート　ホームページ"))
           + QStringLiteral("</td><td><a href=\"") + webPage + QStringLiteral("\">") + inFont(5, webPage)
           + QStringLiteral("</a></td></tr><tr><td>") + inFont(5, QStringLiteral("サポートメールアドレス"))
           + QStringLiteral("</td><td><a href=\"mailto:") + mail + QStringLiteral("\">") + inFont(5, mail)
           + QStringLiteral("</a>") + QStringLiteral("</td></tr></table><hr width=\"100%\" noshade>")
           + QStringLiteral("</body>") + QStringLiteral("</html>");
}

InformationSheetDialog::InformationSheetDialog(SheetHost &host)
    : QDialog(host.hostWindow())
    , m_host(host)
    , m_aboutPane(new QTextBrowser)
    , m_closeButton(new QPushButton(QStringLiteral("閉じる")))
{
    UiUtil::setUpModelessSheet(this, QStringLiteral("informationSheet"), QStringLiteral("情報シート"));
    UiUtil::setBackground(this, AppEnvironment::BACKGROUND_COLOR);

    m_aboutPane->setObjectName(QStringLiteral("about"));
    // The page's 14-point font is measured as the page measures its own sizes, in screen pixels:
    // its 240-pixel label column then holds its longest label on one line. In points of this screen
    // (18.7 pixels) every font step of the page grows by a third, the labels break over two lines,
    // the pane needs a scroll bar and the sheet grows wider than an 800-pixel screen.
    QFont paneFont = UiUtil::applicationFont(PANE_FONT_SIZE);
    paneFont.setPixelSize(PANE_FONT_SIZE);
    m_aboutPane->setFont(paneFont);
    m_aboutPane->setReadOnly(true);
    // Links leave the program: the sheet hands them to the browser instead of following them itself.
    m_aboutPane->setOpenLinks(false);
    m_aboutPane->setHtml(aboutPage());
    // The sheet opens at the page's own size, every line on one row and no scroll bar. At its bare
    // width the addresses in the last column run up to the frame, so the pane is wider by the room
    // the labels keep on the left.
    QTextDocument *page = m_aboutPane->document();
    page->setTextWidth(-1);
    const int frame = 2 * m_aboutPane->frameWidth();
    const int addressRoom = 2 * int(page->documentMargin());
    m_aboutPane->setMinimumSize(page->size().toSize() + QSize(frame + addressRoom, frame));
    connect(m_aboutPane, &QTextBrowser::anchorClicked, this,
            [](const QUrl &link) { AppServices::reportExporter().openInBrowser(link.toString()); });

    m_closeButton->setObjectName(QStringLiteral("windowclose"));
    m_closeButton->setAutoDefault(false);
    connect(m_closeButton, &QPushButton::clicked, this, &InformationSheetDialog::hideSheet);

    auto *column = new QVBoxLayout(this);
    column->addWidget(createDecorativeStrip());
    column->addWidget(m_aboutPane, 1);
    column->addWidget(m_closeButton, 0, Qt::AlignHCenter);
    column->addWidget(createDecorativeStrip());

    // At the laid-out size: adjustSize would cap it at two thirds of the screen.
    resize(sizeHint());
    UiUtil::centerOnScreen(this, size());
    setSizeGripEnabled(true);
}

void InformationSheetDialog::reject()
{
    hideSheet();
}

void InformationSheetDialog::hideSheet()
{
    hide();
    m_host.sheetHidden(SheetId::Information);
}
