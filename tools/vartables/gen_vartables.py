#!/usr/bin/env python3
"""Writes the two built-in variable tables from variables.txt.

    tools/vartables/gen_vartables.py            write resources/var.ini and
                                                resources/var_new.ini
    tools/vartables/gen_vartables.py --check    exit 1 when the committed
                                                files differ from the data

The tables are read by the tool with QSettings in INI format, so they are
written the way the ECU tables have always been: UTF-8 with a byte-order
mark, CR LF line ends, one group per variable with the keys addr, byte,
signed and multiple. The few oddities that the ECU tables carry (an outdated
duplicate group, repeated groups, a group header with a trailing blank,
commented-out keys) are listed at the end of variables.txt and reproduced
here, because readers must keep coping with them.

The output depends only on variables.txt: groups are written in address
order (name order for equal addresses), so running the script twice gives
byte-identical files.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "variables.txt")
RESOURCES = os.path.normpath(os.path.join(HERE, "..", "..", "resources"))

TABLES = ("var.ini", "var_new.ini")
# Aliases accepted in the directive lines for the two tables.
TABLE_NAMES = {"var.ini": "var.ini", "var": "var.ini",
               "var_new.ini": "var_new.ini", "var_new": "var_new.ini"}

# Only this address range is read or written on the wire.
RAM_FIRST = 0x40000000
RAM_LAST = 0x400167FF


class DataError(Exception):
    pass


def split_pair(text, where):
    """'a/b' gives (a, b) for the two tables, a plain value (a, a)."""
    parts = [p.strip() for p in text.split("/")]
    if len(parts) == 1:
        return parts[0], parts[0]
    if len(parts) == 2 and all(parts):
        return parts[0], parts[1]
    raise DataError("%s: bad value %r" % (where, text))


def parse_address(text, where):
    try:
        return int(text, 16)
    except ValueError:
        raise DataError("%s: bad address %r" % (where, text))


def read_data(path):
    rows = {}
    order = []
    stale = {}    # (table, name) -> address text of the outdated group
    repeat = set()  # (table, name)
    header = {}   # (table, name) -> group header text
    extra = {}    # (table, name) -> list of (key, value)
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            where = "%s:%d" % (os.path.basename(path), lineno)
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("@"):
                word, _, rest = line.partition(" ")
                fields = [p.strip() for p in rest.split("|")]
                name = fields[0]
                if word == "@stale" and len(fields) == 3:
                    for table, addr in zip(TABLES, fields[1:]):
                        if addr != "-":
                            parse_address(addr, where)
                            stale[(table, name)] = addr
                elif word == "@repeat" and len(fields) == 2:
                    repeat.add((TABLE_NAMES[fields[1]], name))
                elif word == "@header" and len(fields) == 3:
                    # Quoted, so that the blanks survive editors.
                    text = fields[2]
                    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
                        raise DataError("%s: header text must be quoted" % where)
                    header[(TABLE_NAMES[fields[1]], name)] = text[1:-1]
                elif word == "@extra" and len(fields) == 3:
                    pairs = []
                    for item in fields[2].split(";"):
                        key, eq, value = item.partition("=")
                        if not eq:
                            raise DataError("%s: bad key %r" % (where, item))
                        pairs.append((key, value))
                    extra[(TABLE_NAMES[fields[1]], name)] = pairs
                else:
                    raise DataError("%s: unknown directive %r" % (where, line))
                continue
            fields = [p.strip() for p in line.split("|")]
            if len(fields) != 7:
                raise DataError("%s: expected 7 columns, got %d" % (where, len(fields)))
            name, size, signed, multiple, addr_var, addr_new, note = fields
            if name in rows:
                raise DataError("%s: %s given twice" % (where, name))
            if not note:
                raise DataError("%s: %s has no note" % (where, name))
            sizes = split_pair(size, where)
            signs = split_pair(signed, where)
            entry = {}
            for i, (table, addr) in enumerate(zip(TABLES, (addr_var, addr_new))):
                if addr == "-":
                    continue
                try:
                    nbytes = int(sizes[i])
                except ValueError:
                    raise DataError("%s: bad size %r" % (where, size))
                if nbytes <= 0:
                    raise DataError("%s: size must be positive" % where)
                float(multiple)  # must be a number
                entry[table] = {"addr_text": addr, "addr": parse_address(addr, where),
                                "byte": nbytes, "signed": signs[i], "multiple": multiple}
            if not entry:
                raise DataError("%s: %s is in neither table" % (where, name))
            rows[name] = entry
            order.append(name)
    for key in list(stale) + list(repeat) + list(header) + list(extra):
        table, name = key
        if table not in rows.get(name, {}):
            raise DataError("directive for %s, which %s lacks" % (name, table))
    return rows, stale, repeat, header, extra


def check_overlaps(rows, table):
    """Fails on two variables sharing a byte, except the runs that are
    meant to alias: the combined trims and the vehicle texts, which are
    declared 36 bytes long but start 32 bytes apart."""
    aliases = {("Bank1_ShortLongTrim", "Bank1_ShortTrim"), ("Bank1_ShortLongTrim", "Bank1_LongTrim"),
               ("Bank2_ShortLongTrim", "Bank2_ShortTrim"), ("Bank2_ShortLongTrim", "Bank2_LongTrim"),
               ("Vehicle_maker", "Vehicle_model"), ("Vehicle_model", "Vehicle_reducer"),
               ("Vehicle_reducer", "Vehicle_comments")}
    owner = {}
    for name in sorted(rows):
        e = rows[name].get(table)
        if not e or not (RAM_FIRST <= e["addr"] <= RAM_LAST):
            continue
        for a in range(e["addr"], e["addr"] + e["byte"]):
            other = owner.get(a)
            if other and (other, name) not in aliases and (name, other) not in aliases:
                raise DataError("%s: %s and %s share 0x%08x" % (table, other, name, a))
            owner.setdefault(a, name)


def render(rows, stale, repeat, header, extra, table):
    def group(name, addr_text=None):
        e = rows[name][table]
        more = dict(extra.get((table, name), []))
        lines = ["[%s]" % header.get((table, name), name)]
        for key, value in (("addr", addr_text or e["addr_text"]), ("byte", str(e["byte"])),
                           ("signed", e["signed"]), ("multiple", e["multiple"])):
            lines.append("%s=%s" % (key, value))
            if "#" + key in more:
                lines.append("#%s=%s" % (key, more.pop("#" + key)))
        lines.extend("%s=%s" % kv for kv in more.items())
        return lines

    names = sorted((n for n in rows if table in rows[n]), key=lambda n: (rows[n][table]["addr"], n))
    blocks = []
    for name in names:
        if (table, name) in stale:
            blocks.append(group(name, stale[(table, name)]))
        blocks.append(group(name))
    for name in names:
        if (table, name) in repeat:
            blocks.append(group(name))
    text = "\r\n\r\n".join("\r\n".join(b) for b in blocks) + "\r\n"
    return b"\xef\xbb\xbf" + text.encode("utf-8")


def summary(rows, table):
    """The full read after connecting: one SHORT_UP per 5-byte piece of
    every variable inside the RAM window."""
    commands = nbytes = 0
    for e in (r[table] for r in rows.values() if table in r):
        if RAM_FIRST <= e["addr"] <= RAM_LAST:
            commands += max(1, math.ceil(e["byte"] / 5))
            nbytes += e["byte"]
    return commands, nbytes


def main(argv):
    check = argv[1:] == ["--check"]
    if argv[1:] and not check:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        rows, stale, repeat, header, extra = read_data(DATA)
        for table in TABLES:
            check_overlaps(rows, table)
    except DataError as e:
        print("gen_vartables: %s" % e, file=sys.stderr)
        return 1
    status = 0
    for table in TABLES:
        data = render(rows, stale, repeat, header, extra, table)
        path = os.path.join(RESOURCES, table)
        commands, nbytes = summary(rows, table)
        names = sum(1 for r in rows.values() if table in r)
        if check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                print("gen_vartables: %s is out of date" % path, file=sys.stderr)
                status = 1
            continue
        tmp = path + ".tmp"
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, path)
        print("%s: %d names, full read %d SHORT_UP for %d bytes" % (table, names, commands, nbytes))
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
