#!/usr/bin/env python3
"""Draws every built-in picture listed in images.tsv into resources/win/images/ with ImageMagick and writes
manifest.txt, the list of pictures and their sizes that the build and the resource tests read. Then draws the
desktop's icons of the program, its title picture at every size of the icon theme and as a scalable picture, into
packaging/icons/hicolor/.

Run from anywhere: tools/images/generate.py"""

import re
import shutil
from concurrent.futures import ThreadPoolExecutor
import subprocess
import sys
from pathlib import Path
from typing import NamedTuple

from painters import PAINTERS, logo_seal_svg, logo_sign

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
OUTPUT = ROOT / "resources" / "win" / "images"
MANIFEST = HERE / "manifest.txt"
ICONS = ROOT / "packaging" / "icons" / "hicolor"
ICON_NAME = "jp.varolapro.VarolaPro"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# The scalable icon's sign is traced from a drawing this large.
TRACED_SIZE = 1024

# Output settings by format; GIF keeps one transparent colour, so soft edges are cut at half coverage.
FORMAT_OPTIONS = {
    ".gif": ["-channel", "A", "-threshold", "50%", "+channel"],
    ".png": ["-define", "png:exclude-chunks=date,time"],
    ".jpg": ["-quality", "88", "-sampling-factor", "2x2"],
}


class Row(NamedTuple):
    path: str
    width: int
    height: int
    painter: str
    caption: str
    tone: str


def read_table(path):
    rows = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        name, width, height, painter, caption, tone = line.split("\t")
        rows.append(Row(name, int(width), int(height), painter, "" if caption == "-" else caption, tone))
    return rows


def draw(row, folder=OUTPUT):
    target = folder / row.path
    target.parent.mkdir(parents=True, exist_ok=True)
    args = ["convert", *PAINTERS[row.painter](row), "-strip", *FORMAT_OPTIONS[target.suffix],
            f"{target.suffix[1:]}:{target}"]
    subprocess.run(args, check=True)
    size = subprocess.run(["identify", "-format", "%w %h", str(target)], check=True, capture_output=True,
                          text=True).stdout.split()
    if [int(v) for v in size] != [row.width, row.height]:
        sys.exit(f"{row.path}: drawn {size[0]} x {size[1]}, the table says {row.width} x {row.height}")


def scalable_icon():
    """The title picture as SVG: its seal as a shape, its sign traced from a large drawing of it."""
    drawing = subprocess.run(["convert", *logo_sign(TRACED_SIZE), "-threshold", "50%", "pbm:-"], check=True,
                             capture_output=True).stdout
    traced = subprocess.run(["potrace", "--svg", "--flat", "--output", "-", "-"], input=drawing, check=True,
                            capture_output=True).stdout.decode()
    group = re.search(r'<g transform="([^"]+)"[^>]*>\s*(<path d="[^"]+"\s*/>)\s*</g>', traced)
    if not group:
        sys.exit("potrace wrote no single path for the scalable icon")
    transform, path = group.groups()
    return logo_seal_svg(TRACED_SIZE, transform, path)


def draw_icons():
    shutil.rmtree(ICONS, ignore_errors=True)
    rows = [Row(f"{s}x{s}/apps/{ICON_NAME}.png", s, s, "logo", "", "-") for s in ICON_SIZES]
    with ThreadPoolExecutor() as pool:
        list(pool.map(lambda row: draw(row, ICONS), rows))
    scalable = ICONS / "scalable" / "apps" / f"{ICON_NAME}.svg"
    scalable.parent.mkdir(parents=True)
    scalable.write_text(scalable_icon(), encoding="utf-8")
    print(f"{len(rows)} icons and a scalable one in {ICONS.relative_to(ROOT)}")


def main():
    rows = read_table(HERE / "images.tsv")
    shutil.rmtree(OUTPUT, ignore_errors=True)
    with ThreadPoolExecutor() as pool:
        list(pool.map(draw, rows))
    lines = ["# Built-in pictures drawn by generate.py: path under images/, width, height."]
    lines += [f"{row.path} {row.width} {row.height}" for row in rows]
    MANIFEST.write_text("\n".join(lines) + "\n", encoding="utf-8")
    total = sum(f.stat().st_size for f in OUTPUT.rglob("*") if f.is_file())
    print(f"{len(rows)} pictures, {total // 1024} KiB in {OUTPUT.relative_to(ROOT)}")
    draw_icons()


if __name__ == "__main__":
    main()
