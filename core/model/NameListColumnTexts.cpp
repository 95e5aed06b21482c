/*
 * Keeps one constant row of texts per name-list column and answers the table's questions about a
 * column by indexing that row with the column's number. Captions and image names are copied out as
 * they stand, and hints are wrapped by hintHtml. Sort-direction words are not stored; they are
 * chosen per group of columns when asked.
 */
#include "model/NameListColumnTexts.h"

#include "kanji/CountingMethod.h"
#include "model/HintHtml.h"

#include <QStringView>
#include <array>

namespace {

// Views on string literals, so they stay valid for the whole run; each accessor copies its view
// into a new QString.
struct ColumnTexts
{
    QStringView caption;
    QStringView headerImage;
    QStringView hintTitle;
    QStringView hintText;
};

// The array's length comes from the enum's count, so more rows than columns fails to compile,
// while too few would leave the trailing columns with empty texts.
constexpr int COLUMN_COUNT = int(NameListColumn::COUNT);

// In column order.
constexpr std::array<ColumnTexts, COLUMN_COUNT> TEXTS{{
    {u"", u"common/listsheet/namelisthead_null.gif", u"お気に入りとは？",
     u"それぞれの名前の□部分をクリックするとお気に入りに追加することができます。お気に入りに追加した名前は詳細吉凶シートに表示したり印刷したりなどの操作をすることができます。<br>また、クリックするとお気に入りとして選択されている名前と選択されていない名前順(正順,逆順)に並び替えます。"},
    {u"姓", u"common/listsheet/namelisthead_sei.png", u"姓とは？",
     u"苗字を表示します。クリックすると姓順(正順,逆順)に並び替えます"},
    {u"名", u"common/listsheet/namelisthead_mei.png", u"名とは？",
     u"名前の漢字を表示します。クリックすると名順(正順,逆順)に並び替えます"},
    {u"読み", u"common/listsheet/namelisthead_yomi.png", u"読みとは？",
     u"名前の読みを表示します。クリックすると読み順(正順,逆順)に並び替えます"},
    {u"天人相性", u"common/listsheet/namelisthead_tenjin.png", u"天人相性とは？",
     u"天人相性が悪い場合には、例えば個々の天格と人格個々の運勢がよくともその運勢に陰がつく可能性があるということです。逆によい場合には、これらの天格と人格の運勢のよい部分が強く出る可能性が高くなります。<br>人地相性についても同じです。"},
    {u"人地相性", u"common/listsheet/namelisthead_jinchi.png", u"人地相性とは？",
     u"人地相性が悪い場合には、例えば個々の人格と地格個々の運勢がよくともその運勢に陰がつく可能性があるということです。逆によい場合には、これらの人格と地格の運勢のよい部分が強く出る可能性が高くなります。<br>天人相性についても同じです。"},
    {u"天格", u"common/listsheet/namelisthead_ten.png", u"天格とは？",
     u"姓の漢字の画数をすべて足したものを天格と呼びます。<br>霊数は加えません。<br><br>天格は、祖先運を表しています。姓は生まれつき授かるもので基本的に変えられず 運命的なものといえるからです。そのため 天格だけで吉凶は判断しません。<br>クリックすると天格スコア順(正順、逆順)に並び替えます。"},
    {u"人格", u"common/listsheet/namelisthead_jin.png", u"人格とは？",
     u"姓の最後と名前の頭を足したものを人格と呼びます。霊数は加えません。<br><br>人格は、主運ともいわれます。名前の中心に当たる部分で、家庭・仕事・結婚運、20代くらいまでの運勢を表します。<br>クリックすると人格スコア順(正順,逆順)に並び替えます。"},
    {u"地格", u"common/listsheet/namelisthead_chi.png", u"地格とは？",
     u"名前の画数の合計数が地格となります。一文字名でもその人の性格をあらわすものなので、霊数は加えません。<br><br>性格・才能・金運・適職、幼年期から中年までの運勢を表します。<br>クリックすると地格スコア順(正順,逆順)に並び替えます。"},
    {u"外格", u"common/listsheet/namelisthead_gai.png", u"外格とは？",
     u"総格から人格を引いた画数です。（一字姓、一字名の場合はそれぞれ、霊数を用い１を足します。姓も名前も一字の場合は２を足します。）<br><br>外格は、家族や職場などの外因的要素、対人関係・社会的環境一般の運勢をつかさどります。そのため、1字姓、1字名に天の恵みである霊数を加えるのです。<br>クリックすると外格スコア順(正順,逆順)に並び替えます"},
    {u"総格", u"common/listsheet/namelisthead_sou.png", u"総格とは？",
     u"苗字と名前のすべての漢字の画数を足したものを総格と呼びます。霊数は加えません。<br><br>この総格の表す運勢は、基礎運をともいわれます。この総格の運勢は人生を歩むにつれて色濃くでてくるといわれています。つまり、晩年の運勢に大きく影響します。<br>クリックすると総格スコア順(正順,逆順)に並び替えます"},
    {u"陰陽", u"common/listsheet/namelisthead_inyou.png", u"陰陽とは？",
     u"クリックすると陰陽順に並び替えます。すべての漢字の画数が奇数または偶数の場合に陰陽が悪くなります。"},
    {u"スコア", u"common/listsheet/namelisthead_score.png", u"スコアとは？",
     u"クリックすると総合スコア順(正順,逆順)に並び替えます。スコアは100が最高となります。なお、天格の吉凶は姓によって決まるため、総合スコアには計算しません。"},
    {u"性別", u"common/listsheet/namelisthead_sex.png", u"性別とは？",
     u"クリックすると性別順(男←女順,女←男順)に並び替えます。男女によって姓名判断結果が異なる場合があります。"},
    {u"方式",
     u"common/listsheet/namelisthead_housiki.png", u"方式とは？", u"画数の算出方法を旧字体によって考える場合に本体字と呼びます。（数字などの画数の数え方も特殊です。名前は旧字体ではまず書きませんので、新体字で姓名判断することをお勧めします。）新体字を選んだ場合、画数の算出方法を現在使われている漢字の画数で考えます。<br>クリックすると姓名判断方式順(本体字←新体字順,新体字→本体字順)に並び替えます。"},
    {u"イニシャル", u"common/listsheet/namelisthead_initial.png", u"イニシャルとは？",
     u"苗字と名前のローマ字表記の頭文字をつなげたイニシャルを表示します。<br>クリックするとアルファベット順に並び替えます。"},
}};

// No range check: column must be one of the sixteen real columns, never COUNT, or the lookup reads
// past the array.
const ColumnTexts &textsOf(NameListColumn column)
{
    return TEXTS[std::size_t(column)];
}

} // namespace

namespace NameListColumnTexts {

QString caption(NameListColumn column)
{
    return textsOf(column).caption.toString();
}

QString headerImage(NameListColumn column)
{
    return textsOf(column).headerImage.toString();
}

// The hint texts carry their own <br> markup, which works only because hintHtml inserts them
// unescaped.
QString headerHint(NameListColumn column)
{
    return hintHtml(textsOf(column).hintTitle.toString(), textsOf(column).hintText.toString());
}

// Returns only the direction words; sortByColumn puts the caption in front, so a sort by sex with
// reverse false reads "性別男性→女性".
QString sortDirectionLabel(NameListColumn column, bool reverse)
{
    // The judgement levels, the yin-yang and the score go from the worse by fortune.
    if (showsJudgementLevel(column) || column == NameListColumn::YIN_YANG || column == NameListColumn::SCORE)
        return reverse ? QStringLiteral("良い順") : QStringLiteral("悪い順");
    // Only the remaining columns reach this switch, since every level column, YIN_YANG and SCORE
    // has already returned above.
    switch (column) {
    case NameListColumn::FAVOURITE:
        return reverse ? QStringLiteral("お気に入り→お気に入りでない") : QStringLiteral("お気に入りでない→お気に入り");
    case NameListColumn::FAMILY_NAME:
    case NameListColumn::GIVEN_NAME:
    case NameListColumn::READING:
    case NameListColumn::INITIALS: return reverse ? QStringLiteral("逆順") : QStringLiteral("正順");
    case NameListColumn::SEX: return reverse ? QStringLiteral("女性→男性") : QStringLiteral("男性→女性");
    // The names come from countingMethodName, so this label follows whatever that function calls
    // the two methods.
    case NameListColumn::COUNTING_METHOD:
        return reverse
                   ? countingMethodName(CountingMethod::NEW_FORM) + u'→' + countingMethodName(CountingMethod::OLD_FORM)
                   : countingMethodName(CountingMethod::OLD_FORM) + u'→' + countingMethodName(CountingMethod::NEW_FORM);
    // Columns already answered above and COUNT fall here and get an empty label.
    default: break;
    }
    return QString();
}

} // namespace NameListColumnTexts
