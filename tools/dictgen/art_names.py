"""Names that ENAMDICT files among the given names but no parent gives a child.

Art names: pen, studio and tea names, a stem followed by an ending of its own, read in its
Sino-Japanese reading: 一寛斎 いっかんさい, 以知庵 いちあん, 一草亭 いっそうてい, 魯山人 ろさんじん.
The endings name a studio, a hermitage, a pavilion, eaves, a hall, a tower, an old man, a mountain
dweller; no given name is built on them.  The stage names of jōruri chanters end in 太夫 or 大夫
read たゆう (津賀大夫 つがたゆう, 越路大夫 こしじだゆう).  Haiku poets' names end in 子 read し (虚子 きょし,
柳涯子 りゅうがいし): a girl's ...子 is read こ.  Women poets' names end in 女 read じょ (千代女 ちよじょ,
汀女 ていじょ, 鷹女 たかじょ): a girl's ...女 is read め (豊女 とよめ).  A name that only shares the
character is kept: 庵 いおり and 斎 いつき are the character alone, 陽士斎 よしとき reads it otherwise.

Titles and religious names: a nun's name ending 尼 に (禅尼 ぜんに), a prince's 親王, a retired
emperor's or a lady's 院, a lay monk's 入道, a priest's 法師, 上人, 禅師, 大師, 和尚, a layman's 居士,
a Buddhist woman's ...女 or ...如 read にょ or じょ (泉女 せんにょ, 妙如 たえにょ, 星如 せいじょ: 如 names
priests, 教如 きょうにょ), a god's ...神 read じん (荒神 あらじん), a little boy's pet name ...坊 ぼう
(栃坊 とちぼう), and a kind of person or an old rank read ...びと (里人 さとびと villager, 田人 たびと,
真人 まびと): names end in 人 read と or ひと.  Princes of old, ...皇子 read のみこ (大津皇子 おおつのみこ),
the ladies of court tales, ...の君 and ...の上 (葵の君, 紫の上), and the princes of the imperial
family, a given name and 王 read おう (永久王 ながひさおう), are titles too.

Family names: an entry that ENAMDICT also tags as a family name, read the same, and that ends in
a character family names are built on (中森 なかもり, 赤尾 あかお, 茶之原 ちゃのはら).
"""

# (ending, its reading in art names)
ART_NAME_ENDINGS = (("斎", "さい"), ("庵", "あん"), ("亭", "てい"), ("軒", "けん"), ("堂", "どう"),
                    ("楼", "ろう"), ("翁", "おう"), ("山人", "さんじん"), ("子", "し"), ("女", "じょ"),
                    ("太夫", "たゆう"), ("太夫", "だゆう"), ("大夫", "たゆう"), ("大夫", "だゆう"))
TITLE_ENDINGS = (("尼", "に"), ("親王", "しんのう"), ("院", "いん"), ("入道", "にゅうどう"),
                 ("法師", "ほうし"), ("上人", "しょうにん"), ("禅師", "ぜんじ"), ("大師", "だいし"),
                 ("和尚", "おしょう"), ("居士", "こじ"), ("女", "にょ"), ("如", "にょ"), ("如", "じょ"),
                 ("神", "じん"), ("坊", "ぼう"), ("人", "びと"), ("皇子", "のみこ"), ("皇子", "おうじ"),
                 ("の君", "のきみ"), ("の上", "のうえ"), ("宮", "のみや"))
# Places and lie of the land: 森 原 村 田 川 山 沢 島 崎 谷 橋 藤 尾 岡 坂.
FAMILY_NAME_ENDINGS = frozenset("森原村田川山沢澤島嶋崎﨑谷橋藤尾岡坂")


def _ends_with(text, reading, endings):
    return any(len(text) > len(ending) and text.endswith(ending) and reading.endswith(sound)
               for ending, sound in endings)


def is_art_name(text, reading):
    return _ends_with(text, reading, ART_NAME_ENDINGS)


# A prince of the imperial family: his name and 王 read おう (永久王 ながひさおう, 博恭王 ひろやすおう).
# A girl's 美王 みおう or 璃王 りおう is one character and 王.
PRINCE, PRINCE_READING, PRINCE_MIN_LENGTH = "王", "おう", 3


def is_title(text, reading):
    return _ends_with(text, reading, TITLE_ENDINGS) or (
        len(text) >= PRINCE_MIN_LENGTH and text.endswith(PRINCE) and reading.endswith(PRINCE_READING))


def is_family_name(text, tags):
    """tags: ENAMDICT's tags of every entry of this text and reading."""
    return "s" in tags and len(text) > 1 and text[-1] in FAMILY_NAME_ENDINGS
