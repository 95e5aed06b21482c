#pragma once

#include <QString>

// The hover hint block: a narrow table with the title in brown above the text. Title and text are
// inserted as they are, so they must be the program's own HTML, never text a user typed.
QString hintHtml(const QString &title, const QString &text);
