#!/usr/bin/env python3
"""Writes the small seed archives of fuzz_archive into corpus_archive/ (run from anywhere)."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus_archive")


def archive(entries, data, label=12345, version=0):
    out = struct.pack("<HHHH", label, version, len(entries), len(entries) ^ 0xFFFF)
    for name, offset, size, tag in entries:
        raw = name.encode("latin-1")
        out += bytes([len(raw)]) + raw.ljust(32, b"\0") + b"\0" * 3
        out += struct.pack("<IIHH", offset, size, tag, 0)
    return out + data


SEEDS = {
    "empty.zxc": archive([], b""),
    "two.zxc": archive([("Level1.xml", 0, 8, 0), ("cat._aim", 8, 5, 1)], b"<Level/>hello"),
    "overlong.zxc": archive([("far", 0xFFFFFFF0, 16, 2), ("big", 0, 0xFFFFFFFF, 0)], b"abc"),
    "dup.zxc": archive([("A", 0, 1, 0), ("a", 1, 1, 0)], b"xy"),
    "label.zxc": archive([], b"", label=1),
}

os.makedirs(HERE, exist_ok=True)
for name, content in SEEDS.items():
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(content)

# Seeds of fuzz_convert_archive: archives in both forms, with a tiny PNG made here.
import zlib


def png(width, height, rgba):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\0" + bytes(rgba) * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def packed(entries):
    data = b""
    table = []
    for name, tag, body in entries:
        table.append((name, len(data), len(body), tag))
        data += body
    return archive(table, data)


CONVERT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus_convert_archive")
SCRIPT = b'<AutoImage name="s" autosize="true">\r\n<AddImage name="p.PNG" srcrect="0 0 1 1"/>\r\n'
CONVERT_SEEDS = {
    "split.zxc": packed([("p.PNG", 2, png(3, 2, (10, 20, 30, 128))), ("readme.txt", 7, b"hi"),
                         ("s.aim", 1, SCRIPT)]),
    "install.zxc": packed([("p._PNG", 2, png(3, 2, (99, 99, 99, 255))), ("s._aim", 1, SCRIPT)]),
    "pairs.zxc": packed([("w.PnG", 2, png(2, 2, (1, 2, 3, 4))), ("w._PnG", 2, png(2, 2, (5, 5, 5, 255)))]),
}
os.makedirs(CONVERT, exist_ok=True)
for name, content in CONVERT_SEEDS.items():
    with open(os.path.join(CONVERT, name), "wb") as f:
        f.write(content)
