#pragma once

#include "env/Rgb.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QDialog;
class QLabel;
class QWidget;
class SheetHost;

// Shared operations of every window: images and icons from the built-in resources, hover hints,
// fixed sizes, placement by the screen size, titles, the default font and installed documents.
class UiUtil
{
public:
    UiUtil() = delete;

    // What the hover information panel shows when nothing is hovered.
    static QString blankHint() { return QStringLiteral("<html><div width=\"5\">&nbsp;&nbsp;&nbsp;</div></html>"); }

    // The image under "images/" of the resource directory; a null image when there is none.
    static QImage loadImage(const QWidget *component, const QString &name);
    // The same image as an icon, loaded once per name and shared afterwards; a null icon when missing.
    static QIcon getIcon(const QWidget *component, const QString &name);

    // Title and text go in as they stand: callers pass their own fixed HTML fragments.
    static QString hintHtml(const QString &title, const QString &text);
    // The host shows the text in its hover information panel while the pointer is over the component.
    static void createHoverListener(QWidget *component, const QString &text, SheetHost &host);

    static QColor color(const Rgb &rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }
    // Gives the widget a filled background of the colour.
    static void setBackground(QWidget *widget, const Rgb &rgb);
    // Gives the widget the colour for its children's parts but paints no background of its own, so
    // what lies behind it shows through.
    static void setTransparentBackground(QWidget *widget, const Rgb &rgb);
    // Gives a button a face of the colour: styles such as Fusion paint buttons in the Button role,
    // so a Window colour alone would leave them grey.
    static void setButtonFace(QWidget *button, const Rgb &rgb);

    static void setFixedSize(QWidget *component, const QSize &size);
    // Wraps the label's text at the width and asks for the height its lines take in the label's
    // font as it is now.
    static void wrapLabel(QLabel *label, int width);
    static QSize getScreenSize();
    static bool isLargeScreen();
    static void centerOnScreen(QWidget *window, const QSize &size);
    static void placeDialog(QWidget *window, int width, int height);
    // What every modeless sheet is given first: its object name, its title and no modality, so the
    // main window and the other sheets stay in use beside it.
    static void setUpModelessSheet(QDialog *sheet, const QString &objectName, const QString &title);
    // Gives the window's frame the screen less the desktop's panels (the main window).
    static void sizeToScreen(QWidget *window);

    static QString osTitleSuffix();
    static QString getPlatformTitleShort();
    // The interface font at a size: every sheet's labels, buttons, selectors and texts.
    static QFont applicationFont(int pointSize);
    // The environment's own font name at a size, on a face this system has. Elsewhere that
    // name is a Mincho face, which reads heavy beside Gothic menus, so only widgets that
    // name it for themselves take it.
    static QFont environmentFont(int pointSize);

    // Shows folder + relative path in the system browser; false when no browser launcher is installed or the
    // file is missing, which the error box reports.
    static bool openDocument(const QString &folder, const QString &relativePath);
    // The browser launcher that openDocument goes through; start-up installs it.
    static void setBrowserLauncher(std::function<void(const QString &)> launcher);
};
