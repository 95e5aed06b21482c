"""Colours and fonts shared by every picture: soft paper whites, muted indigo and vermilion."""

PAPER = "#fbf8f1"
PAPER_DEEP = "#f1ebdd"
INK = "#2f3040"
INDIGO = "#3b4a7a"
INDIGO_LIGHT = "#7b88b8"
INDIGO_PALE = "#e3e6f1"
VERMILION = "#c8492e"
VERMILION_PALE = "#f7e0d8"
ROSE = "#c0607a"
BAMBOO = "#c9a66b"

GREY_BLUE = "#68789a"

# Seals: fill, frame and text colour. The fortune levels come strongest first, then the yin-yang results.
SEAL_TONES = {
    "daikichi": (VERMILION, VERMILION, PAPER),
    "kichi": ("#d9822b", "#d9822b", PAPER),
    "chukichi": ("#fbe3cc", "#d9822b", "#a4561a"),
    "syoukichi": (PAPER, "#c9a06b", "#8a6a3c"),
    "kyou": (GREY_BLUE, GREY_BLUE, PAPER),
    "daikyou": ("#3d4250", "#3d4250", PAPER),
    "good": (INDIGO, INDIGO, PAPER),
    "bad": (PAPER, GREY_BLUE, "#56627a"),
}

# Named tones a row of the image table may ask for.
TONES = {
    "indigo": INDIGO,
    "vermilion": VERMILION,
    "rose": ROSE,
    "ink": INK,
    "grey": GREY_BLUE,
}

GOTHIC = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
MINCHO = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"
