#!/usr/bin/env python3
"""Writes the built-in help pages: every UTF-8 source under pages/tips/ and pages/wizard/ becomes an EUC-JP
page under resources/win/document/ with the same folder and the extension ".htm". The help page doc/index.htm
gets every tip's title and text as its テクニック一覧, between the two marker comments it holds for them.

A source holds the page title on its first line and the body HTML below it. Only characters that every
EUC-JP converter maps alike are accepted, so the pages read the same in the program and in any browser.

Run from anywhere: tools/images/pages.py"""

import html
import shutil
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCES = HERE / "pages"
OUTPUT = HERE.parents[1] / "resources" / "win" / "document"
FOLDERS = ("tips", "wizard")

# The Windows XP wording of three wizard steps is the same page under a second name.
SECOND_NAMES = {"wizard/wizard2-1.html": "wizard2-1_XP.htm", "wizard/wizard2-2.html": "wizard2-2_XP.htm",
                "wizard/wizard2-8.html": "wizard2-8_XP.htm"}

HELP_PAGE = HERE.parents[1] / "doc" / "index.htm"
TIPS_BEGIN = "<!-- tips: written by tools/images/pages.py from the tip pages -->\n"
TIPS_END = "<!-- end of tips -->\n"
# The tips in the order the program meets them: wizard, naming sheet, judgement sheets, settings, lists, kanji.
TIP_ORDER = ("inputsheetwizard_show", "inputsheetwizard_next", "inputsheet_show", "shortcommentdialog_show",
             "shortcommentdialog_option", "detailcommentdialog_show", "detailcommentdialog_select",
             "optiondialog_show", "optiondialog_button", "listsheet_color", "listsheet_header", "listsheet_keyboard",
             "listsheet_print", "listsheet_print2", "userjisyo_show", "userjisyo_info")

# Converters disagree on these (wave dash, minus, double bar, dashes, cent, pound, not sign).
AMBIGUOUS = set("〜～−－‖∥—―¢£¬￠￡￢")

TEMPLATE = """<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=EUC-JP">
<title>{title}</title>
<style type="text/css">
{style}</style>
</head>
<body>
{heading}{body}</body>
</html>
"""


# The tips sheet's pane is 280 x 200 pixels: its pages are set small and tight so that a tip reads without
# scrolling.
STYLES = {
    "tips": """body { color: #2f3040; background-color: #fbf8f1; font-size: 10pt; margin: 4px; }
h1 { color: #3b4a7a; font-size: 11pt; border-bottom: 1px solid #c8492e; margin: 0 0 4px 0; }
p { margin: 0 0 4px 0; }
ul { margin: 0; }
li { margin-bottom: 3px; }
""",
    "wizard": """body { color: #2f3040; background-color: #fbf8f1; font-size: 12pt; margin: 6px; }
h1 { color: #3b4a7a; font-size: 13pt; border-bottom: 1px solid #c8492e; }
li { margin-bottom: 4px; }
""",
}


def render(source, folder):
    title, _, body = source.read_text(encoding="utf-8").partition("\n")
    heading = f"<h1>{html.escape(title)}</h1>\n" if body.strip() else ""
    return TEMPLATE.format(title=html.escape(title), style=STYLES[folder], heading=heading, body=body)


def encode(page, name):
    """The page in EUC-JP; only ASCII and two-byte JIS X 0208 characters are let through."""
    for character in page:
        if character in AMBIGUOUS:
            sys.exit(f"{name}: {character!r} reads differently in different EUC-JP converters")
        if not character.isascii() and len(character.encode("euc_jp")) != 2:
            sys.exit(f"{name}: {character!r} is not a JIS X 0208 character")
    return page.encode("euc_jp")


def write_tips_section():
    """Puts every tip into the help page: what the tips sheet's dismiss question promises the user."""
    parts = ['<h2 id="tips">テクニック一覧</h2>\n',
             "<p>おたすけシートに表示されるテクニックを、すべてここにまとめています。</p>\n"]
    for name in TIP_ORDER:
        title, _, body = (SOURCES / "tips" / f"{name}.html").read_text(encoding="utf-8").partition("\n")
        parts.append(f"<h3>{html.escape(title)}</h3>\n{body}")
    page = HELP_PAGE.read_text(encoding="utf-8")
    head, begin, rest = page.partition(TIPS_BEGIN)
    _, end, tail = rest.partition(TIPS_END)
    if not begin or not end:
        sys.exit(f"{HELP_PAGE.name}: the tips markers are missing")
    HELP_PAGE.write_text(head + begin + "".join(parts) + end + tail, encoding="utf-8")


def main():
    count = 0
    for folder in FOLDERS:
        shutil.rmtree(OUTPUT / folder, ignore_errors=True)
        (OUTPUT / folder).mkdir(parents=True)
        for source in sorted((SOURCES / folder).glob("*.html")):
            key = f"{folder}/{source.name}"
            data = encode(render(source, folder), key)
            names = [source.with_suffix(".htm").name] + ([SECOND_NAMES[key]] if key in SECOND_NAMES else [])
            for name in names:
                (OUTPUT / folder / name).write_bytes(data)
                count += 1
    write_tips_section()
    print(f"{count} pages in {OUTPUT.relative_to(HERE.parents[1])}, {len(TIP_ORDER)} tips in {HELP_PAGE.name}")


if __name__ == "__main__":
    main()
