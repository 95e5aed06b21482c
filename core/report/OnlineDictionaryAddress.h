#pragma once

#include <QString>
#include <optional>

// The address of the online dictionary's page for one character: the environment's query address
// followed by "MT=" and the character in the form encoding over EUC-JP, each byte of a kanji or kana
// written as "%" and two upper-case hexadecimal digits. None when the text has no EUC-JP form.
std::optional<QString> onlineDictionaryAddress(const QString &character);

// The HTML form encoding of a text over EUC-JP: letters, digits and ".-*_" stay, a space becomes "+",
// every other byte "%XX". None when the text has no EUC-JP form.
std::optional<QString> formEncodeEucJp(const QString &text);
