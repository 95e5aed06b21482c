#pragma once

#include "search/SearchConditions.h"

#include <QMetaType>
#include <QString>
#include <array>

// Everything the easy naming wizard asks, as the naming sheet's widgets hold it: the two family-name
// texts, the position of each choice in its selector, the per-position texts and the initials. The
// wizard hands it to the naming sheet on its last step and takes it back when the naming sheet closes.
struct EasyWizardAnswers
{
    QString familyName;
    QString familyReading;
    int sexIndex = 0;            // 0 女, 1 男
    int nameDataIndex = 0;       // position in the name-data choices
    int kanjiLengthIndex = 0;    // 1文字 … 5文字, 任意の長さ(1-5文字)
    int readingLengthIndex = 0;  // 1文字 … 8文字, 任意の長さ
    int luckIndex = 0;           // すべて吉以上 … 何でもよい
    int maxStrokesIndex = 0;     // なし, 1 … 80
    int strokeMethodIndex = 0;   // 0 新体字, 1 本体字
    std::array<QString, 5> kanji;
    std::array<QString, 5> readings;
    int allReadingsIndex = 0;    // 0 する, 1 しない
    std::array<QString, 2> initials;

    bool operator==(const EasyWizardAnswers &) const = default;

    // The values the positions stand for, as a search takes them.
    SearchConditions toSearchConditions() const;
};

Q_DECLARE_METATYPE(EasyWizardAnswers)
