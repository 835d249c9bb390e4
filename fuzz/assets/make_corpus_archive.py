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
