"""Which sex a given name is for, from ENAMDICT's tags, the reading's ending and the curated lists.

ENAMDICT tags girls' names well and boys' names poorly: (m) boys, (f) girls, and (g), "given
name, sex not known", is mostly male.  The ending of the reading says more than (g) or (f): a
name read ...こ, ...え, ...か, ...な is a girl's, one read ...ろう, ...すけ, ...へい, ...ぞう a boy's
(沙奈重 さなえ (g), 雪之丞 ゆきのじょう (f)).  Where the reading's ending says nothing, (g)
counts for boys unless the name ends in a typical girls' character.
"""

from kana import is_kana

BOYS, GIRLS, BOTH = "m", "f", "b"

GIRLS_ENDINGS = frozenset("子美恵江枝代香奈菜乃絵")

# (ending of the reading, sex it stands for, fewest kana of the whole reading); the longest
# ending that matches decides, and None means it tells nothing.  Girls' names end so in
# ...こ, ...え, ...か, ...な, ...の, ...よ, ...あ and a few longer endings, but boys' names also end in
# ...ひこ (彦), ...べえ (兵衛), ...いえ (家), ...たか (隆), ...なか (仲), ...つな (綱), ...とよ (豊);
# ...ちか, ...きよ, ...さかえ are given to both.  Most boys' endings are old elements; a few
# whole names go against their ending (ゆたか, たくみ, あきら are boys').
READING_ENDINGS = {
    # girls
    "こ": (GIRLS, 2), "え": (GIRLS, 2), "ゑ": (GIRLS, 2), "か": (GIRLS, 2), "な": (GIRLS, 2),
    "の": (GIRLS, 2), "よ": (GIRLS, 2), "ゆ": (GIRLS, 2), "わ": (GIRLS, 2),
    "かり": (GIRLS, 3), "おり": (GIRLS, 3), "えり": (GIRLS, 2), "まり": (GIRLS, 2), "ゆり": (GIRLS, 2),
    "どり": (GIRLS, 3), "みほ": (GIRLS, 2), "しほ": (GIRLS, 2), "なほ": (GIRLS, 2), "まほ": (GIRLS, 2),
    "りほ": (GIRLS, 2), "さほ": (GIRLS, 2), "ちほ": (GIRLS, 2), "きほ": (GIRLS, 3), "りさ": (GIRLS, 2), "みさ": (GIRLS, 2),
    "ずさ": (GIRLS, 3), "ちさ": (GIRLS, 2), "さら": (GIRLS, 2), "くら": (GIRLS, 3), "らら": (GIRLS, 3),
    "いら": (GIRLS, 3), "たいら": (BOYS, 3), "おくら": (None, 0), "りあ": (GIRLS, 2), "いあ": (GIRLS, 3), "あ": (GIRLS, 3),
    # neither
    "ひこ": (None, 0), "べえ": (None, 0), "へえ": (None, 0), "ひょうえ": (None, 0), "うえ": (None, 0),
    "いえ": (None, 0), "さかえ": (None, 0), "たか": (None, 0), "ちか": (None, 0),
    "らか": (None, 0), "つな": (None, 0), "とよ": (None, 0), "きよ": (None, 0), "いおり": (None, 0),
    # boys
    "ろう": (BOYS, 3), "すけ": (BOYS, 3), "へい": (BOYS, 2), "ぺい": (BOYS, 2), "べい": (BOYS, 3),
    "ぞう": (BOYS, 2), "きち": (BOYS, 3), "さく": (BOYS, 3), "えもん": (BOYS, 3), "じょう": (BOYS, 4),
    "のしん": (BOYS, 4), "いち": (BOYS, 3), "んや": (BOYS, 3), "うや": (BOYS, 3),
    "ずや": (BOYS, 3), "つや": (BOYS, 3), "たくや": (BOYS, 3), "せいや": (BOYS, 3),
    "ゆたか": (BOYS, 3), "たくみ": (BOYS, 3), "あきら": (BOYS, 3),
}
# Endings that tell the sex only by the character they are written with: ...お is a boy's name
# written 男, 夫, 雄 (正男 まさお, 武雄), a girl's written 緒, 央 (真緒 まお, 莉央 りお); ...じ a boy's
# written 二, 次, 治 (健二 けんじ), a girl's written 路 (多恵路 たえじ); ...と a boy's written 人 or 斗
# (來人 らいと, 恵斗 けいと), a girl's often written 都, 音, 登 (恵都 けいと, 美登 みと); ...た, ...まる
# and ...まろ a boy's written 太, 丸, 麿 (日向太 ひなた, 茶々丸 ちゃちゃまる); ...え a boy's written 衛
# (善衛 よしえ), and ...すえ written 季, 末 tells nothing (景季 かげすえ, 正季 まさすえ), while a girl's is
# ...え written otherwise (保江 やすえ); ...じょ and ...め a girl's written 女 (もと女 もとじょ, 豊女 とよめ);
# ...なか tells nothing written 中, 仲, 央 (元仲 もとなか, 正央 まさなか), but is a girl's ...か otherwise
# (奈菜加 ななか); ...わ written 岩, 巌, 磐, 庭 is a rock or a garden, not the 和 or 羽 of a girl's
# name (信巌 のぶいわ, 春庭 はるにわ).
# {ending: (the characters, the sex they stand for)}
WRITTEN_ENDINGS = {"わ": ("岩巌磐庭", None), "お": ("男夫雄郎朗勲功", BOYS), "を": ("男夫雄郎朗勲功", BOYS), "と": ("人斗", BOYS),
                   "た": ("太", BOYS), "まる": ("丸", BOYS), "まろ": ("麿", BOYS),
                   "じ": ("二次治司児爾嗣士志示時滋", BOYS), "え": ("衛", None), "すえ": ("季末", None),
                   "じょ": ("女", GIRLS), "め": ("女", GIRLS), "なか": ("中仲央心史", None)}
_LONGEST_ENDING = max(map(len, READING_ENDINGS))


def sex_of_reading(text, reading):
    """The sex the reading's ending stands for, or None when it tells nothing."""
    for ending in (reading[-2:], reading[-1:]):
        if ending in WRITTEN_ENDINGS and len(reading) > len(ending):
            characters, sex = WRITTEN_ENDINGS[ending]
            if text[-1] in characters:
                return sex
            if sex == BOYS:  # a boys' ending written otherwise tells nothing
                return None
    for length in range(min(_LONGEST_ENDING, len(reading)), 0, -1):
        found = READING_ENDINGS.get(reading[-length:])
        if found is not None:
            sex, shortest = found
            return sex if len(reading) >= shortest else None
    return None


def sex_of_tags(text, tags):
    """The sex one ENAMDICT entry's tags stand for, or None for a non-given name."""
    boys = "m" in tags
    girls = "f" in tags
    if "g" in tags and not boys and not girls:
        return GIRLS if text[-1] in GIRLS_ENDINGS else BOYS
    if boys and girls:
        return BOTH
    if boys:
        return BOYS
    if girls:
        return GIRLS
    return None


def sex_of_entry(text, reading, tags):
    """The sex of one ENAMDICT entry: its tags, unless the reading's ending says otherwise.

    The ending decides a (g) entry, and moves an (f) entry to the boys: ENAMDICT tags many
    boys' names (f) but few girls' names (m).  An entry tagged for both sexes stays so.
    """
    by_tags = sex_of_tags(text, tags)
    by_reading = sex_of_reading(text, reading)
    if by_tags in (None, BOTH) or by_reading is None or "m" in tags:
        return by_tags
    if "f" in tags:
        return BOYS if by_reading == BOYS else by_tags
    return by_reading


# Characters that make a name a girl's whatever its reading: 文緒 ふみお, 和姫 よしき, 汀女 ていじょ,
# 多恵路 たえじ are girls' names, though most names read so are boys'.
GIRLS_CHARACTERS = frozenset("緒桜姫妃女娘花華路")
# Girls' endings that old boys' names share: 英世 ひでよ, 竜千代 りゅうちよ (a boy's childhood name),
# 光世 てるよ, 和 たいら.  For a (g) name read so, the names sharing the reading decide.
WEAK_GIRLS_ENDINGS = ("よ", "わ", "ら", "ゆ")
# Characters mostly given to one sex, to read a (g) name by: a (g) name with a girls' character and
# none of the boys' ones, read as girls' names are (実沙記 みさき, 睦味 むつみ, 佐弓 さゆみ), is a girl's;
# one with a boys' character is not (宏見 ひろみ, 勝実 まさみ are boys' names read like girls').
GIRLS_NAME_CHARACTERS = frozenset("子美恵江枝代香奈菜乃絵沙紗莉梨里璃理愛彩萌茉麻未花華咲桜姫妃緒織綾絢"
                                  "羽音瑠琴舞歌唯結凛鈴蘭菫椿百合寧弓味")
BOYS_NAME_CHARACTERS = frozenset("男夫雄郎朗太介助彦哉也斗翔輝樹一二三四五六七八九十吉蔵衛兵門治次司士志人"
                                 "仁之臣丸麿磨見己巳水民規視弥積勝宏厚博正政昌誠克武剛健康")
# A reading is a girls' one when at least this many names read so are (f) and this many times the
# boys' ones.
MIN_GIRLS_NAMES, GIRLS_TO_BOYS = 3, 3


def _reads_as_girls(text, boys, girls):
    """GIRLS when the girls' names sharing the reading and the characters make the name a girl's."""
    if girls < MIN_GIRLS_NAMES or girls < GIRLS_TO_BOYS * boys:
        return None
    if not any(ch in GIRLS_NAME_CHARACTERS for ch in text) or any(ch in BOYS_NAME_CHARACTERS for ch in text):
        return None
    return GIRLS


def sex_by_reading_use(text, reading, sex, tags, boys_reading, sharing=(0, 0)):
    """The sex of a name that the other names of its reading may correct.

    boys_reading: the names sharing its reading are nearly all boys' (given_readings.py); sharing:
    (boys' names, girls' names) read so.  A girls' name read so goes to the boys, unless ENAMDICT
    tags it (m) as well, its last character is a girls' character or its reading ends in a girls'
    ending other than one old boys' names share (竹千代 たけちよ).  A (g) name in kanji read with such
    an ending and written with no girls' character is a boy's unless girls' names are read so
    (英世 ひでよ; 加奈世 かなよ stays).  A name for both that ENAMDICT tags (m) and (f)
    goes to the boys when its reading is a boys' one (聖 さとし), or its ending says so (三四郎
    さんしろう).  A (g) name filed as a boy's that girls' names share the reading of, written with a
    girls' character and no boys' one, is a girl's (実沙記 みさき, 瑠里羽 るりは).
    """
    ending = sex_of_reading(text, reading)
    if sex == BOTH and {"m", "f"} <= tags:
        if boys_reading or ending == BOYS:
            return BOYS
        return _reads_as_girls(text, *sharing) or sex
    weak = "f" not in tags and reading.endswith(WEAK_GIRLS_ENDINGS)
    if (sex == GIRLS and boys_reading and "m" not in tags and text[-1] not in GIRLS_CHARACTERS
            and (ending != GIRLS or weak)):
        return BOYS
    boys, girls = sharing
    # Kana names read so are old women's names (ささよ, きつよ).
    if (sex == GIRLS and weak and "m" not in tags and not any(is_kana(ch) for ch in text)
            and not any(ch in GIRLS_NAME_CHARACTERS for ch in text) and (girls < MIN_GIRLS_NAMES or girls < boys)):
        return BOYS
    if sex == BOYS and not tags & {"m", "f"} and ending != BOYS:
        return _reads_as_girls(text, *sharing) or sex
    return sex


def combine(first, second):
    """The sex of a name that two entries give, each for its sex."""
    if first is None or first == second:
        return second
    if second is None:
        return first
    return BOTH


def is_for(sex, wanted):
    return sex == BOTH or sex == wanted
