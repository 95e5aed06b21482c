#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class SheetHost;

// The frame of a step-by-step sheet: a caption bar, the current step's page, the buttons "<<戻る",
// "次へ>>" and "閉じる", and below them the help page of the step.
class WizardSheet : public QDialog
{
    Q_OBJECT

public:
    static constexpr int PAGE_WIDTH = 480;
    static constexpr int PAGE_HEIGHT = 200;
    static constexpr int HELP_WIDTH = 420;
    static constexpr int HELP_HEIGHT = 200;

    // The buttons' hover hints go to the host.
    WizardSheet(QWidget *owner, SheetHost &host, const QString &stepTitle);

    // 0 <<戻る, 1 次へ>>, 2 閉じる; none for any other index.
    QPushButton *getButton(int index) const;
    void setPrevEnabled(bool enabled);
    // The caption as the caption bar shows it: HTML in a large font, the text unescaped.
    static QString formatCaption(const QString &text);
    void setCaption(const QString &text);
    QLabel *captionLabel() const { return m_stepTitleLabel; }
    // Loads a built-in page under the resource folder ("document/wizard/…") into the help pane.
    void showHelpPage(const QString &name);
    QTextBrowser *helpPane() const { return m_helpPane; }
    const QString &shownHelpPage() const { return m_shownHelpPage; }

protected:
    // Adds a step's page; pages are shown one at a time in the same place.
    void addPage(QWidget *page);
    void setCurrentPage(QWidget *page);
    QWidget *currentPage() const;

private:
    QLabel *m_stepTitleLabel;
    QStackedWidget *m_pagePanel;
    QTextBrowser *m_helpPane;
    QPushButton *m_prevButton;
    QPushButton *m_nextButton;
    QPushButton *m_closeButton;
    QString m_shownHelpPage;
};
