#!/usr/bin/env python3
"""Draws every built-in picture listed in images.tsv into resources/win/images/ with ImageMagick and writes
manifest.txt, the list of pictures and their sizes that the build and the resource tests read.

Run from anywhere: tools/images/generate.py"""

import shutil
from concurrent.futures import ThreadPoolExecutor
import subprocess
import sys
from pathlib import Path
from typing import NamedTuple

from painters import PAINTERS

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
OUTPUT = ROOT / "resources" / "win" / "images"
MANIFEST = HERE / "manifest.txt"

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


def draw(row):
    target = OUTPUT / row.path
    target.parent.mkdir(parents=True, exist_ok=True)
    args = ["convert", *PAINTERS[row.painter](row), "-strip", *FORMAT_OPTIONS[target.suffix],
            f"{target.suffix[1:]}:{target}"]
    subprocess.run(args, check=True)
    size = subprocess.run(["identify", "-format", "%w %h", str(target)], check=True, capture_output=True,
                          text=True).stdout.split()
    if [int(v) for v in size] != [row.width, row.height]:
        sys.exit(f"{row.path}: drawn {size[0]} x {size[1]}, the table says {row.width} x {row.height}")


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


if __name__ == "__main__":
    main()
