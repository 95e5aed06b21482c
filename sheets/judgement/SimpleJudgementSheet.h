#pragma once

#include "sheets/list/NameListRowActions.h"
#include "record/NameRecord.h"
#include "model/NameListTableModel.h"

#include <QDialog>
#include <QItemSelectionModel>
#include <QPointer>
#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class SheetHost;
class SimpleTextBox;

// The simple judgement sheet ("簡易判断シート"): a small window that follows the selected row of the
// active name list and shows that name at a glance: its characters down a column with the given
// name's readings beside them, the five grids with number, short meaning and level colour, and one
// summary line. Its buttons step through the list and mark the name as a favourite.
class SimpleJudgementSheet : public QDialog
{
    Q_OBJECT

public:
    static constexpr int POSITIONS = 6;
    static constexpr int GRIDS = 5;
    // The gap between the sheet's frame and the bottom-right corner of the screen's free area.
    static constexpr int CORNER_GAP = 30;

    SimpleJudgementSheet(QWidget *parent, SheetHost &host);

    // The active list's model and its table's selection, or none; the display follows the selection
    // from now on and does not change at once.
    void setCurrentList(NameListTableModel *model, QItemSelectionModel *selection);
    NameListTableModel *currentModel() const { return m_model; }

    void showRecord(const NameRecordPtr &record);
    void setFavouriteLook(bool favourite);
    void clear();

    // The row actions of the buttons, on the followed table.
    void gotoFirst();
    void gotoPrevious();
    void gotoNext();
    void gotoLast();
    void toggleFavourite();

    QLabel *summaryLabel() const { return m_summaryLabel; }
    QCheckBox *favouriteCheckBox() const { return m_favouriteCheckBox; }
    QPushButton *firstButton() const { return m_firstButton; }
    QPushButton *previousButton() const { return m_previousButton; }
    QPushButton *nextButton() const { return m_nextButton; }
    QPushButton *lastButton() const { return m_lastButton; }
    SimpleTextBox *characterBox(int position) const { return m_characterBoxes[std::size_t(position)]; }
    SimpleTextBox *readingBox(int position) const { return m_readingBoxes[std::size_t(position)]; }
    SimpleTextBox *captionBox(int grid) const { return m_captionBoxes[std::size_t(grid)]; }
    SimpleTextBox *commentBox(int grid) const { return m_commentBoxes[std::size_t(grid)]; }
    QWidget *nameColumn() const { return m_nameColumn; }

    // The first time it is shown the sheet takes its place in the corner, now that the window manager's frame of
    // the main window tells how large its own frame will be.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    // Esc hides the sheet as its close box does.
    void reject() override;

private:
    void buildLayout();
    QWidget *buildButtonBar();
    void selectionChanged();
    NameRecordPtr selectedRecord() const;
    NameListRowActions rowActions() const;
    int rowCount() const;

    SheetHost &m_host;
    QPointer<NameListTableModel> m_model;
    QPointer<QItemSelectionModel> m_selection;
    QMetaObject::Connection m_selectionConnection;
    bool m_shownBefore = false;

    QLabel *m_summaryLabel = nullptr;
    QPushButton *m_firstButton = nullptr;
    QPushButton *m_previousButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QPushButton *m_lastButton = nullptr;
    QCheckBox *m_favouriteCheckBox = nullptr;
    QWidget *m_nameColumn = nullptr;
    std::array<QWidget *, POSITIONS> m_nameRows{};
    std::array<SimpleTextBox *, POSITIONS> m_characterBoxes{};
    std::array<SimpleTextBox *, POSITIONS> m_readingBoxes{};
    std::array<SimpleTextBox *, GRIDS> m_captionBoxes{};
    std::array<SimpleTextBox *, GRIDS> m_commentBoxes{};

    // What the rows show, so that a new record rewrites only the rows that differ. None after a
    // clear, so the next record rewrites every name row.
    std::optional<QString> m_shownFamilyName;
    std::optional<QString> m_shownGivenName;
    QString m_shownGivenReading;
    std::array<int, GRIDS> m_shownGrids{};
    std::array<int, GRIDS> m_shownLevels{};
};
