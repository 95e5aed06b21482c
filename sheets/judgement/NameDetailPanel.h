#pragma once

#include "record/NameRecord.h"

#include <QColor>
#include <QFrame>
#include <QString>
#include <array>

class GridBracketStrip;
class QLabel;

// One page of the name judgement sheet: the full judgement of one name as a framed card. The name
// stands in eight character columns (reading, character, stroke count) with the grids' brackets
// under them, beside the compatibilities, yin-yang, score, sex, counting method and initials; below
// come the five grids, each with its caption, level picture and number, and its long meaning.
// A page starts with placeholders (the sheet's help page keeps them as its explanation) and is
// filled once. It holds its record, so the page stays whole when its list drops the name.
class NameDetailPanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int COLUMN_COUNT = 8;
    static constexpr int ITEM_COUNT = 7;
    static constexpr int GRID_COUNT = 5;

    explicit NameDetailPanel(QWidget *parent = nullptr);

    const NameRecordPtr &getRecord() const { return m_record; }
    // Fills the page from the record's judgement; a null record changes nothing.
    void showName(const NameRecordPtr &record);
    // For a page that is never filled (the sheet's help page): a stamp says its values are a sample,
    // and its sample texts are grey, so it does not read as the judgement of a name.
    void markAsSample();
    // The stamp's text, or empty on a page that is not a sample.
    QString sampleStamp() const;
    // The colour of the page's texts (the comments, the score, the initials and the name's boxes).
    QColor textColour() const;

    // The picture of a judgement level.
    static QString levelImageName(int level);

    // What the page shows, as a reader sees it.
    QString levelImage(int item) const { return m_levelImageNames[std::size_t(item)]; }
    QString levelNumberText(int grid) const;
    QString commentText(int grid) const;
    QString readingText(int column) const;
    QString characterText(int column) const;
    QString strokeText(int column) const;
    QString scoreText() const;
    QString initialsText() const;
    const QString &sexImage() const { return m_sexImageName; }
    const QString &methodImage() const { return m_methodImageName; }
    const QString &yinYangImage() const { return m_yinYangImageName; }
    const GridBracketStrip *bracketStrip() const { return m_brackets; }
    bool cornersShown() const;
    // Whether the information block stands beside the name (a wide screen) or under it.
    static bool informationBeside();

private:
    void buildLayout();
    QWidget *buildSummaryRows();
    QWidget *buildInformationBlock();
    QLabel *imageLabel(const QString &name);
    void setImage(QLabel *label, QString &shownName, const QString &name);
    void showCharacterColumns(const FiveGridCalculator &calculator);

    NameRecordPtr m_record;
    std::array<QLabel *, ITEM_COUNT> m_levelImages{};
    std::array<QString, ITEM_COUNT> m_levelImageNames;
    std::array<QLabel *, GRID_COUNT> m_levelNumbers{};
    QLabel *m_methodImage = nullptr;
    QString m_methodImageName;
    QLabel *m_sexImage = nullptr;
    QString m_sexImageName;
    QLabel *m_yinYangImage = nullptr;
    QString m_yinYangImageName;
    QLabel *m_scoreLabel = nullptr;
    QLabel *m_initialsLabel = nullptr;
    std::array<QLabel *, COLUMN_COUNT> m_readingBoxes{};
    std::array<QLabel *, COLUMN_COUNT> m_characterBoxes{};
    std::array<QLabel *, COLUMN_COUNT> m_strokeBoxes{};
    std::array<QWidget *, COLUMN_COUNT> m_columns{};
    std::array<QLabel *, GRID_COUNT> m_commentAreas{};
    std::array<QLabel *, 4> m_corners{};
    GridBracketStrip *m_brackets = nullptr;
    QLabel *m_sampleStamp = nullptr;
};
