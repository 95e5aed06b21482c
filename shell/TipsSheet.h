#pragma once

#include "shell/TipPlacement.h"
#include "ui/Tip.h"
#include "state/TipsState.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QPushButton;
class QTextBrowser;

// The "おたすけシート": shows one short help page (a tip) when the user first meets a feature.
// A tip the user dismisses is never shown again; the dismissed tips are kept in "jvarolatips.dat".
class TipsSheet : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *STATE_FILE_NAME = TipsState::FILE_NAME;

    // Reads the state file; the owner is the main window.
    explicit TipsSheet(QWidget *owner);

    // Shows the tip unless it is dismissed; true when it is shown.
    bool showTip(Tip tip);
    bool isDismissed(Tip tip) const { return m_state.isDismissed(int(tip)); }
    void resetDismissed() { m_state.reset(); }
    // Writes the dismissed tips; false when the file could not be written (the old one then stays).
    bool saveTipsState() const { return m_state.save(); }

    // Places the sheet again, as it was placed when it opened, where it now covers a control: a window that hid
    // the control has gone.
    void keepClearOfControls();

    // The tip last shown; none before the first.
    std::optional<Tip> currentTip() const { return m_currentTip; }
    // The page of the tip under "document/tips/"; empty for a value that is no tip.
    static QString pageName(Tip tip);
    static QString stateFilePath() { return TipsState::filePath(); }

private:
    void loadState();
    void loadPage(const QString &pageName);
    // The sheet's place on a screen of its own: its frame in the bottom-right corner, this far from both edges.
    static constexpr int CORNER_GAP = 30;
    static QPoint corner(const QSize &frame);
    // The window manager's frame around the sheet, or the owner's before it has framed the sheet.
    bool isWhollyCovered() const;
    // The controls the sheet keeps off, and the other windows' frames.
    TipPlacement::Occupied occupiedNow() const;
    // Puts the sheet in its corner, or, where it would cover a control of any window there, where it covers the
    // fewest and then the least of the other sheets.
    void placeClearOfControls() { placeClearOf(occupiedNow()); }
    void placeClearOf(const TipPlacement::Occupied &occupied);
    void onDismissToggled(bool checked);

    TipsState m_state;
    QTextBrowser *m_tipPane;
    QCheckBox *m_dismissCheckBox;
    QPushButton *m_closeButton;
    std::optional<Tip> m_currentTip;
};
