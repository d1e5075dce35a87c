#!/usr/bin/env python3
"""Writes the built-in fault-code tables into resources/faults/.

Each table is UTF-8 text with a byte-order mark and CR LF line ends, one fault
per line: the fault number as "0x" and four hex digits, ":", the code shown to
the user, ":", the description. The gas-fault tables end with the line
"000000", which matches no fault. In the English OBD table every code is
followed by one blank.

Run from anywhere:  python3 tools/faulttables/generate.py
The generated files are committed; run this again after changing the texts.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gastables import GAS_TABLES  # noqa: E402
from obdcodes import build  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "faults")


def write_table(name, lines):
    for line in lines:
        assert "\r" not in line and "\n" not in line
    text = "\ufeff" + "".join(line + "\r\n" for line in lines)
    path = os.path.normpath(os.path.join(OUT, name))
    with open(path, "wb") as f:
        f.write(text.encode("utf-8"))
    print("%s: %d lines" % (path, len(lines)))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, rows in GAS_TABLES.items():
        lines = ["0x%04X:%s:%s" % (number, code, text) for number, code, text in rows]
        lines.append("000000")
        write_table(name, lines)

    codes = build()
    write_table("obdDiagnosis_zh.txt",
                ["0x%04X:P%04X:%s" % (number, number, zh) for number, (en, zh) in codes.items()])
    write_table("obdDiagnosis_en.txt",
                ["0x%04X:P%04X :%s" % (number, number, en) for number, (en, zh) in codes.items()])


if __name__ == "__main__":
    main()
