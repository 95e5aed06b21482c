"""One painter per kind of picture. A painter turns a row of the image table into ImageMagick `convert`
arguments that draw the picture; the generator adds the output file."""

from palette import (BAMBOO, GOTHIC, INDIGO, INDIGO_LIGHT, INDIGO_PALE, INK, MINCHO, PAPER, PAPER_DEEP,
                     SEAL_TONES, TONES, VERMILION, VERMILION_PALE)
from pictograms import PICTOGRAMS, STROKE_WIDTHS

WHITE = "#ffffff"
CLEAR = "none"


def canvas(width, height, background):
    return ["-size", f"{width}x{height}", f"xc:{background}"]


def paper_gradient(width, height, top, bottom):
    return ["-size", f"{width}x{height}", f"gradient:{top}-{bottom}"]


def text(caption, size, colour, font=GOTHIC, gravity="center", x=0, y=0, weight=0.0):
    """Text placed by gravity; a weight above 0 thickens the strokes (the IPA fonts have no bold face)."""
    outline = ["-stroke", colour, "-strokewidth", str(weight)] if weight else ["-stroke", "none"]
    return ["-font", font, "-pointsize", str(size), "-fill", colour, *outline, "-gravity", gravity,
            "-annotate", f"{x:+d}{y:+d}", caption, "+gravity", "-stroke", "none"]


def pictogram(name, x, y, size):
    """The named 24 x 24 drawing, scaled to size pixels, with its top-left corner at (x, y)."""
    scale = size / 24
    args = []
    for colour, mode, primitives in PICTOGRAMS[name]:
        place = f"translate {x},{y} scale {scale:.3f},{scale:.3f} {primitives}"
        if mode == "fill":
            args += ["-fill", colour, "-stroke", "none", "-draw", place]
        else:
            args += ["-fill", "none", "-stroke", colour, "-strokewidth", str(STROKE_WIDTHS[mode]), "-draw", place]
    return args + ["-stroke", "none"]


def rounded(x0, y0, x1, y1, radius, fill, frame, width=1.0):
    return ["-fill", fill, "-stroke", frame, "-strokewidth", str(width),
            "-draw", f"roundrectangle {x0},{y0} {x1},{y1} {radius},{radius}", "-stroke", "none"]


def seal(row):
    """A fortune level or yin-yang result as a small seal with its word, for table rows and judgement pages."""
    w, h = row.width, row.height
    fill, frame, ink = SEAL_TONES[row.tone]
    return (canvas(w, h, CLEAR) + rounded(1, 1, w - 2, h - 2, h // 4, fill, frame, max(1.0, h / 16))
            + text(row.caption, round(h * 0.56), ink, weight=h / 48))


def mark(row):
    """One character in a round seal of the row's tone (the sex of a name)."""
    w, h = row.width, row.height
    r = min(w, h) / 2 - 1
    return (canvas(w, h, CLEAR) + ["-fill", TONES[row.tone], "-draw", f"circle {w / 2},{h / 2} {w / 2},{h / 2 - r}"]
            + text(row.caption, round(h * 0.6), PAPER))


def tag(row):
    """A word in a framed tag of the row's tone (the counting method, the sex on a judgement page)."""
    w, h = row.width, row.height
    colour = TONES[row.tone]
    return (canvas(w, h, CLEAR) + rounded(1, 1, w - 2, h - 2, 4, PAPER, colour)
            + text(row.caption, round(h * 0.55), colour, weight=0.3))


def symbol(row):
    """A pictogram alone, scaled to the picture."""
    size = min(row.width, row.height)
    return canvas(row.width, row.height, CLEAR) + pictogram(row.tone, (row.width - size) // 2,
                                                            (row.height - size) // 2, size)


def header(row):
    """A column header cell of a table."""
    w, h = row.width, row.height
    args = paper_gradient(w, h, PAPER, PAPER_DEEP) + [
        "-fill", INDIGO, "-draw", f"rectangle 0,{h - 2} {w},{h}",
        "-fill", INDIGO_PALE, "-draw", f"rectangle {w - 1},3 {w},{h - 5}"]
    return args + (text(row.caption, 12, INDIGO, weight=0.3) if row.caption else [])


def on_button_face(path):
    """Keeps a transparent ground but settles soft edges on the white button face where the format has only
    one transparent colour, so GIF captions stay smooth instead of being cut at half coverage."""
    if not path.endswith(".gif"):
        return []
    return ["(", "+clone", "-background", WHITE, "-alpha", "remove", "-alpha", "off", ")",
            "(", "-clone", "0", "-alpha", "extract", "-threshold", "0", ")",
            "-delete", "0", "-compose", "CopyOpacity", "-composite", "-compose", "Over"]


def toolbar(row):
    """A tool-bar button: the pictogram on the left and the caption beside it, on a transparent ground so
    that the button's own face shows around them."""
    h = row.height
    return (canvas(row.width, h, CLEAR) + pictogram(row.tone, 8, (h - 24) // 2, 24)
            + text(row.caption, 13, INK, gravity="West", x=38, weight=0.2) + on_button_face(row.path))


def big_button(row):
    """A start-window button: the pictogram above its caption."""
    w, h = row.width, row.height
    return (canvas(w, h, PAPER) + pictogram(row.tone, (w - 28) // 2, 6, 28)
            + text(row.caption, 14, INK, gravity="South", y=6, weight=0.3))


def wide_button(row):
    """A one-line button: the pictogram at the left end and the caption centred."""
    h = row.height
    return (canvas(row.width, h, PAPER) + pictogram(row.tone, 6, (h - 18) // 2, 18)
            + text(row.caption, 13, INK, weight=0.2))


def tab(row):
    """A tab of the quick search; the selected one is filled in indigo."""
    w, h = row.width, row.height
    selected = row.tone == "selected"
    fill, ink = (INDIGO, PAPER) if selected else (PAPER, INDIGO)
    return (canvas(w, h, CLEAR) + ["-fill", fill, "-stroke", INDIGO, "-strokewidth", "1",
                                   "-draw", f"roundrectangle 0.5,0.5 {w - 1.5},{h + 4} 5,5", "-stroke", "none"]
            + text(row.caption, 12, ink, weight=0.3))


def caption(row):
    """A caption on a judgement page: a bar of the row's tone and the word beside it."""
    w, h = row.width, row.height
    colour = TONES[row.tone]
    return (canvas(w, h, WHITE) + ["-fill", colour, "-draw", f"rectangle 1,3 4,{h - 4}",
                                   "-fill", VERMILION_PALE if row.tone == "vermilion" else INDIGO_PALE,
                                   "-draw", f"rectangle 6,{h - 3} {w - 2},{h - 2}"]
            + text(row.caption, round(h * 0.55), INK, gravity="West", x=10, weight=0.3))


def corner(row):
    """A vermilion corner bracket of a judgement page, turned to its corner."""
    w, h = row.width, row.height
    turn = {"left_top": [], "right_top": ["-flop"], "left_bottom": ["-flip"], "right_bottom": ["-flip", "-flop"]}
    return (canvas(w, h, WHITE) + ["-fill", "none", "-stroke", VERMILION, "-strokewidth", "3",
                                   "-draw", f"polyline 2,{h - 3} 2,2 {w - 3},2",
                                   "-strokewidth", "1", "-draw", f"polyline 7,{h - 7} 7,7 {w - 7},7",
                                   "-stroke", "none"] + turn[row.tone])


def rule(row):
    """A horizontal rule on a judgement page, tiled across the page."""
    w, h = row.width, row.height
    if row.tone == "double":
        return canvas(w, h, WHITE) + ["-fill", INDIGO, "-draw", f"rectangle 0,2 {w},3",
                                      "-fill", VERMILION, "-draw", f"rectangle 0,6 {w},6"]
    dots = " ".join(f"rectangle {x},{h // 2 - 1} {x + 1},{h // 2}" for x in range(0, w, 4))
    return canvas(w, h, WHITE) + ["-fill", INDIGO_LIGHT, "-draw", dots]


def strip(row):
    """The decorative band at the top and bottom of the sheets; it repeats every 20 pixels."""
    w, h = row.width, row.height
    dots = " ".join(f"circle {x + 10},{h // 2 - 1} {x + 10},{h // 2 - 2.2}" for x in range(0, w, 20))
    return paper_gradient(w, h, INDIGO_PALE, PAPER) + ["-fill", INDIGO_LIGHT, "-draw", dots,
                                                      "-fill", VERMILION, "-draw", f"rectangle 0,{h - 2} {w},{h - 2}"]


def paper(row):
    """A background tile of fine paper, seeded so that every run draws the same grain."""
    base = {"plain": PAPER, "warm": "#f3ead9"}[row.tone]
    return canvas(row.width, row.height, base) + ["-seed", "7", "-attenuate", "0.12", "+noise", "Gaussian",
                                                  "-blur", "0x0.6", "-colors", "12"]


def _seal_radius(size):
    """The corner radius of the mark's seal at that size."""
    return max(2, size // 5)


def _logo_sign(size, colour):
    """The mark's sign, 名, as the mark of that size draws it."""
    return text("名", round(size * 0.8), colour, font=MINCHO, weight=size / 40)


def logo(row):
    """The program's mark: 名 in a vermilion seal."""
    s = row.width
    return (canvas(s, s, CLEAR) + rounded(0, 0, s - 1, s - 1, _seal_radius(s), VERMILION, VERMILION, 0)
            + _logo_sign(s, PAPER))


def logo_sign(size):
    """The mark's sign alone, black on white, where the mark of that size has it: for tracing."""
    return canvas(size, size, WHITE) + _logo_sign(size, "#000000")


def logo_seal_svg(size, transform, path):
    """The mark as SVG of that size: the seal as in logo(), the sign's traced path (with the tracer's
    transform) in the paper colour."""
    radius = _seal_radius(size)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n'
            f'<rect x="0" y="0" width="{size}" height="{size}" rx="{radius}" ry="{radius}" fill="{VERMILION}"/>\n'
            f'<g transform="{transform}" fill="{PAPER}" stroke="none">\n{path}\n</g>\n</svg>\n')


def five_grids(y, centre, radius, size):
    """The five grid names in a row of small indigo circles."""
    args = []
    for i, word in enumerate("天人地外総"):
        x = centre + (i - 2) * (radius * 2 + 10)
        args += ["-fill", INDIGO_PALE, "-stroke", INDIGO_LIGHT, "-strokewidth", "1",
                 "-draw", f"circle {x},{y} {x},{y - radius}", "-stroke", "none"]
        args += text(word, size, INDIGO, font=MINCHO, gravity="NorthWest", x=round(x - size / 2),
                     y=round(y - size / 2 - 1))
    return args


def title_seal(x, y, radius, word, size):
    return (["-fill", VERMILION, "-draw", f"circle {x},{y} {x},{y - radius}"]
            + text(word, size, PAPER, font=MINCHO, gravity="NorthWest", x=round(x - size), y=round(y - size / 2 - 2)))


def splash(row):
    """The start-up picture: the product title on a framed paper card. Around the card the ground is the
    splash window's own white, so the card sits on the window instead of ending in a band above its bar."""
    w, h = row.width, row.height
    return (canvas(w, h, WHITE)
            + ["(", *paper_gradient(w - 16, h - 16, PAPER, PAPER_DEEP), ")",
               "-geometry", "+8+8", "-composite"]
            + ["-fill", "none", "-stroke", INDIGO_LIGHT, "-strokewidth", "1",
               "-draw", f"rectangle 8,8 {w - 9},{h - 9}", "-stroke", "none",
               "-fill", INDIGO, "-draw", f"rectangle 8,8 {w - 9},14"]
            + title_seal(w - 52, 56, 24, "命名", 16)
            + text(row.caption, 40, INK, font=MINCHO, y=-18, weight=0.6)
            + ["-fill", VERMILION, "-draw", f"rectangle {w // 2 - 60},{h // 2 + 12} {w // 2 + 60},{h // 2 + 12}"]
            + text("赤ちゃんの名づけと姓名判断", 13, INDIGO, y=30)
            + five_grids(h - 48, w // 2, 13, 14))


def start_ground(row):
    """The start window's background: the title above and a quiet field for the buttons below."""
    w, h = row.width, row.height
    return (paper_gradient(w, h, PAPER, PAPER_DEEP)
            + ["-fill", INDIGO, "-draw", f"rectangle 0,0 {w},6",
               "-fill", VERMILION, "-draw", f"rectangle 0,{h - 4} {w},{h}"]
            + title_seal(w - 46, 46, 24, "命名", 16)
            + text(row.caption, 34, INK, font=MINCHO, gravity="North", y=42, weight=0.5)
            + text("はじめに使うシートを選んでください", 13, INDIGO, gravity="North", y=98)
            + five_grids(158, w // 2, 13, 14))


def guide(row):
    """The picture above the hover hints: a small card saying where the explanations appear."""
    w, h = row.width, row.height
    lines = ["ボタンや見出しに", "マウスを合わせると", "下に説明が出ます"]
    args = canvas(w, h, WHITE) + rounded(3, 3, w - 4, h - 4, 8, PAPER, INDIGO_LIGHT)
    args += ["-fill", VERMILION, "-draw", "circle 18,21 18,15"]
    args += text(row.caption, 15, INDIGO, font=MINCHO, gravity="NorthWest", x=32, y=12, weight=0.4)
    for i, line in enumerate(lines):
        args += text(line, 11, INK, gravity="NorthWest", x=14, y=42 + i * 17)
    return args


def brush_figure(row):
    """The little brush who keeps the quick search company."""
    w, h = row.width, row.height
    cx = w // 2
    return (canvas(w, h, CLEAR)
            + rounded(cx - 6, 3, cx + 6, h * 0.62, 4, BAMBOO, "#a8864e")
            + ["-fill", "#a8864e", "-draw", f"rectangle {cx - 6},{h * 0.2} {cx + 6},{h * 0.2 + 1}",
               "-fill", INDIGO, "-draw", f"rectangle {cx - 7},{h * 0.56} {cx + 7},{h * 0.64}",
               "-fill", INK, "-draw", f"path 'M {cx - 7},{h * 0.64} C {cx - 9},{h * 0.8} {cx - 2},{h * 0.9} "
                                      f"{cx},{h - 2} C {cx + 2},{h * 0.9} {cx + 9},{h * 0.8} {cx + 7},{h * 0.64} Z'",
               "-fill", INK, "-draw", f"circle {cx - 3},{h * 0.33} {cx - 3},{h * 0.33 + 1.4}",
               "-draw", f"circle {cx + 3},{h * 0.33} {cx + 3},{h * 0.33 + 1.4}",
               "-fill", "none", "-stroke", VERMILION, "-strokewidth", "1.2",
               "-draw", f"arc {cx - 3},{h * 0.36} {cx + 3},{h * 0.44} 20,160", "-stroke", "none"])


PAINTERS = {f.__name__: f for f in (seal, mark, tag, symbol, header, toolbar, big_button, wide_button, tab, caption,
                                    corner, rule, strip, paper, logo, splash, start_ground, guide, brush_figure)}
