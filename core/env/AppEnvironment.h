#pragma once

#include "env/PlatformValues.h"
#include "env/Rgb.h"

#include <QIODevice>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class ApplicationFeedback;

// Process-wide constants and facts about the machine: operating-system kind, resource and document
// folders, the per-user folder, fonts, colours, web page paths and the registered feedback object.
// It initialises itself from the running system on first use; start-up may initialise it explicitly
// once the program's folder is known, and tests may initialise it for any system.
class AppEnvironment
{
public:
    AppEnvironment() = delete;

    // Initialises from the running system. programDir anchors the installed documents.
    static void initialise(const QString &programDir);
    // Initialises as the named system would, with the given home and program folders.
    static void initialiseFor(const QString &systemName, const QString &userHome, const QString &programDir);

    static const PlatformValues &platform();
    static int osKind() { return platform().osKind; }
    static bool isVistaOr7() { return platform().isVistaOr7; }
    static const QString &resourceDir() { return platform().resourceDir; }
    static const QString &kanjiDictionaryFile() { return platform().kanjiDictionaryFile; }
    static const QString &getFontName() { return platform().fontName; }
    static const QString &charset() { return platform().charset; }
    static const QString &productTitle() { return platform().productTitle; }
    static const QString &platformProductTitle() { return platform().platformProductTitle; }
    static QString splashImage() { return resourceDir() + QStringLiteral("images/special/splash_real.gif"); }
    static const QString &documentBase();
    static const QString &userHome();
    static QString getVersionString() { return QStringLiteral("1.0(Hotfix20120101)"); }
    static QString webSite() { return QStringLiteral("https://www.varolapro.example.jp/"); }
    static QString dictionaryQuery()
    {
        return QStringLiteral("https://kanji.dictionary.example.jp/search.php?mode=1&kind=jn&");
    }

    static void setFeedback(ApplicationFeedback *feedback);
    // The registered feedback; before start-up registers one, a silent stand-in that answers "no".
    static ApplicationFeedback &getFeedback();

    static QString userFilePath(const QString &fileName);
    static QString documentPath(const QString &relativePath);
    // A built-in resource by its name under the resource directory, open for reading; null when missing.
    static std::unique_ptr<QIODevice> openResource(const QString &name);
    // The path of a built-in resource that Qt's file and image classes open; none when missing.
    static std::optional<QString> getResourceUrl(const QString &name);

    // Lookups by number wrap at 81, as the number tables do.
    static int boxedInt(int n) { return n % 81; }

    // The colour of a fortune level: higher levels are paler.
    static Rgb levelColor(int level);
    static QString colorToHex(const Rgb &colour) { return colour.toHex(); }
    // Descending orders for the list ordering: 1 when a < b, -1 when a > b, 0 when equal.
    static int compareInts(int a, int b) { return (a < b) - (a > b); }
    // 1 when only b is set, -1 when only a is set.
    static int compareFlags(bool a, bool b) { return int(b) - int(a); }

    static constexpr Rgb BACKGROUND_COLOR{0xFF, 0xFF, 0xFF};
    static constexpr Rgb WIZARD_COLOR_DARK{0x66, 0x66, 0xCC};
    static constexpr Rgb WIZARD_COLOR_LIGHT{0x99, 0x99, 0xCC};
    static constexpr Rgb TABLE_GRID_COLOR{0xEE, 0xEE, 0xEE};
    static constexpr Rgb ROW_HIGHLIGHT_COLOR{0xFF, 0xFF, 0x00};
    static constexpr Rgb ROW_FAVOURITE_COLOR{0xDD, 0xDD, 0xDD};
    static constexpr Rgb ROW_NEW_COLOR{0xFF, 0xCC, 0xEE};
    static constexpr Rgb ROW_PLAIN_COLOR{0xFF, 0xFF, 0xFF};
    static constexpr Rgb HTML_BACKGROUND_COLOR{0xFF, 0xFF, 0xFF};
    static constexpr std::array<Rgb, 5> JUDGEMENT_PANEL_COLORS{Rgb{0xCC, 0xFF, 0xFF}, Rgb{0xFF, 0xFF, 0x99},
                                                               Rgb{0xFF, 0x99, 0x99}, Rgb{0x33, 0x99, 0x99},
                                                               Rgb{0xCC, 0x66, 0x99}};
    // By counting method 1 and 2, by sex code 0 and 1, by yin-yang result.
    static Rgb methodColor(int method) { return method == 2 ? Rgb{0x66, 0xFF, 0xFF} : Rgb{0xFF, 0xCC, 0xCC}; }
    static Rgb sexColor(int code) { return code == 0 ? Rgb{0xFF, 0xCC, 0xCC} : Rgb{0x66, 0xFF, 0xFF}; }
    static Rgb yinYangColor(int result) { return result == 0 ? Rgb{0xFF, 0x00, 0x00} : Rgb{0x00, 0x00, 0xFF}; }
};
