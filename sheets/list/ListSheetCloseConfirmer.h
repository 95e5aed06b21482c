#pragma once

class NameListSheetFrame;

// Decides whether a name-list window may close: with the CONFIRM_CLOSE setting on and names in the
// list, it asks whether to save first. The window closes after "no", and after "yes" only when the
// save succeeded, so a failed or cancelled save never loses the names.
class ListSheetCloseConfirmer
{
public:
    explicit ListSheetCloseConfirmer(NameListSheetFrame &frame)
        : m_frame(frame)
    {
    }

    bool mayClose();

private:
    NameListSheetFrame &m_frame;
};
