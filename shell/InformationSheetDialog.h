#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;
class SheetHost;

// The "情報シート": the product's logo, title and version with the support web page and mail
// address, both opening in the browser when clicked.
class InformationSheetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit InformationSheetDialog(SheetHost &host);

    // The about page as the sheet shows it.
    static QString aboutPage();

    QTextBrowser *aboutPane() const { return m_aboutPane; }

protected:
    // Esc hides the sheet as 閉じる does.
    void reject() override;

private:
    void hideSheet();

    SheetHost &m_host;
    QTextBrowser *m_aboutPane;
    QPushButton *m_closeButton;
};
