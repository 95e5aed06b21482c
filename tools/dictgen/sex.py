"""Which sex a given name is for, from ENAMDICT's tags and the curated lists.

ENAMDICT tags girls' names well and boys' names poorly: (m) boys, (f) girls,
and (g), "given name, sex not known", is mostly male, so it counts for boys
unless the name ends in a typical girls' element.
"""

BOYS, GIRLS, BOTH = "m", "f", "b"

GIRLS_ENDINGS = frozenset("子美恵江枝代香奈菜乃絵")


def sex_of_tags(text, tags):
    """The sex one ENAMDICT entry stands for, or None for a non-given name."""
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


def combine(first, second):
    """The sex of a name that two entries give, each for its sex."""
    if first is None or first == second:
        return second
    if second is None:
        return first
    return BOTH


def is_for(sex, wanted):
    return sex == BOTH or sex == wanted
