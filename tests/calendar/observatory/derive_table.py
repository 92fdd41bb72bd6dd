#!/usr/bin/env python3
"""Derives observatory_1901_2100.txt from the Hong Kong Observatory's
Gregorian-lunar conversion tables (T1901c.txt ... T2100c.txt, Big5-HKSCS).

    derive_table.py TABLES.zip > observatory_1901_2100.txt
    derive_table.py FOLDER     > observatory_1901_2100.txt

TABLES.zip is the archive of the 200 yearly files described in SOURCE.md (its
SHA-256 is checked; a different archive is read, with a warning); FOLDER holds
the yearly files themselves, as the Observatory publishes them.

Each yearly file has one row per Gregorian day: the date, the lunar day (the
month's name, e.g. "九月" or "閏六月", on its first day), the weekday and the
solar term of the day, if any. The script keeps only what the rows decide:
the day each lunar month begins with its number and whether it is a leap
month, and the day of each solar term. It checks that the days run without a
gap from 1901-01-01 to 2100-12-31, that each lunar day follows the one before
and that every month has 29 or 30 days, and stops with the row at fault
otherwise.
"""

import datetime
import hashlib
import os
import re
import sys
import zipfile

ARCHIVE_SHA256 = "59290723f14d91977a42b6ec87a5cac544358308afa3cbe8d7fb8c81586d4289"
FIRST_YEAR, LAST_YEAR = 1901, 2100

NUMBERS = "一二三四五六七八九十"
MONTHS = {name: n for n, name in enumerate(
    ["正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"], start=1)}
DAYS = {}
for d in range(1, 31):
    if d <= 10:
        DAYS["初" + NUMBERS[d - 1]] = d
    elif d < 20:
        DAYS["十" + NUMBERS[d - 11]] = d
    elif d == 20:
        DAYS["二十"] = d
    elif d < 30:
        DAYS["廿" + NUMBERS[d - 21]] = d
    else:
        DAYS["三十"] = d
TERMS = ["小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "穀雨", "立夏", "小滿", "芒種", "夏至",
         "小暑", "大暑", "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"]
HEADER = """\
# The Hong Kong Observatory's Gregorian-lunar conversion tables, 1901-2100, as
# derive_table.py reads them (the source and its checksum: SOURCE.md).
# "DAY month N": lunar month N begins on DAY; "DAY leap N": the leap month after
# month N begins on DAY; "DAY term NAME": solar term NAME falls on DAY. The first
# line is the month in progress on 1901-01-01.
"""
ROW = re.compile(r"^(\d{4})年(\d{1,2})月(\d{1,2})日\s+(\S+)\s+星期.\s*(\S*)\s*$")


def yearly_files(source):
    """The text of T{year}c.txt for each year, from an archive or a folder."""
    texts = {}
    if os.path.isdir(source):
        for year in range(FIRST_YEAR, LAST_YEAR + 1):
            with open(os.path.join(source, f"T{year}c.txt"), "rb") as f:
                texts[year] = f.read()
    else:
        with open(source, "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        if digest != ARCHIVE_SHA256:
            print(f"derive_table.py: {source} has SHA-256 {digest}, not the archive of SOURCE.md",
                  file=sys.stderr)
        with zipfile.ZipFile(source) as archive:
            for member in archive.namelist():
                m = re.search(r"T(\d{4})c\.txt$", member)
                if m and FIRST_YEAR <= int(m.group(1)) <= LAST_YEAR:
                    texts[int(m.group(1))] = archive.read(member)
    missing = [y for y in range(FIRST_YEAR, LAST_YEAR + 1) if y not in texts]
    if missing:
        sys.exit(f"derive_table.py: no table for {missing}")
    return [texts[y].decode("big5hkscs") for y in range(FIRST_YEAR, LAST_YEAR + 1)]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    lines = []
    expected = datetime.date(FIRST_YEAR, 1, 1)
    month_start = None  # (date, number, leap) of the month in progress
    lunar_day = None
    for text in yearly_files(sys.argv[1]):
        for row in text.splitlines():
            m = ROW.match(row)
            if not m:
                continue
            date = datetime.date(int(m.group(1)), int(m.group(2)), int(m.group(3)))
            token, term = m.group(4), m.group(5)
            if date != expected:
                sys.exit(f"derive_table.py: {date} where {expected} was due: {row}")
            expected = date + datetime.timedelta(days=1)
            if token.endswith("月"):
                leap = token.startswith("閏")
                number = MONTHS[token[1 if leap else 0:-1]]
                if month_start is not None and lunar_day not in (29, 30):
                    sys.exit(f"derive_table.py: a month of {lunar_day} days before {row}")
                if month_start is None:
                    sys.exit(f"derive_table.py: the tables begin with a month's first day: {row}")
                if lines[0] is None:
                    # The month in progress on 1 January 1901 is the one before: a
                    # leap month shares the number of the month it follows.
                    before = number if leap else (number - 2) % 12 + 1
                    lines[0] = f"{month_start[0]} month {before}"
                month_start = (date, number, leap)
                lines.append(f"{date} {'leap' if leap else 'month'} {number}")
                lunar_day = 1
            else:
                day = DAYS[token]
                if month_start is None:
                    # The month in progress on 1 January 1901: its number is the one
                    # before the next month's, found when that month begins.
                    month_start = (date - datetime.timedelta(days=day - 1), None, False)
                    lines.append(None)
                elif day != lunar_day + 1:
                    sys.exit(f"derive_table.py: lunar day {day} after {lunar_day}: {row}")
                lunar_day = day
            if term:
                if term not in TERMS:
                    sys.exit(f"derive_table.py: unknown solar term: {row}")
                lines.append(f"{date} term {term}")
    if expected != datetime.date(LAST_YEAR + 1, 1, 1):
        sys.exit(f"derive_table.py: the tables end before {expected}")
    print(HEADER + "\n".join(lines))


if __name__ == "__main__":
    main()
