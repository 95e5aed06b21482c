#pragma once

#include <QByteArray>
#include <QString>

// The text of a built-in help page. The pages declare their character set (EUC-JP); a page without
// a usable declaration is read as EUC-JP.
QString decodeHelpPage(const QByteArray &bytes);
