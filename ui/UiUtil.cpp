#include "ui/UiUtil.h"

#include "ui/HoverHintMouseListener.h"
#include "ui/PicturePreloading.h"
#include "ui/PlatformLook.h"
#include "ui/ScreenMetrics.h"
#include "ui/WindowFrameFit.h"
#include "env/AppEnvironment.h"
#include "env/ApplicationFeedback.h"
#include "model/HintHtml.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace {

QHash<QString, QIcon> &iconCache()
{
    static QHash<QString, QIcon> cache;
    return cache;
}

// Pixmaps must not outlive the application object, so the cache empties when it goes.
void clearIconCache()
{
    iconCache().clear();
}

std::function<void(const QString &)> &browserLauncher()
{
    static std::function<void(const QString &)> launcher;
    return launcher;
}

} // namespace

QImage UiUtil::loadImage(const QWidget *, const QString &name)
{
    const auto path = AppEnvironment::getResourceUrl(QStringLiteral("images/") + name);
    return path ? PicturePreloading::picture(*path) : QImage();
}

QIcon UiUtil::getIcon(const QWidget *component, const QString &name)
{
    QHash<QString, QIcon> &cache = iconCache();
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    if (cache.isEmpty())
        qAddPostRoutine(clearIconCache);
    const QImage image = loadImage(component, name);
    const QIcon icon = image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
    cache.insert(name, icon);
    return icon;
}

QString UiUtil::hintHtml(const QString &title, const QString &text)
{
    return ::hintHtml(title, text);
}

void UiUtil::createHoverListener(QWidget *component, const QString &text, SheetHost &host)
{
    component->installEventFilter(new HoverHintMouseListener(text, component, host));
}

void UiUtil::setBackground(QWidget *widget, const Rgb &rgb)
{
    setTransparentBackground(widget, rgb);
    widget->setAutoFillBackground(true);
}

void UiUtil::setTransparentBackground(QWidget *widget, const Rgb &rgb)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color(rgb));
    widget->setPalette(palette);
    widget->setAutoFillBackground(false);
}

void UiUtil::setButtonFace(QWidget *button, const Rgb &rgb)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, color(rgb));
    palette.setColor(QPalette::Window, color(rgb));
    button->setPalette(palette);
}

void UiUtil::setFixedSize(QWidget *component, const QSize &size)
{
    component->setFixedSize(size);
}

void UiUtil::wrapLabel(QLabel *label, int width)
{
    label->setWordWrap(true);
    label->setFixedWidth(width);
    // A wrapping label's own size hint is for a width of its choosing; the layout is told the
    // height at this one. The label's answer never goes below its minimum, so the minimum goes first.
    label->setMinimumHeight(0);
    label->setMinimumHeight(label->heightForWidth(width));
}

QSize UiUtil::getScreenSize()
{
    return {ScreenMetrics::getScreenWidth(), ScreenMetrics::getScreenHeight()};
}

bool UiUtil::isLargeScreen()
{
    return ScreenMetrics::getScreenWidth() >= 1200 && ScreenMetrics::getScreenHeight() >= 800;
}

void UiUtil::centerOnScreen(QWidget *window, const QSize &size)
{
    window->move((ScreenMetrics::getScreenWidth() - size.width()) / 2,
                 (ScreenMetrics::getScreenHeight() - size.height()) / 2);
}

void UiUtil::placeDialog(QWidget *window, int width, int height)
{
    width = std::min(width, ScreenMetrics::getScreenWidth());
    height = std::min(height, ScreenMetrics::getScreenHeight());
    window->resize(width, height);
    centerOnScreen(window, QSize(width, height));
}

void UiUtil::setUpModelessSheet(QDialog *sheet, const QString &objectName, const QString &title)
{
    sheet->setObjectName(objectName);
    sheet->setWindowTitle(title);
    sheet->setModal(false);
}

void UiUtil::sizeToScreen(QWidget *window)
{
    // Under a window manager the title bar and borders come on top of the window's inside: it is the frame that
    // is given the screen, less the desktop's panels, so the status bar at the bottom stays in sight.
    WindowFrameFit::coverArea(window, ScreenMetrics::availableArea());
}

QString UiUtil::osTitleSuffix()
{
    const QString &title = AppEnvironment::platformProductTitle();
    switch (AppEnvironment::osKind()) {
    case PlatformValues::WINDOWS:
        return title + (AppEnvironment::isVistaOr7() ? QStringLiteral("(Win VISTA or 7)") : QStringLiteral("(Win)"));
    case PlatformValues::MAC: return title + QStringLiteral("(Mac)");
    default: return title;
    }
}

QString UiUtil::getPlatformTitleShort()
{
    return AppEnvironment::platformProductTitle();
}

QFont UiUtil::applicationFont(int pointSize)
{
    return QFont(PlatformLook::interfaceFontFamily(), pointSize);
}

QFont UiUtil::environmentFont(int pointSize)
{
    return QFont(PlatformLook::fontFamilyFor(AppEnvironment::getFontName()), pointSize);
}

bool UiUtil::openDocument(const QString &folder, const QString &relativePath)
{
    const auto &launcher = browserLauncher();
    if (!launcher)
        return false;
    const bool separated = folder.endsWith(u'/') || folder.endsWith(u'\\');
    const QString path = separated ? folder + relativePath : folder + u'/' + relativePath;
    // A browser handed a missing file shows its own page or nothing at all, far from the program.
    if (!QFileInfo(path).isFile()) {
        AppEnvironment::getFeedback().showError(
            QStringLiteral("文書が見つかりません。\n%1\nプログラムをインストールし直してください。").arg(path),
            QStringLiteral("エラー"));
        return false;
    }
    launcher(path);
    return true;
}

void UiUtil::setBrowserLauncher(std::function<void(const QString &)> launcher)
{
    browserLauncher() = std::move(launcher);
}
