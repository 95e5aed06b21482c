#pragma once

#include <QString>
#include <optional>

// The online dictionary's search page for one character: the query address, "MT=" and the
// character in EUC-JP, form-encoded with every byte outside the unreserved ASCII set written as
// "%" and two upper-case hexadecimal digits. None when the character has no EUC-JP form.
std::optional<QString> onlineDictionaryAddress(const QString &character);
