#pragma once

#include <QWidget>

class QLabel;

// The hover information panel at the left of the main window: a picture above a text label that
// explains whatever the pointer rests on.
class LuckInfoPanel : public QWidget
{
    Q_OBJECT

public:
    explicit LuckInfoPanel(QWidget *parent = nullptr);

    // HTML documents (starting "<html>") are shown as rich text, anything else as it stands.
    void setInfoHtml(const QString &text);
    QString infoHtml() const;
    bool isPictureShown() const;

private:
    QLabel *m_pictureLabel;
    QLabel *m_textLabel;
};
