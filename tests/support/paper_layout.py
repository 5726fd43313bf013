#!/usr/bin/env python3
"""Checks the tables of a printed page, read back from the word boxes that `pdftotext -bbox` gives.

    paper_layout.py BBOX.html [--table COLUMNS --first REGEX --count N]... [--fixed REGEX]...

COLUMNS names a table's column titles in order, each with its alignment: "Loop:R,Fabric:L". The
table is found on each page by the line that reads its titles; its rows are the lines under it
whose first word matches REGEX, and a line under a row that still lines up with the columns is
that row's wrapped continuation. A row's cells are its runs of words, split where the gap between
two words is wider than a word space. The check fails when
  - a cell lines up with no column (a left-aligned cell starts where its title starts, a
    right-aligned one ends where its title ends), or two cells fall in one column;
  - a column's text, in any row, reaches the space where the next column's text starts in any
    other row, or any word runs past the page;
  - the table has not N rows (when --count is given).
Each --fixed REGEX names a line (the running header, the page number) that must stand at the same
height on every page.
"""

import argparse
import html
import re
import sys

SPLIT = 3.5  # points: wider than a word space of the papers' text, narrower than two cell paddings
TOLERANCE = 0.5  # points, for lining up

WORD = re.compile(
    r'<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">(.*?)</word>')
PAGE = re.compile(r'<page width="([0-9.]+)" height="([0-9.]+)">')


class Word:
    def __init__(self, x0, y0, x1, y1, text):
        self.x0, self.y0, self.x1, self.y1, self.text = x0, y0, x1, y1, text


def read_pages(path):
    """The pages as (width, lines); a line is a list of words left to right."""
    pages = []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            m = PAGE.search(raw)
            if m:
                pages.append((float(m.group(1)), []))
                continue
            m = WORD.search(raw)
            if m and pages:
                pages[-1][1].append(Word(*(float(m.group(i)) for i in range(1, 5)), html.unescape(m.group(5))))
    result = []
    for width, words in pages:
        lines = []
        for w in sorted(words, key=lambda w: (w.y0, w.x0)):
            if lines and abs(lines[-1][0].y0 - w.y0) <= 1.0:
                lines[-1].append(w)
            else:
                lines.append([w])
        result.append((width, [sorted(line, key=lambda w: w.x0) for line in lines]))
    return result


def cells_of(line):
    """The runs of words of a line: (x0, x1, text)."""
    cells = []
    for w in line:
        if cells and w.x0 - cells[-1][1] <= SPLIT:
            x0, _, text = cells[-1]
            cells[-1] = (x0, w.x1, text + " " + w.text)
        else:
            cells.append((w.x0, w.x1, w.text))
    return cells


def text_of(line):
    return " ".join(w.text for w in line)


class Table:
    def __init__(self, columns, first, count):
        self.columns = []
        for item in columns.split(","):
            title, _, align = item.rpartition(":")
            if align not in ("L", "R") or not title:
                raise SystemExit(f"paper_layout: bad column '{item}' (TITLE:L or TITLE:R)")
            self.columns.append((title, align))
        self.first = re.compile(first)
        self.count = count
        self.name = self.columns[0][0] + "..." + self.columns[-1][0]

    def header_cells(self, line):
        """The titles' boxes when the line reads the titles, else None."""
        words = [w for title, _ in self.columns for w in title.split()]
        if [w.text for w in line] != words:
            return None
        boxes, i = [], 0
        for title, _ in self.columns:
            n = len(title.split())
            boxes.append((line[i].x0, line[i + n - 1].x1))
            i += n
        return boxes

    def place(self, cells, header, where, errors):
        """The column of each cell, by where it lines up; None when one does not."""
        columns = []
        for x0, x1, text in cells:
            found = [c for c, (title, align) in enumerate(self.columns)
                     if (align == "L" and abs(x0 - header[c][0]) <= TOLERANCE)
                     or (align == "R" and abs(x1 - header[c][1]) <= TOLERANCE)]
            if not found:
                errors.append(f"{where}: '{text}' ({x0:.1f} to {x1:.1f}) lines up with no column of {self.name}")
                return None
            columns.append(found[0])
        if any(b <= a for a, b in zip(columns, columns[1:])):
            named = ", ".join(f"'{t}' in {self.columns[c][0]}" for (_, _, t), c in zip(cells, columns))
            errors.append(f"{where}: two cells in one column: {named}")
            return None
        return columns

    def check(self, pages, errors):
        rows = 0
        found = False
        for number, (width, lines) in enumerate(pages, 1):
            extents = {}  # column: [(x0, x1, text, where)]
            i = 0
            while i < len(lines):
                header = self.header_cells(lines[i])
                i += 1
                if header is None:
                    continue
                found = True
                for c, (x0, x1) in enumerate(header):
                    extents.setdefault(c, []).append((x0, x1, self.columns[c][0], f"page {number}, titles"))
                last = None
                while i < len(lines):
                    line = lines[i]
                    where = f"page {number}, '{text_of(line)}'"
                    starts = bool(self.first.search(line[0].text))
                    if not starts:
                        # A wrapped continuation stays close under its row and keeps to the columns.
                        close = last is not None and line[0].y0 - last[0].y1 < (last[0].y1 - last[0].y0)
                        if not close or self.place(cells_of(line), header, where, []) is None:
                            break
                    cells = cells_of(line)
                    columns = self.place(cells, header, where, errors)
                    if columns is not None:
                        for (x0, x1, text), c in zip(cells, columns):
                            extents.setdefault(c, []).append((x0, x1, text, where))
                    for w in line:
                        if w.x1 > width or w.x0 < 0:
                            errors.append(f"{where}: '{w.text}' runs past the page ({w.x0:.1f} to {w.x1:.1f})")
                    rows += starts
                    last = line
                    i += 1
            # No column's text reaches where the next column's text starts.
            used = sorted(extents)
            for a, b in zip(used, used[1:]):
                right = max(extents[a], key=lambda e: e[1])
                left = min(extents[b], key=lambda e: e[0])
                if right[1] + SPLIT > left[0]:
                    errors.append(f"page {number}: {self.columns[a][0]} '{right[2]}' ({right[3]}) ends at "
                                  f"{right[1]:.1f}, where {self.columns[b][0]} '{left[2]}' ({left[3]}) starts "
                                  f"at {left[0]:.1f}")
        if not found:
            errors.append(f"no page has the titles of {self.name}")
        if self.count is not None and rows != self.count:
            errors.append(f"{self.name}: {rows} rows, not {self.count}")
        return rows


def check_fixed(pages, pattern, errors):
    regex = re.compile(pattern)
    heights = []
    for number, (_, lines) in enumerate(pages, 1):
        at = [line[0].y0 for line in lines if regex.search(text_of(line))]
        if len(at) != 1:
            errors.append(f"page {number}: {len(at)} lines match '{pattern}'")
        else:
            heights.append((number, at[0]))
    for number, y in heights[1:]:
        if abs(y - heights[0][1]) > 0.01:
            errors.append(f"page {number}: '{pattern}' at {y:.2f}, on page {heights[0][0]} at {heights[0][1]:.2f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bbox")
    parser.add_argument("--table", action="append", default=[])
    parser.add_argument("--first", action="append", default=[])
    parser.add_argument("--count", action="append", type=int, default=[])
    parser.add_argument("--fixed", action="append", default=[])
    a = parser.parse_args()
    if len(a.first) != len(a.table) or len(a.count) not in (0, len(a.table)):
        raise SystemExit("paper_layout: each --table needs its --first (and --count, if any)")
    pages = read_pages(a.bbox)
    if not pages:
        raise SystemExit(f"paper_layout: no pages in {a.bbox}")
    errors = []
    for n, columns in enumerate(a.table):
        table = Table(columns, a.first[n], a.count[n] if a.count else None)
        rows = table.check(pages, errors)
        print(f"{table.name}: {rows} rows")
    for pattern in a.fixed:
        check_fixed(pages, pattern, errors)
    for e in errors:
        print(e, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
