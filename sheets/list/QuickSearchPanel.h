#pragma once

#include "ui/BackgroundImagePanel.h"
#include "model/NameListTableModel.h"

#include <QBoxLayout>
#include <QCursor>
#include <QPointer>
#include <array>
#include <optional>

class FixedSizeButton;
class QLabel;
class QPushButton;
class QTabWidget;
class SheetHost;
class StyledComboBox;
class StyledTextField;

// The quick name search ("一発名前検索") beside the main window's tool bar. It works on the list of the
// active name-list window: three tabs mark the names that meet one condition (characters or reading,
// a fortune level, a score or a length) and apply one action to them; the fourth runs a list
// operation. "実行" takes an undo snapshot first, "戻す" puts the newest one back.
class QuickSearchPanel : public BackgroundImagePanel
{
    Q_OBJECT

public:
    enum Tab { NAME_TAB, LUCK_TAB, SCORE_TAB, OTHER_TAB, TAB_COUNT };

    QuickSearchPanel(QWidget *parent, SheetHost &host);

    // The table model of the active name-list window, or none.
    void setCurrentList(NameListTableModel *model);

    void run();
    void undo();

    // A whole decimal number, sign allowed, nothing around it: " 7" and "7\n" are refused.
    static std::optional<int> parseInteger(const QString &text);

    QTabWidget *tabs() const { return m_tabs; }
    StyledTextField *nameText() const { return m_nameText; }
    StyledComboBox *containsCombo() const { return m_containsCombo; }
    StyledComboBox *nameActionCombo() const { return m_nameActionCombo; }
    StyledComboBox *gridCombo() const { return m_gridCombo; }
    StyledComboBox *levelCombo() const { return m_levelCombo; }
    StyledComboBox *comparisonCombo() const { return m_comparisonCombo; }
    StyledComboBox *luckActionCombo() const { return m_luckActionCombo; }
    StyledTextField *valueText() const { return m_valueText; }
    StyledComboBox *conditionCombo() const { return m_conditionCombo; }
    StyledComboBox *valueActionCombo() const { return m_valueActionCombo; }
    StyledComboBox *listOperationCombo() const { return m_listOperationCombo; }
    FixedSizeButton *runButton() const { return m_runButton; }
    FixedSizeButton *undoButton() const { return m_undoButton; }
    QLabel *searchIconLabel() const { return m_searchIconLabel; }
    QLabel *figureLabel() const { return m_figureLabel; }
    // The image each tab shows now.
    const QString &tabImage(int tab) const { return m_tabImages[std::size_t(tab)]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildPage(int tab);
    // The two buttons one under the other, or side by side.
    QWidget *buildButtonPanel(QBoxLayout::Direction direction);
    void showTabImages(int selected);
    void tabChanged(int selected);
    void showInfo(const QString &text);
    // Runs the selected tab's marking on the list; none when its input was refused.
    std::optional<int> runSelectedTab(NameListTableModel &model, QString &endText);
    void setBusy(bool busy);

    SheetHost &m_host;
    QPointer<NameListTableModel> m_model;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_figureLabel = nullptr;
    QLabel *m_searchIconLabel = nullptr;
    QWidget *m_buttonPanel = nullptr;
    StyledTextField *m_nameText = nullptr;
    StyledComboBox *m_containsCombo = nullptr;
    StyledComboBox *m_nameActionCombo = nullptr;
    StyledComboBox *m_gridCombo = nullptr;
    StyledComboBox *m_levelCombo = nullptr;
    StyledComboBox *m_comparisonCombo = nullptr;
    StyledComboBox *m_luckActionCombo = nullptr;
    StyledTextField *m_valueText = nullptr;
    StyledComboBox *m_conditionCombo = nullptr;
    StyledComboBox *m_valueActionCombo = nullptr;
    StyledComboBox *m_listOperationCombo = nullptr;
    FixedSizeButton *m_undoButton = nullptr;
    FixedSizeButton *m_runButton = nullptr;
    std::array<QString, TAB_COUNT> m_tabImages;
    QCursor m_keptCursor;
    // The button that had the focus when a run began; it gets it back at the end.
    QPointer<QPushButton> m_focusedButton;
};
