#pragma once

#include "settings/SettingKey.h"

#include <QDialog>
#include <QSize>
#include <map>

class SettingOptionPanel;
class SheetHost;
class SliderSettingPanel;

// The "設定シート": one row of two option buttons for each on/off setting, a slider for the most
// names one printout may hold, and the buttons 初期設定, 保存 and 閉じる. Creating it reads the
// settings file; 閉じる takes the selections for this run, 保存 takes them and writes the file.
class SettingsSheet : public QDialog
{
    Q_OBJECT

public:
    // The setting the slider edits; every other setting has an option row.
    static constexpr SettingKey SLIDER_KEY = SettingKey::WARNING_PRINT_NUM;

    explicit SettingsSheet(SheetHost &host);

    // Selects in every row the option of the setting's current value and sets the slider.
    void showCurrentValues();

    SettingOptionPanel *row(SettingKey key) const;
    const std::map<SettingKey, SettingOptionPanel *> &rows() const { return m_rowPanels; }
    SliderSettingPanel *printCountSlider() const { return m_printCountSlider; }

signals:
    // 閉じる hands the settings to the running program: the list windows and the kanji dictionary
    // sheet take their font size from them.
    void settingsApplied();
    // The user chose to see every dismissed tip again.
    void tipsResetRequested();

protected:
    // Esc leaves the sheet as its close box does.
    void reject() override;
    void showEvent(QShowEvent *event) override;

private:
    void buildRows();
    // Wraps every caption, the slider's too, at the width.
    void setCaptionWidth(int width);
    // Takes the narrowest captions with which the sheet fits the screen's height, and places the
    // sheet anew when that changes its width.
    void fitToScreen();
    void initialise();
    // Puts what the rows and the slider show into the settings store.
    void takeSelections();
    void save();
    void closeSheet();
    void hideSheet();

    SheetHost &m_host;
    std::map<SettingKey, SettingOptionPanel *> m_rowPanels;
    SliderSettingPanel *m_printCountSlider = nullptr;
    QSize m_packedSize;
    // The caption width the sheet was last placed with; 0 before it was placed.
    int m_captionWidth = 0;
};
