#pragma once

class UserKanjiEntry;

// Orders the user's kanji for the kanji dictionary table. With the order flag set: enabled first,
// then larger characters, larger counts and larger readings first; a cleared flag reverses the order.
class UserKanjiComparator
{
public:
    enum Key { ENABLED = 0, CHARACTER = 1, NEW_FORM_STROKES = 2, OLD_FORM_STROKES = 3, READING = 4 };

    UserKanjiComparator(int key, bool order)
        : m_key(key)
        , m_order(order)
    {
    }

    // -1, 0 or 1.
    int compare(const UserKanjiEntry &a, const UserKanjiEntry &b) const;
    bool operator()(const UserKanjiEntry *a, const UserKanjiEntry *b) const { return compare(*a, *b) < 0; }

private:
    int m_key;
    bool m_order;
};
