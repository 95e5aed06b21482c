#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

// The brackets under the character columns of a judgement page that show which characters each
// grid adds up: 天格 under the family name, 地格 under the given name, 人格 over the two characters
// where they meet, and 総格 (with 外格, the rest) under the whole name. It paints over the columns
// it is given, so it follows them however the page is laid out.
class GridBracketStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int COLUMN_COUNT = 8;

    // One bracket: the first and last column it spans (inclusive) and its caption.
    struct Bracket
    {
        int row = 0;
        int firstColumn = 0;
        int lastColumn = 0;
        QString caption;
        bool operator==(const Bracket &) const = default;
    };

    GridBracketStrip(const std::array<QWidget *, COLUMN_COUNT> &columns, QWidget *parent = nullptr);

    // The name occupies `familyCount` then `givenCount` columns from `lead` on; the numbers are the
    // five grids in calculator order, or none for the placeholders of an unfilled page.
    void placeName(int lead, int familyCount, int givenCount, const std::array<QString, 5> &gridTexts);
    const std::vector<Bracket> &brackets() const { return m_brackets; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int rowHeight() const;

    std::array<QWidget *, COLUMN_COUNT> m_columns;
    std::vector<Bracket> m_brackets;
};
