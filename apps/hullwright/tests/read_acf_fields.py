#!/usr/bin/env python3
"""Reads a few fields of a design file with Python's struct module, at the
offsets of the design file's layout check, and writes them as JSON:

    read_acf_fields.py <design file> <json out>

The JSON holds the file's size, its version, the tail number and the
part_eq, gear_type, gearstatdef, semilen_SEG, body (body_r, body_X, body_Y) and
panel slot (ins_type, ins_x,
ins_y) arrays and the first weapon slot's file name (wpn_name). Given a
weapon file instead (--weapon), it holds the file's kind, the first int of
its body after the 5-byte header. Given Hullwright's main
preference file instead (--prefs), it holds the design's name and path
stored after the 16,900-byte settings block. Given two design files instead
(--differ <a> <b> <json out>), it names the fields whose bytes differ
between them ("differ") and the path each holds ("path_a", "path_b")."""
import json
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', '..', 'simulator',
                                'aircraft', 'tests'))
from acf_layout_check import FIELDS, HEADER  # noqa: E402

WANTED = {'tailnum', 'part_eq', 'gear_type', 'gearstatdef', 'semilen_SEG', 'ins_type', 'ins_x', 'ins_y',
          'body_r', 'body_X', 'body_Y', 'wpn_name'}


SETTINGS = 16900


def prefs():
    data = open(sys.argv[2], 'rb').read()
    at = HEADER + SETTINGS

    def text(offset):
        return data[offset:offset + 500].split(b'\0')[0].decode('latin-1')

    with open(sys.argv[3], 'w') as f:
        json.dump({'size': len(data), 'name': text(at), 'path': text(at + 500)}, f)


def weapon():
    data = open(sys.argv[2], 'rb').read()
    with open(sys.argv[3], 'w') as f:
        json.dump({'size': len(data), 'type': struct.unpack_from('<i', data, 5)[0]}, f)


def differ():
    a = open(sys.argv[2], 'rb').read()
    b = open(sys.argv[3], 'rb').read()
    out = {'size_a': len(a), 'size_b': len(b), 'differ': []}
    if a[:HEADER] != b[:HEADER]:
        out['differ'].append('header')
    ends = [offset for offset, _, _, _ in FIELDS[1:]] + [len(a) - HEADER]
    for (offset, name, kind, count), end in zip(FIELDS, ends):
        at, to = HEADER + offset, HEADER + end
        if a[at:to] != b[at:to]:
            out['differ'].append(name)
        if name == 'path':
            out['path_a'] = a[at:to].split(b'\0')[0].decode('latin-1')
            out['path_b'] = b[at:to].split(b'\0')[0].decode('latin-1')
    with open(sys.argv[4], 'w') as f:
        json.dump(out, f)


def main():
    if sys.argv[1] == '--differ':
        differ()
        return
    if sys.argv[1] == '--prefs':
        prefs()
        return
    if sys.argv[1] == '--weapon':
        weapon()
        return
    data = open(sys.argv[1], 'rb').read()
    out = {'size': len(data), 'kind': chr(data[0]), 'version': struct.unpack_from('<i', data, 1)[0]}
    for offset, name, kind, count in FIELDS:
        if name not in WANTED:
            continue
        at = HEADER + offset
        if kind == 'b':
            out[name] = data[at:at + count].split(b'\0')[0].decode('latin-1')
        else:
            out[name] = list(struct.unpack_from('<%d%s' % (count, kind), data, at))
    with open(sys.argv[2], 'w') as f:
        json.dump(out, f)


if __name__ == '__main__':
    main()
