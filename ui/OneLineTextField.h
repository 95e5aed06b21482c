#pragma once

#include <QLineEdit>

// The one-line text field of every window. Line breaks and other control characters (C0, DEL, C1,
// the line and paragraph separators) never reach its text, however they come (typed, pasted,
// dropped, composed or set by the program), and the text stays within MAX_LENGTH. What a user enters
// is kept in the line-based state file at exit, where a line break would start a line of its own
// and an endless text would not be read back.
// A validator set on a field replaces the filter: it must refuse control characters itself.
class OneLineTextField : public QLineEdit
{
    Q_OBJECT

public:
    // Far more than any name, reading or search text needs (in UTF-16 units).
    static constexpr int MAX_LENGTH = 256;

    explicit OneLineTextField(const QString &text = QString(), QWidget *parent = nullptr);
};
