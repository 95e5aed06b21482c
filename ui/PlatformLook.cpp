/*
 * Chooses the Qt style, the interface font and Qt's translations by operating-system kind. On
 * systems other than Windows and Mac, the table maps the Windows face names and Java's logical
 * names to IPA families. That mapping serves lookups through fontFamilyFor() and, once apply() has
 * set the style, the font substitutions it registers. apply() needs a running QApplication: it
 * sets the style and font on it and parents the translator to it.
 */
#include "ui/PlatformLook.h"

#include "env/AppEnvironment.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace {

// One row: a face name as asked for, and the IPA family shown in its place. Each Japanese face is
// listed once with a full-width space and once with an ASCII space, so either spelling matches.
struct FaceMapping
{
    const char16_t *fontName;
    const char16_t *family;
};

// The Windows faces and Java's logical names, shown with the IPA fonts on systems without them.
// clang-format off
constexpr FaceMapping IPA_FACES[] = {
    {u"ＭＳ　明朝", u"IPAMincho"},     {u"ＭＳ 明朝", u"IPAMincho"},     {u"ＭＳ　Ｐ明朝", u"IPAPMincho"},
    {u"ＭＳ Ｐ明朝", u"IPAPMincho"},   {u"ＭＳ　ゴシック", u"IPAGothic"}, {u"ＭＳ ゴシック", u"IPAGothic"},
    {u"ＭＳ　Ｐゴシック", u"IPAPGothic"}, {u"ＭＳ Ｐゴシック", u"IPAPGothic"}, {u"Serif", u"IPAMincho"},
    {u"SansSerif", u"IPAGothic"},      {u"Dialog", u"IPAGothic"},        {u"Monospaced", u"IPAGothic"},
};
// clang-format on

} // namespace

QString PlatformLook::nativeStyleName(int osKind)
{
    switch (osKind) {
    case PlatformValues::WINDOWS: return QStringLiteral("windowsvista");
    case PlatformValues::MAC: return QStringLiteral("macos");
    // Every other kind of system gets Fusion.
    default: return QStringLiteral("Fusion");
    }
}

QString PlatformLook::fontFamilyFor(const QString &fontName)
{
    // Only OTHER systems are mapped; a name missing from the table passes through unchanged.
    if (AppEnvironment::osKind() != PlatformValues::OTHER)
        return fontName;
    for (const FaceMapping &face : IPA_FACES) {
        if (fontName == QStringView(face.fontName))
            return QString::fromUtf16(face.family);
    }
    return fontName;
}

QString PlatformLook::interfaceFontFamily()
{
    // On a Mac the environment's own font name is used as it is.
    if (AppEnvironment::osKind() == PlatformValues::MAC)
        return AppEnvironment::getFontName();
    return fontFamilyFor(QStringLiteral("ＭＳ　ゴシック"));
}

bool PlatformLook::installQtTranslations()
{
    // The program speaks Japanese whatever the system's language.
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    // The QPointer clears itself when the translator is deleted along with the application, so a
    // call under a later application loads again rather than answering true. The default locale is
    // set on every call, even when the translator is already installed.
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        // A failed load or install deletes the translator here, so nothing stays under the
        // application and the next call tries again.
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

bool PlatformLook::apply()
{
    QStyle *style = QStyleFactory::create(nativeStyleName(AppEnvironment::osKind()));
    // Fusion stands in when this Qt build lacks the native style.
    if (!style)
        style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!style)
        return false;
    QApplication::setStyle(style);

    // Code that names a Windows face directly still gets a face this system has.
    for (const FaceMapping &face : IPA_FACES) {
        const QString fontName = QString::fromUtf16(face.fontName);
        const QString family = fontFamilyFor(fontName);
        // Only names that map to another family get a substitution, so Windows and Mac register
        // none.
        if (family != fontName)
            QFont::insertSubstitution(fontName, family);
    }
    QFont font = QApplication::font();
    font.setFamily(interfaceFontFamily());
    QApplication::setFont(font);
    // Without the translations Qt's own buttons stay in English; the program still runs.
    installQtTranslations();
    return true;
}
