// Facts a user relies on, checked over the dictionaries the program ships.
#include "dictionary/KanjiDictionary.h"
#include "dictionary/NameDictionary.h"
#include "list/NameListSheet.h"
#include "listfile/NameListFileLoader.h"
#include "support/FakeFeedback.h"
#include "support/OneCharacterSearch.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

// The curated list of unsuitable kanji: every listed character, and those kept out of the names too.
struct UnsuitableKanji
{
    std::set<char16_t> listed, unfitForNames;
};

UnsuitableKanji readUnsuitableKanji()
{
    UnsuitableKanji list;
    QFile file(QStringLiteral(VAROLA_UNSUITABLE_KANJI));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return list;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        const QStringList fields = line.split(u'\t');
        if (line.startsWith(u'#') || fields.size() != 3)
            continue;
        for (QChar c : fields[1]) {
            list.listed.insert(c.unicode());
            if (fields[0] == u"names")
                list.unfitForNames.insert(c.unicode());
        }
    }
    return list;
}

class ShippedDictionaries : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        FakeFeedback quiet;
        KanjiDictionary::shared().load();
        NameDictionary::shared().load(KanjiDictionary::shared());
    }
    static const KanjiDictionary &kanji() { return KanjiDictionary::shared(); }
    static const NameDictionary &names() { return NameDictionary::shared(); }
    static const KanjiEntry *entry(char16_t character) { return kanji().findByCharacter(character); }

    // Whether the name is in the list for the sex with exactly that reading.
    static bool hasName(Sex sex, const QString &characters, const QString &reading)
    {
        const auto &list = sex.isFemale() ? names().girlsNames() : names().boysNames();
        return std::any_of(list.begin(), list.end(), [&](const NameEntry *name) {
            return name->getCharacters() == characters && name->getReading() == reading;
        });
    }
};

TEST_F(ShippedDictionaries, BothLoad)
{
    ASSERT_TRUE(kanji().isLoaded());
    ASSERT_TRUE(names().isLoaded());
    EXPECT_GT(kanji().recordCount(), 20000);
    EXPECT_GE(names().boysNames().size(), 55000u);
    EXPECT_GE(names().girlsNames().size(), 80000u);
}

TEST_F(ShippedDictionaries, PublishedStrokeCountsForBothMethods)
{
    // clang-format off
    struct Case { char16_t character; int newForm, oldForm; };
    const Case cases[] = {
        {u'一', 1, 1},  {u'四', 5, 4},  {u'五', 4, 5},   {u'六', 4, 6},  {u'七', 2, 7},  {u'八', 2, 8},
        {u'九', 2, 9},  {u'十', 2, 10}, {u'花', 7, 10},  {u'浩', 10, 11}, {u'清', 11, 12}, {u'拓', 8, 9},
        {u'理', 11, 12}, {u'祐', 9, 10}, {u'腕', 12, 14}, {u'道', 12, 16}, {u'郁', 9, 13}, {u'陽', 12, 17},
        {u'芳', 7, 10}, {u'菜', 11, 14}, {u'沢', 7, 17},  {u'桜', 10, 21}, {u'広', 5, 15}, {u'恵', 10, 12},
        {u'郎', 9, 14}, {u'落', 12, 15}, {u'田', 5, 5},   {u'中', 4, 4},   {u'翔', 12, 12}, {u'有', 6, 6},
        {u'万', 3, 15}, {u'郷', 11, 17}, {u'亀', 11, 16}, // 萬 under 艸, 鄕 under 邑, the radical 龜
        {u'隆', 11, 17}, {u'猪', 11, 13}, {u'渚', 11, 13}, {u'琢', 11, 13}, // old shapes with a stroke more
        {u'飯', 12, 13}, {u'館', 16, 17}, {u'飲', 12, 13}, {u'食', 9, 9},   // 飠 counted as 食
        {u'麺', 16, 20}, {u'黛', 16, 17},                                    // 麦 as 麥, 黒 as 黑
        {u'賢', 16, 16}, {u'藍', 18, 21}, {u'臣', 7, 7},  {u'権', 15, 21},  // 臣 7 and 艹 3 inside, as drawn
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(QChar(c.character)).toStdString());
        const KanjiEntry *e = entry(c.character);
        ASSERT_NE(e, nullptr) << QString(QChar(c.character)).toStdString();
        EXPECT_EQ(e->getStrokes(CountingMethod::NEW_FORM), c.newForm) << QString(QChar(c.character)).toStdString();
        EXPECT_EQ(e->getStrokes(CountingMethod::OLD_FORM), c.oldForm) << QString(QChar(c.character)).toStdString();
        for (const KanjiEntry *reading : kanji().entriesForCharacter(c.character))
            EXPECT_EQ(reading->getStrokes(CountingMethod::OLD_FORM),
                      c.oldForm); // every reading of a character counts alike
    }
}

TEST_F(ShippedDictionaries, NameCharactersAndKanaAreUsable)
{
    for (char16_t c : u"翔陽蓮凛湊葵結菜悠真颯樹律大和陸拓海紬芽依") {
        if (!c)
            break;
        ASSERT_NE(entry(c), nullptr) << QString(QChar(c)).toStdString();
        EXPECT_TRUE(entry(c)->isSearchTarget()) << QString(QChar(c)).toStdString();
    }
    for (char16_t c = u'ぁ'; c <= u'ゖ'; ++c) {
        ASSERT_NE(entry(c), nullptr) << int(c);
        EXPECT_EQ(entry(c)->getCategory(), KanjiEntry::HIRAGANA) << int(c);
    }
    for (char16_t c = u'ァ'; c <= u'ヺ'; ++c) {
        if (c == u'ヶ')
            continue; // read as a symbol (ケ or が), as in 八ヶ岳
        ASSERT_NE(entry(c), nullptr) << int(c);
        EXPECT_EQ(entry(c)->getCategory(), KanjiEntry::KATAKANA) << int(c);
    }
    ASSERT_NE(entry(u'ー'), nullptr);
    EXPECT_EQ(entry(u'ー')->getCategory(), KanjiEntry::KATAKANA);
    ASSERT_NE(entry(u'々'), nullptr);
    EXPECT_TRUE(entry(u'々')->isSearchTarget());
    // Rare family-name forms are known, though not for a child's name.
    for (char16_t c : {u'髙', u'邉', u'﨑'})
        EXPECT_NE(entry(c), nullptr) << int(c);
}

TEST_F(ShippedDictionaries, NothingUnsuitableIsNatural)
{
    for (char16_t c : u"死病悪凶殺苦毒呪鬼亡犯罪腐墓葬骸癌奴盗詐欺獄刑罰滅崩壊憎怨恨嫌災禍汚醜愚狂卑劣惨酷怪妖魔邪吐") {
        if (!c)
            break;
        if (const KanjiEntry *e = entry(c)) {
            EXPECT_NE(e->getCategory(), KanjiEntry::NATURAL_KANJI) << QString(QChar(c)).toStdString();
        }
    }
    EXPECT_EQ(entry(u'翔')->getCategory(), KanjiEntry::NATURAL_KANJI);
}

TEST_F(ShippedDictionaries, KanjiOfTodaysNamesAreNatural)
{
    for (char16_t c : u"湊椿琥珀絆櫂蕾凰椛蒼颯陽葵紬凪翠朔") {
        if (!c)
            break;
        ASSERT_NE(entry(c), nullptr) << QString(QChar(c)).toStdString();
        EXPECT_EQ(entry(c)->getCategory(), KanjiEntry::NATURAL_KANJI) << QString(QChar(c)).toStdString();
    }
}

// The one-character boys' names a natural-kanji search for 田中 makes with the given first character.
QStringList naturalSearchNames(const QString &character)
{
    SearchConditions conditions;
    conditions.familyName = QStringLiteral("田中");
    conditions.familyReading = QStringLiteral("たなか");
    conditions.nameDataMode = SearchConditions::NATURAL_KANJI;
    conditions.kanji[0] = character;
    FakeFeedback quiet;
    return oneCharacterNames(KanjiDictionary::shared(), NameDictionary::shared(), conditions);
}

TEST_F(ShippedDictionaries, NaturalKanjiSearchGivesTheKanjiOfTodaysNames)
{
    const QStringList minato = naturalSearchNames(QStringLiteral("湊"));
    EXPECT_TRUE(minato.contains(u"湊")) << minato.join(u' ').toStdString();
    // an unsuitable kanji: usable in names, never natural
    EXPECT_TRUE(naturalSearchNames(QStringLiteral("猿")).isEmpty());
}

TEST_F(ShippedDictionaries, NoListedKanjiIsNaturalAndNoNameHoldsAnUnfitOne)
{
    const UnsuitableKanji unsuitable = readUnsuitableKanji();
    ASSERT_GT(unsuitable.unfitForNames.size(), 100u);
    ASSERT_GT(unsuitable.listed.size(), unsuitable.unfitForNames.size());
    for (char16_t c : unsuitable.listed) {
        if (const KanjiEntry *e = entry(c)) {
            EXPECT_NE(e->getCategory(), KanjiEntry::NATURAL_KANJI) << QString(QChar(c)).toStdString();
        }
    }
    for (const auto *list : {&names().boysNames(), &names().girlsNames()}) {
        for (const NameEntry *name : *list) {
            const QString characters = name->getCharacters();
            for (QChar c : characters)
                ASSERT_EQ(unsuitable.unfitForNames.count(c.unicode()), 0u) << characters.toStdString();
        }
    }
}

TEST_F(ShippedDictionaries, PopularNamesForTheRightSex)
{
    // clang-format off
    struct Case { Sex sex; const char16_t *characters; const char16_t *reading; };
    const Case cases[] = {
        {Sex::MALE, u"陽翔", u"はると"}, {Sex::MALE, u"蓮", u"れん"},     {Sex::MALE, u"湊", u"みなと"},
        {Sex::MALE, u"悠真", u"ゆうま"}, {Sex::MALE, u"大和", u"やまと"}, {Sex::MALE, u"翔太", u"しょうた"},
        {Sex::MALE, u"拓海", u"たくみ"}, {Sex::FEMALE, u"陽葵", u"ひまり"}, {Sex::FEMALE, u"凛", u"りん"},
        {Sex::FEMALE, u"結菜", u"ゆいな"}, {Sex::FEMALE, u"紬", u"つむぎ"}, {Sex::FEMALE, u"菜々子", u"ななこ"},
        {Sex::FEMALE, u"花子", u"はなこ"}, {Sex::MALE, u"蒼", u"あお"},     {Sex::MALE, u"暖", u"はる"},
        {Sex::FEMALE, u"咲茉", u"えま"},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_TRUE(hasName(c.sex, QString::fromUtf16(c.characters), QString::fromUtf16(c.reading)))
            << QString::fromUtf16(c.characters).toStdString();
}

TEST_F(ShippedDictionaries, NoKanjiTakesAReadingThatOnlyMisfiledNamesGive)
{
    // clang-format off
    struct Case { char16_t character; const char16_t *reading; };
    const Case cases[] = {
        {u'赦', u"じろう"}, {u'赦', u"いじろう"}, {u'郎', u"ぶろう"}, {u'朗', u"ぶろう"}, {u'子', u"み"},
        {u'久', u"じ"},     {u'実', u"び"},       {u'末', u"み"},     {u'水', u"な"},     {u'子', u"いこ"},
        {u'一', u"ういち"}, {u'郎', u"とう"},     {u'芳', u"ほうえい"},
    };
    // clang-format on
    for (const Case &c : cases) {
        for (const KanjiEntry *e : kanji().entriesForCharacter(c.character))
            EXPECT_NE(e->getReading(), QString::fromUtf16(c.reading)) << QString(QChar(c.character)).toStdString();
    }
    ASSERT_NE(entry(u'赦'), nullptr);
    EXPECT_EQ(entry(u'赦')->getReading(), u"しゃ");
    for (const auto *list : {&names().boysNames(), &names().girlsNames()}) {
        for (const NameEntry *name : *list)
            ASSERT_FALSE(name->getCharacters().endsWith(u'赦')) << name->getCharacters().toStdString();
    }
    EXPECT_TRUE(hasName(Sex::MALE, QStringLiteral("三郎"), QStringLiteral("さぶろう")));
}

TEST_F(ShippedDictionaries, ReadingsHaveNoKanaIterationMarks)
{
    for (const auto *list : {&names().boysNames(), &names().girlsNames()}) {
        for (const NameEntry *name : *list)
            EXPECT_FALSE(name->getReading().contains(u'ゝ') || name->getReading().contains(u'ゞ'))
                << name->getCharacters().toStdString();
    }
    EXPECT_TRUE(hasName(Sex::MALE, QStringLiteral("たゞし"), QStringLiteral("ただし")));
    EXPECT_TRUE(hasName(Sex::FEMALE, QStringLiteral("みすゞ"), QStringLiteral("みすず")));
}

TEST_F(ShippedDictionaries, ArtNamesAreNoGivenNames)
{
    const auto isGivenName = [&](const QString &characters) {
        for (const auto *list : {&names().boysNames(), &names().girlsNames()}) {
            for (const NameEntry *name : *list) {
                if (name->getCharacters() == characters)
                    return true;
            }
        }
        return false;
    };
    // Studio and tea names, haiku poets' names, art and priest names read wholly in on readings,
    // women poets' and Buddhist women's names, a god's, a prince's of old and a court-tale lady's
    // clang-format off
    for (const char16_t *art :
         {u"一寛斎", u"以知庵", u"一草亭", u"花明軒", u"旭堂", u"一空軒", u"楽翁", u"柳涯子", u"回天子", u"萱山",
          u"徳水", u"常然", u"教如", u"雲室", u"禅尼", u"汀女", u"昌女", u"泉女", u"荒神",
          u"大津皇子", u"紫の上"})
        EXPECT_FALSE(isGivenName(QString::fromUtf16(art))) << QString::fromUtf16(art).toStdString();
    // clang-format on
    // Given names read in on readings keep their place
    EXPECT_TRUE(hasName(Sex::MALE, QStringLiteral("雄大"), QStringLiteral("ゆうだい")));
    EXPECT_TRUE(hasName(Sex::MALE, QStringLiteral("健一"), QStringLiteral("けんいち")));
    EXPECT_TRUE(hasName(Sex::MALE, QStringLiteral("修治"), QStringLiteral("しゅうじ")));
    EXPECT_TRUE(hasName(Sex::FEMALE, QStringLiteral("庵"), QStringLiteral("いおり")));
    EXPECT_TRUE(hasName(Sex::FEMALE, QStringLiteral("斎"), QStringLiteral("いつき")));
}

TEST_F(ShippedDictionaries, EachNameInTheListsOfItsSex)
{
    // clang-format off
    struct Case { const char16_t *characters; const char16_t *reading; bool boys; bool girls; };
    const Case cases[] = {
        // (g) entries read like girls' names, and (f) entries read like boys' names
        {u"沙奈重", u"さなえ", false, true}, {u"雪之丞", u"ゆきのじょう", true, false},
        // old boys' names tagged (f) whose reading the other names give to boys
        {u"好文", u"よしふみ", true, false}, {u"則行", u"のりゆき", true, false}, {u"達弥", u"たつみ", true, false},
        // ...but a girls' character keeps a girl's name
        {u"文緒", u"ふみお", false, true},
        // 晴 はる is given to boys today, as well as to girls
        {u"晴", u"はる", true, true}, {u"律希", u"りつき", true, false}, {u"一颯", u"いぶき", true, false},
        // words and nicknames are no given names; words many names are read as are
        {u"ワカメ", u"わかめ", false, false}, {u"湖水", u"こすい", false, false}, {u"侍拳", u"じげん", false, false},
        {u"運子", u"うんこ", false, false}, {u"桜", u"さくら", false, true}, {u"愛", u"あい", false, true},
        // everyday words few names are read as, and an offensive word, however many are
        {u"津波", u"つなみ", false, false}, {u"支那", u"しな", false, false}, {u"双葉", u"ふたば", false, true},
        // boys' names read ...すえ written 季, or in a verb's form, that ENAMDICT gives girls; a (g) name read ...あ
        {u"俊季", u"としすえ", true, false}, {u"浩夢", u"ひろむ", true, false}, {u"優", u"すぐる", true, false},
        {u"真知亜", u"まちあ", false, true},
        // one sex's names that ENAMDICT tags for both, girls' endings old boys' names share, (g) girls' names
        {u"聖", u"さとし", true, false}, {u"三四郎", u"さんしろう", true, false}, {u"直美", u"なおみ", false, true},
        {u"香織", u"かおる", false, true}, {u"英世", u"ひでよ", true, false}, {u"信巌", u"のぶいわ", true, false},
        {u"和", u"たいら", true, false}, {u"竜千代", u"りゅうちよ", true, false}, {u"実沙記", u"みさき", false, true},
        {u"睦味", u"むつみ", false, true}, {u"佐弓", u"さゆみ", false, true},
        // popular names given to both, or missing from the sources
        {u"奏", u"かなで", true, true}, {u"柚希", u"ゆずき", true, true}, {u"依茉", u"えま", false, true},
        // a typo's names go, the name read right stays, and a wrong split gives way to the right one
        {u"宇末", u"うみ", false, false}, {u"富太郎", u"とみたとう", false, false},
        {u"富太郎", u"とみたろう", true, false}, {u"慧子", u"えいこ", false, true},
    };
    // clang-format on
    for (const Case &c : cases) {
        const QString characters = QString::fromUtf16(c.characters);
        const QString reading = QString::fromUtf16(c.reading);
        EXPECT_EQ(hasName(Sex::MALE, characters, reading), c.boys) << characters.toStdString();
        EXPECT_EQ(hasName(Sex::FEMALE, characters, reading), c.girls) << characters.toStdString();
    }
}

TEST_F(ShippedDictionaries, NoKanjiReadingStartsWithAKanaThatOnlyFollows)
{
    // A suffix reading (児 っこ, 金 ん) would show in reading searches as a character's reading.
    for (const char16_t c : {u'児', u'放', u'武', u'金', u'翔', u'子'}) {
        const auto readings = kanji().entriesForCharacter(c);
        ASSERT_FALSE(readings.empty()) << QString(QChar(c)).toStdString();
        for (const KanjiEntry *reading : readings) {
            const QChar first = reading->getReading().front();
            EXPECT_NE(first, u'っ') << QString(QChar(c)).toStdString();
            EXPECT_NE(first, u'ん') << QString(QChar(c)).toStdString();
        }
    }
}

TEST_F(ShippedDictionaries, RetiredRecordsStillOpenByIdentifier)
{
    // Ids of records that went (児 っこ was 1518, 金 ん 16332) stay loadable, as their character, so a
    // list saved with them still opens; no search sees them.
    for (const int id : {1518, 16332}) {
        const KanjiEntry *retired = kanji().findById(id);
        ASSERT_NE(retired, nullptr) << id;
        EXPECT_EQ(retired->getCategory(), KanjiEntry::RETIRED) << id;
        EXPECT_EQ(kanji().findForNameDictionary(id), nullptr) << id;
        const auto readings = kanji().entriesForCharacter(retired->getCharacterKey());
        EXPECT_EQ(std::count(readings.begin(), readings.end(), retired), 0) << id;
        const KanjiEntry *primary = kanji().findByCharacter(retired->getCharacterKey());
        ASSERT_NE(primary, nullptr);
        EXPECT_EQ(retired->getReading(), primary->getReading());
        EXPECT_EQ(retired->getStrokes(CountingMethod::OLD_FORM), primary->getStrokes(CountingMethod::OLD_FORM));
    }
}

TEST_F(ShippedDictionaries, ListFileHoldingRetiredRecordsOpens)
{
    // A list saved while 児 っこ (1518) and 金 ん (16332) were records: 田 た, given name 児金, a boy's,
    // counted by 本体字.
    const int family = entry(u'田')->getId();
    const int reading = entry(u'た')->getId();
    QByteArray bytes;
    for (const int word : {0x12345678, 0x00030001, family, 0, reading, 0, 1518, 16332, 0, 1, 2})
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((unsigned(word) >> shift) & 0xFF));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved.vrl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    FakeFeedback feedback;
    NameListSheet list;
    ASSERT_TRUE(NameListFileLoader::loadFile(list, path, KanjiDictionary::shared()));
    EXPECT_TRUE(feedback.messagesOf(QStringLiteral("showError")).isEmpty());
    ASSERT_EQ(list.size(), 1);
    const NameRecordPtr record = list.getRecord(0);
    EXPECT_EQ(record->getFamilyName(), u"田");
    EXPECT_EQ(record->getGivenName(), u"児金");
    const int strokes = entry(u'児')->getStrokes(CountingMethod::OLD_FORM)
                        + entry(u'金')->getStrokes(CountingMethod::OLD_FORM);
    EXPECT_EQ(record->getGivenStrokeTotal(), strokes);
}

TEST_F(ShippedDictionaries, InitialSearchFindsOnlyThatInitial)
{
    const auto found = names().searchNames(Sex::MALE, QStringLiteral("K"), 0, CountingMethod::NEW_FORM);
    ASSERT_TRUE(found.has_value());
    EXPECT_GT(found->size(), 1000u);
    for (const NameEntry *name : *found)
        ASSERT_EQ(name->front()->getInitial(), u"K");
}

} // namespace
