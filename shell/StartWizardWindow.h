#pragma once

#include "ui/Command.h"

#include <QDialog>

class QLabel;
class QPushButton;
class SheetHost;

// The start window a beginner meets over the main window: a borderless picture with four large
// buttons that open the easy naming wizard, the naming sheet, a saved name list and the how-to movie.
// Each button runs the main window's command of that name.
class StartWizardWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 375;

    explicit StartWizardWindow(SheetHost &host);

    QPushButton *button(Command command) const;
    QLabel *noticeLabel() const { return m_noticeLabel; }

protected:
    // Esc leaves the window as it is.
    void reject() override;

private:
    QPushButton *createButton(QWidget *background, Command command);

    SheetHost &m_host;
    QLabel *m_noticeLabel;
};
