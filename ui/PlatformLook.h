#pragma once

#include <QString>

// The look of the interface by operating-system kind, and the font faces that stand for the
// environment's font names on systems that lack them.
class PlatformLook
{
public:
    PlatformLook() = delete;

    // Sets the system's own style where Qt has one, else Fusion, the interface font and Qt's own
    // texts in Japanese. False when no style could be set at all.
    static bool apply();
    // The face of menus, labels, boxes and hints: a Gothic face this system has.
    static QString interfaceFontFamily();
    // Loads Qt's Japanese texts (the buttons of message boxes, the file chooser); false when the
    // system has no Qt translations installed.
    static bool installQtTranslations();
    // The style tried first on this kind of system.
    static QString nativeStyleName(int osKind);
    // The installed face that shows a font name of the environment on this kind of system.
    static QString fontFamilyFor(const QString &fontName);
};
