#pragma once

#include "kanji/CountingMethod.h"

#include <QDialog>

class KanjiDictionary;
class KanjiSheetView;
class QComboBox;
class QPushButton;
class ResultReportExporter;
class SheetHost;
class UserDictionaryTable;
class UserDictionaryTableModel;
class UserKanjiExclusionFile;

// The kanji dictionary sheet (漢字辞書シート): where the user ticks the characters that a search over
// the user's kanji selection may use, one stroke count under one counting method at a time, sorts
// them, looks one up online and saves the selection to the exclusion file. Its contents are built the
// first time it is shown after the kanji dictionary has loaded; until then showing it only explains
// that the dictionary is still loading. The ticks are the user's kanji exclusions; the count and
// method on display are kept in the view, and the online lookup goes to the browser.
class KanjiDictionarySheet : public QDialog
{
    Q_OBJECT

public:
    KanjiDictionarySheet(QWidget *owner, SheetHost &host, KanjiDictionary &dictionary,
                         UserKanjiExclusionFile &exclusions, KanjiSheetView &view, ResultReportExporter &browser);

    bool isBuilt() const { return m_built; }
    // Shows or hides the sheet; the first showing builds it. A hiding is the sheet's own, and the host hears of it.
    void showSheet(bool show);
    void setVisible(bool visible) override;
    // The large-font setting changed.
    void refreshRenderers();
    // The user's kanji selection changed elsewhere: the ticks on screen follow it.
    void showSelectionChanges();

    UserDictionaryTable *table() const { return m_table; }
    UserDictionaryTableModel *tableModel() const { return m_model; }

    // The actions of the six buttons.
    void lookUpOnline();
    void checkAll(bool enabled);
    void showInformation();
    void save();

    // The message of 詳細情報 for a stroke count under a method.
    static QString informationMessage(const KanjiDictionary &dictionary, int strokes, CountingMethod countingMethod);

public slots:
    void reject() override;

private:
    void build();
    void selectionChanged();
    CountingMethod selectedMethod() const;
    QPushButton *addButton(const QString &caption, const QString &hintTitle, const QString &hintText,
                           void (KanjiDictionarySheet::*action)());

    SheetHost &m_host;
    KanjiDictionary &m_dictionary;
    UserKanjiExclusionFile &m_exclusions;
    KanjiSheetView &m_view;
    ResultReportExporter &m_browser;
    bool m_built = false;
    UserDictionaryTableModel *m_model = nullptr;
    UserDictionaryTable *m_table = nullptr;
    QComboBox *m_strokeCombo = nullptr;
    QComboBox *m_methodCombo = nullptr;
};
