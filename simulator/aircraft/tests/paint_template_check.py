#!/usr/bin/env python3
"""Reads a blank paint template back from outside the program.

Runs the template writer, then reads "Check_paint.bmp" and
"Check_paint2.bmp" with Python's struct module: uncompressed 24-bit
bitmaps of 1024 x 1024 and 1024 x 256 pixels, every pixel grey, and at each
point the writer names the grey its outlines put there.

    paint_template_check.py <paint_template_writer> <scratch folder>
"""
import os
import shutil
import struct
import subprocess
import sys


def read_bmp(path):
    data = open(path, 'rb').read()
    magic, size, _, offset = struct.unpack_from('<2sIII', data, 0)
    hsize, w, h, planes, bits, comp = struct.unpack_from('<IiiHHI', data, 14)
    assert magic == b'BM', path
    assert size == len(data), (path, size, len(data))
    assert (planes, bits, comp) == (1, 24, 0), path
    return w, h, offset, data


def main():
    writer, folder = sys.argv[1], sys.argv[2]
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    probes = subprocess.run([writer, folder], check=True, capture_output=True, text=True).stdout
    w, h, offset, data = read_bmp(os.path.join(folder, 'Check_paint.bmp'))
    assert (w, h, len(data)) == (1024, 1024, 3145782), (w, h, len(data))
    greys = set()
    for k in range(offset, len(data), 3):
        b, g, r = data[k], data[k + 1], data[k + 2]
        assert b == g == r, ('not grey at byte', k)
        greys.add(r)
    assert greys == {100, 255, 200, 0, 220}, sorted(greys)
    for line in probes.split('\n'):
        if not line.strip():
            continue
        x, y, grey = (int(v) for v in line.split())
        got = data[offset + (y * 1024 + x) * 3]
        assert got == grey, ('pixel', x, y, 'is', got, 'not', grey)
    w2, h2, _, data2 = read_bmp(os.path.join(folder, 'Check_paint2.bmp'))
    assert (w2, h2, len(data2)) == (1024, 256, 786486), (w2, h2, len(data2))
    print('templates read back as written')


if __name__ == '__main__':
    main()
