/*
 * Decides on closing a name-list window. It asks no question when confirmation is off or the list
 * is empty. Otherwise it asks yes, no or cancel under a shortened title and reports a no or a
 * cancel on the status line.
 */
#include "sheets/list/ListSheetCloseConfirmer.h"

#include "sheets/list/NameListSheetFrame.h"
#include "sheets/list/NameListTable.h"
#include "env/AppEnvironment.h"
#include "settings/Settings.h"
#include "env/ApplicationFeedback.h"
#include "env/QuotedText.h"
#include "model/NameListTableModel.h"

bool ListSheetCloseConfirmer::mayClose()
{
    if (Settings::getInstance().value(SettingKey::CONFIRM_CLOSE) == 0)
        return true;
    // An empty list has nothing to save, so it closes without asking.
    if (m_frame.getTable()->getTableModel().rowCount() == 0)
        return true;
    ApplicationFeedback &feedback = AppEnvironment::getFeedback();
    const QString title = m_frame.windowTitle();
    switch (feedback.confirmYesNoCancel(QStringLiteral("%1を保存しますか？").arg(QuotedText::shortened(title)),
                                        QStringLiteral("おなまえリストシートの終了の確認"))) {
    case ApplicationFeedback::YES: return m_frame.saveOwnList();
    case ApplicationFeedback::NO:
        // The status line shows the full title, while the question shows it shortened.
        feedback.setStatusText(QStringLiteral("おなまえリストシート%1を終了しました").arg(title));
        return true;
    default:
        // Closing the question box answers cancel: the names stay.
        feedback.setStatusText(QStringLiteral("おなまえリストシート%1の終了がキャンセルされました").arg(title));
        return false;
    }
}
