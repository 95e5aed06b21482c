"""The small line drawings of the tool-bar and start-window buttons, each on a 24 x 24 grid.

Every drawing is a list of strokes (colour, "stroke" or "fill", ImageMagick drawing primitives)."""

from palette import GREY_BLUE, INDIGO, PAPER, VERMILION

PICTOGRAMS = {
    "new": [
        (INDIGO, "stroke", "polygon 5,2 15,2 20,7 20,22 5,22 polyline 15,2 15,7 20,7"),
        (VERMILION, "stroke", "line 9,15 16,15 line 12.5,11.5 12.5,18.5"),
    ],
    "open": [
        (INDIGO, "stroke", "polygon 2,5 9,5 11,8 20,8 20,20 2,20"),
        (VERMILION, "stroke", "polygon 4,20 7,12 23,12 20,20"),
    ],
    "save": [
        (INDIGO, "stroke", "polyline 3,13 3,21 21,21 21,13"),
        (VERMILION, "stroke", "line 12,2 12,15 polyline 7,10 12,15 17,10"),
    ],
    "print": [
        (INDIGO, "stroke", "rectangle 7,2 17,8 rectangle 2,8 22,17"),
        (VERMILION, "stroke", "rectangle 7,13 17,22"),
    ],
    "steps": [
        (INDIGO, "stroke", "polyline 2,21 2,16 8,16 8,11 14,11 14,6 22,6 22,21 2,21"),
        (VERMILION, "fill", "circle 18,3 18,5.5"),
    ],
    "brush": [
        (INDIGO, "stroke", "line 20,2 11,13"),
        (VERMILION, "fill", "polygon 9,12 13,15 9,20 3,23 6,17"),
    ],
    "eraser": [
        (INDIGO, "stroke", "polygon 2,15 11,6 19,14 10,23 line 6,11 14,19"),
        (VERMILION, "stroke", "line 13,22 22,22"),
    ],
    "gear": [
        (INDIGO, "stroke", "circle 12,12 12,6.5"),
        (INDIGO, "fill", "circle 12,12 12,10"),
        (INDIGO, "wide", "line 12,1 12,4 line 12,20 12,23 line 1,12 4,12 line 20,12 23,12 "
                 "line 4,4 6,6 line 18,18 20,20 line 4,20 6,18 line 18,6 20,4"),
    ],
    "card": [
        (INDIGO, "stroke", "rectangle 2,5 22,19"),
        (VERMILION, "stroke", "polyline 6,12 10,16 18,8"),
    ],
    "scroll": [
        (INDIGO, "stroke", "rectangle 5,2 19,22 line 8,7 16,7 line 8,11 16,11 line 8,15 12,15"),
        (VERMILION, "fill", "circle 15.5,17.5 15.5,20.5"),
    ],
    "book": [
        (INDIGO, "stroke", "polygon 2,5 12,7 22,5 22,20 12,22 2,20 line 12,7 12,22"),
        (VERMILION, "stroke", "line 5,10 9,11 line 15,11 19,10"),
    ],
    "question": [
        (INDIGO, "fill", "circle 12,12 12,2"),
        (PAPER, "stroke", "path 'M 8.5,9.5 C 8.5,5 15.5,5 15.5,9.5 C 15.5,12.5 12,12.5 12,16'"),
        (PAPER, "fill", "circle 12,19.5 12,21"),
    ],
    "play": [
        (VERMILION, "fill", "circle 12,12 12,2"),
        (PAPER, "fill", "polygon 9,7 18,12 9,17"),
    ],
    "list": [
        (INDIGO, "stroke", "line 8,6 21,6 line 8,12 21,12 line 8,18 21,18"),
        (VERMILION, "fill", "circle 4,6 4,7.8 circle 4,12 4,13.8 circle 4,18 4,19.8"),
    ],
    "checkbox": [
        (INDIGO, "stroke", "rectangle 3,3 21,21"),
        (VERMILION, "wide", "polyline 7,12 11,16 18,7"),
    ],
    "pointer": [
        (INDIGO, "stroke", "rectangle 2,7 22,17"),
        (VERMILION, "fill", "polygon 6,8.5 13,12 6,15.5"),
    ],
    "ring": [
        (INDIGO, "wide", "circle 12,12 12,4"),
    ],
    "cross": [
        (GREY_BLUE, "wide", "line 5,5 19,19 line 19,5 5,19"),
    ],
    "loupe": [
        (INDIGO, "stroke", "circle 10,10 10,4"),
        (VERMILION, "wide", "line 14.5,14.5 21,21"),
    ],
}

# Line width of the three stroke kinds, in grid units.
STROKE_WIDTHS = {"stroke": 2, "wide": 3}
