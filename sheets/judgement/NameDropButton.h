#pragma once

#include "sheets/judgement/CaptionButton.h"
#include "record/NameRecord.h"

#include <functional>
#include <vector>

// The sheet's first button: pressing it does nothing, dropping name-list rows on it hands their
// records to the receiver.
class NameDropButton : public CaptionButton
{
    Q_OBJECT

public:
    using Receiver = std::function<void(const std::vector<NameRecordPtr> &)>;

    NameDropButton(const QString &caption, Receiver receiver, QWidget *parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Receiver m_receiver;
};
