"""Writing the generated TSV files, with the limits of the binary records checked."""

from pathlib import Path

KANJI_HEADER = "# id\tcharacter\treading\tnew-form strokes\told-form strokes\tcategory"
NAMES_HEADER = "# name\treading\trecord ids\tsex (m boys, f girls, b both)"

MAX_STROKES = 63
MAX_READING_BYTES = 63
MAX_CHARACTER_BYTES = 15
MAX_ID = 2**31 - 1


def check_record(ident, record):
    if not 0 <= ident <= MAX_ID:
        raise ValueError(f"id out of range: {ident}")
    if not (0 <= record.new_strokes <= MAX_STROKES and 0 <= record.old_strokes <= MAX_STROKES):
        raise ValueError(f"stroke count out of range: {record}")
    if not record.reading or len(record.reading.encode()) > MAX_READING_BYTES:
        raise ValueError(f"reading empty or too long: {record}")
    if len(record.character.encode()) > MAX_CHARACTER_BYTES:
        raise ValueError(f"character too long: {record}")


def kanji_lines(records, ids):
    lines = [KANJI_HEADER]
    for record, ident in zip(records, ids):
        check_record(ident, record)
        lines.append(f"{ident}\t{record.character}\t{record.reading}\t"
                     f"{record.new_strokes}\t{record.old_strokes}\t{record.category}")
    return lines


def name_lines(names):
    """names: (text, reading, ids, sex) tuples in output order."""
    return [NAMES_HEADER] + [f"{text}\t{reading}\t{','.join(map(str, ids))}\t{sex}"
                             for text, reading, ids, sex in names]


def write_lines(path, lines):
    Path(path).write_text("\n".join(lines) + "\n", encoding="utf-8", newline="\n")
