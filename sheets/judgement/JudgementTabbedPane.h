#pragma once

#include <QTabWidget>

// The page area of the name judgement sheet: tabs along the top that scroll rather than wrap, and
// room for the help page and at most 100 name pages.
class JudgementTabbedPane : public QTabWidget
{
    Q_OBJECT

public:
    static constexpr int MAX_TABS = 101;

    explicit JudgementTabbedPane(QWidget *parent = nullptr);
    // Appends the page in a scrolling frame of its own (a page is taller and wider than the sheet on a
    // small screen), or tells the user the sheet is full and returns false.
    bool addPage(const QString &title, QWidget *page);
    // The page of a tab, inside its frame; none for a tab that does not exist.
    QWidget *pageAt(int tab) const;
    // Removes the tab and destroys its page.
    void deletePage(int tab);
};
