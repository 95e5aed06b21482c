"""Art names: pen, studio and tea names that ENAMDICT files among the given names.

Such a name is a stem followed by an ending of its own, read in its Sino-Japanese reading:
一寛斎 いっかんさい, 以知庵 いちあん, 一草亭 いっそうてい, 魯山人 ろさんじん.  The endings name a
studio, a hermitage, a pavilion, eaves, a hall, a tower, an old man, a mountain dweller; no
given name is built on them.  A name that only shares the character is kept: 庵 いおり and
斎 いつき are the character alone, 陽士斎 よしとき reads it otherwise.
"""

# (ending, its reading in art names)
ART_NAME_ENDINGS = (("斎", "さい"), ("庵", "あん"), ("亭", "てい"), ("軒", "けん"), ("堂", "どう"),
                    ("楼", "ろう"), ("翁", "おう"), ("山人", "さんじん"))


def is_art_name(text, reading):
    return any(len(text) > len(ending) and text.endswith(ending) and reading.endswith(sound)
               for ending, sound in ART_NAME_ENDINGS)
