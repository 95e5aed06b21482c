/*
 * Builds the per-system values from a system name compared in upper case. A name containing
 * WINDOWS gives the Windows kind, otherwise one containing MAC gives the Mac kind, and anything
 * else stays OTHER. Every field is then picked from the kind alone, except the dictionary file,
 * which also depends on the Vista-or-7 flag.
 */
#include "env/PlatformValues.h"

PlatformValues PlatformValues::forSystemName(const QString &systemName)
{
    const QString name = systemName.toUpper();
    PlatformValues v;
    // Windows is tested first, so a name holding both words counts as Windows, and only a Windows
    // name can set isVistaOr7.
    if (name.contains(u"WINDOWS")) {
        v.osKind = WINDOWS;
        v.isVistaOr7 = name.contains(u"VISTA") || name.contains(u"WINDOWS 7");
    } else if (name.contains(u"MAC")) {
        v.osKind = MAC;
    }

    const bool mac = v.osKind == MAC;
    const bool windows = v.osKind == WINDOWS;
    v.charset = QStringLiteral("UTF-8");
    v.kanjiDictionaryFile = mac            ? QStringLiteral("dic/jisyoM.bin")
                            : v.isVistaOr7 ? QStringLiteral("dic/jisyoV.bin")
                                           : QStringLiteral("dic/jisyoX.bin");
    v.fontName = mac ? QStringLiteral("Lucida Grande") : QStringLiteral("ＭＳ　明朝");
    // OTHER takes the Mac side for the folders, the user folder name and the separator, but the
    // Windows side for the font, the terms document and the three pages.
    v.resourceDir = windows ? QStringLiteral("resources/win/") : QStringLiteral("resources/mac/");
    v.documentDir = windows ? QStringLiteral("document/win/") : QStringLiteral("../document/mac/");
    v.termsDocument = mac ? QStringLiteral("doc/license_mac.txt") : QStringLiteral("doc/license_win.txt");
    v.productTitle = windows ? QStringLiteral("ヴァロラPro")
                     : mac   ? QStringLiteral("ヴァロラ Mac Pro")
                             : QStringLiteral("ヴァロラ Other OS ");
    // Only the OTHER title ends in a space, so only there do the two titles differ.
    v.platformProductTitle = v.productTitle.trimmed();
    v.userFolderName = windows ? QStringLiteral(".varolaPro") : QStringLiteral(".varolapro");
    // The page paths are used exactly as written, with the last letters of ".html" percent-encoded.
    v.questionPage = mac ? QStringLiteral("lib/questionmac.ht%6D%6C") : QStringLiteral("lib/question.ht%6D%6C");
    v.versionCheckPage = mac ? QStringLiteral("macvercheckpro.ht%6D%6C") : QStringLiteral("winvercheckpro.ht%6D%6C");
    v.moviePage = mac ? QStringLiteral("movie/varolamacpro.ht%6D%6C") : QStringLiteral("movie/varolawinpro.ht%6D%6C");
    v.fileSeparator = windows ? QStringLiteral("\\") : QStringLiteral("/");
    return v;
}
