"""The append-only identifier registry, data/ids.tsv.

Name-list files store record identifiers, so a (character, reading) pair keeps
its identifier for ever: existing rows are never changed, removed or reused,
and a new pair gets the next identifier after the largest ever given.
Rows of records a run no longer produces stay in the registry.
Identifiers start at 1: a name-list file ends each run of identifiers with 0.
"""

from pathlib import Path

HEADER = "# character\treading\tid (append-only: never edit, reorder or reuse a row)"


class Registry:
    def __init__(self, rows=()):
        self._ids = {}
        self._rows = []
        self._next = 1
        for ch, reading, ident in rows:
            self._add(ch, reading, int(ident))

    def _add(self, ch, reading, ident):
        if ident < 1:
            raise ValueError(f"identifier below 1 for {ch} {reading}: 0 ends a run in name-list files")
        if (ch, reading) in self._ids:
            raise ValueError(f"duplicate registry row: {ch} {reading}")
        self._ids[(ch, reading)] = ident
        self._rows.append((ch, reading, ident))
        self._next = max(self._next, ident + 1)

    @classmethod
    def load(cls, path):
        path = Path(path)
        if not path.exists():
            return cls()
        rows = [line.split("\t") for line in path.read_text(encoding="utf-8").splitlines()
                if line and not line.startswith("#")]
        return cls(rows)

    def id_for(self, ch, reading):
        """The pair's identifier, giving the next free one to a new pair."""
        if (ch, reading) not in self._ids:
            self._add(ch, reading, self._next)
        return self._ids[(ch, reading)]

    def rows(self):
        """(character, reading, id) of every row, in registry order."""
        return list(self._rows)

    def lines(self):
        return [HEADER] + [f"{ch}\t{reading}\t{ident}" for ch, reading, ident in self._rows]
