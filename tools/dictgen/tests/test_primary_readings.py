"""The primary reading of common name kanji, as a parent reads it first, in the shipped data."""

import unittest
from pathlib import Path

import _path  # noqa: F401
from generate import DATA

# Readings a parent would accept as the first one shown for the character.
EXPECTED = {
    "翔": "しょう と", "陽": "よう はる", "桜": "さくら おう", "蓮": "れん", "奏": "かな そう",
    "正": "まさ", "海": "うみ かい み", "大": "だい ひろ", "太": "た", "悠": "ゆう",
    "真": "ま しん", "結": "ゆい ゆ", "菜": "な", "花": "はな か", "美": "み", "子": "こ",
    "郎": "ろう", "一": "いち かず", "人": "と ひと", "斗": "と", "樹": "き いつき じゅ",
    "優": "ゆう", "愛": "あい", "心": "こ しん ここ こころ", "智": "とも", "健": "けん",
    "和": "かず わ", "彩": "あや", "琴": "こと", "葵": "あおい", "凛": "りん", "湊": "みなと",
    "颯": "そう はやて", "蒼": "そう あおい", "律": "りつ", "拓": "たく", "涼": "りょう すず",
    "亮": "りょう", "翼": "つばさ", "明": "あき めい", "光": "ひかり こう みつ", "春": "はる",
    "夏": "なつ", "秋": "あき", "冬": "ふゆ", "雪": "ゆき", "空": "そら", "月": "つき",
    "星": "ほし せい", "竜": "りゅう", "龍": "りゅう", "虎": "とら", "鶴": "つる", "亀": "かめ",
    "松": "まつ", "竹": "たけ", "梅": "うめ", "菊": "きく", "百": "もも", "千": "ち せん",
    "七": "なな", "香": "か かおり", "恵": "え けい めぐみ", "紀": "き のり", "理": "り",
    "里": "り さと", "奈": "な", "乃": "の", "咲": "さき さ", "直": "なお", "浩": "ひろ こう",
    "博": "ひろ", "隆": "たか りゅう", "信": "のぶ しん", "雄": "お ゆう", "介": "すけ",
    "輔": "すけ", "平": "へい", "也": "や", "佳": "か よし", "由": "ゆ ゆう よし", "実": "み",
    "莉": "り", "音": "おと ね", "晴": "はる せい", "舞": "まい", "桃": "もも", "柚": "ゆず",
    "紬": "つむぎ", "芽": "め", "陸": "りく", "誠": "まこと せい", "剛": "ごう たけ つよし",
}
# ENAMDICT alone cannot settle every character (it holds few modern names for some),
# so the rule has to meet most of the table, not all of it.
MIN_HIT_RATE = 0.95


def primary_readings(path):
    primary = {}
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            _, ch, reading, *_ = line.split("\t")
            primary.setdefault(ch, reading)
    return primary


class PrimaryReadingTest(unittest.TestCase):
    def test_common_name_kanji_read_as_expected(self):
        primary = primary_readings(DATA / "kanji.tsv")
        misses = [f"{ch} {primary.get(ch)} (expected {accepted})"
                  for ch, accepted in EXPECTED.items() if primary.get(ch) not in accepted.split()]
        hits = len(EXPECTED) - len(misses)
        self.assertGreaterEqual(hits / len(EXPECTED), MIN_HIT_RATE, "; ".join(misses))


if __name__ == "__main__":
    unittest.main()
