#pragma once

#include "ui/Command.h"
#include "ui/SheetId.h"
#include "ui/Tip.h"

#include <QRect>
#include <QString>

class NameSearchJob;
class QAction;
class QWidget;
class SheetFileChooser;

// What the sheets and list windows may ask of the main window. The main window implements it and
// hands itself to every window it makes; nothing below the shell knows the main window itself.
class SheetHost
{
public:
    // The action of a command; never none.
    virtual QAction *action(Command command) const = 0;
    // Shows the tip unless there is no tips sheet or the user dismissed the tip.
    virtual bool showTip(Tip tip) = 0;
    // A sheet was shown or hidden by other means than its command: the sheet menu follows.
    virtual void sheetVisibilityChanged(SheetId sheet) = 0;
    // A sheet put itself away (its own close button, Esc, a search that steps aside): the host shows the tip that
    // sheet leaves, if any, and the sheet menu follows.
    virtual void sheetHidden(SheetId sheet) = 0;
    // Brings a sheet up as its command does when the sheet is hidden; a sheet already open stays open
    // and comes to the front.
    virtual void showSheet(SheetId sheet) = 0;
    // Opens a new list for a search started while no list is current, as the new-list command does, and
    // returns the job that fills it; none when no list came to the front.
    virtual NameSearchJob *openListForSearch() = 0;
    // The easy naming wizard reports whether it stands at its last step, which decides its closing tip.
    virtual void setWizardAtLastStep(bool atLastStep) = 0;
    // Shows an HTML hint in the hover information panel.
    virtual void showHoverHint(const QString &html) = 0;
    virtual void setStatusLabel(const QString &text) = 0;
    // The one file chooser for opening and saving name lists.
    virtual SheetFileChooser *fileChooser() = 0;
    // The window that boxes and sheets are placed over.
    virtual QWidget *hostWindow() = 0;
    // Where a large sheet may open without hiding the tool bar, in screen coordinates: the area the
    // name lists open in. A host without such an area offers its whole window.
    virtual QRect sheetArea();

protected:
    SheetHost() = default;
    virtual ~SheetHost() = default;
    SheetHost(const SheetHost &) = delete;
    SheetHost &operator=(const SheetHost &) = delete;
};
