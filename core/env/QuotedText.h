#pragma once

#include <QString>

// Message boxes quote what the user typed or chose (a name, a file name) inside a fixed text. A quote is
// cut after LIMIT characters and ends in "…", so a pasted page of text neither hides the fixed text around
// it nor pushes the box's buttons off the screen.
namespace QuotedText {

constexpr int LIMIT = 80;

// The text as it stands when it has at most LIMIT characters (as the user counts them: a character with
// its combining marks, or a pair of surrogates, is one), else its first LIMIT characters and "…".
QString shortened(const QString &text);

} // namespace QuotedText
