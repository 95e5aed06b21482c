#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The "環境チェックシート": the environment report as read-only text the user can select and copy
// into a support request. The report is taken once, when the sheet is created.
class EnvironmentCheckSheetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EnvironmentCheckSheetDialog(QWidget *owner);

    QPlainTextEdit *reportArea() const { return m_reportArea; }

private:
    QPlainTextEdit *m_reportArea;
    QPushButton *m_closeButton;
};
