"""Reads the cloud images the build wrote, with Python's struct module: every
sheet (cirrus, stratus, overcast) tiles, a cirrus sheet is streaked (it
changes far less along its rows than across them), and a puff's brightness,
which becomes its opacity, falls to 0 before the edge of its square.
Usage: cloud_images_check.py <world/clouds folder>."""
import os
import struct
import sys


def grey(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:2] == b"BM", path
    offset = struct.unpack_from("<I", data, 10)[0]
    w, h = struct.unpack_from("<ii", data, 18)
    bpp = struct.unpack_from("<H", data, 28)[0]
    assert bpp in (24, 32), (path, bpp)
    step = bpp // 8
    stride = (w * step + 3) // 4 * 4
    rows = []
    for y in range(abs(h)):
        base = offset + y * stride
        rows.append([sum(data[base + x * step:base + x * step + 3]) / 3.0 for x in range(w)])
    return rows


def mean_step(rows, dx, dy):
    h, w = len(rows), len(rows[0])
    total = 0.0
    for y in range(h):
        for x in range(w):
            total += abs(rows[y][x] - rows[(y + dy) % h][(x + dx) % w])
    return total / (w * h)


def seam(rows, across):
    """Mean step over the wrap seam: last column to first, or last row to first."""
    h, w = len(rows), len(rows[0])
    if across:
        return sum(abs(r[-1] - r[0]) for r in rows) / h
    return sum(abs(a - b) for a, b in zip(rows[-1], rows[0])) / w


def main():
    root = sys.argv[1]
    bad = []
    sheets = ["cld_cirrus_%d.bmp" % k for k in range(1, 10)] + ["cld_stratus_1.bmp", "cld_stratus_2.bmp",
                                                              "cld_ocast_1.bmp"]
    for name in sheets:
        rows = grey(os.path.join(root, name))
        along, down = mean_step(rows, 1, 0), mean_step(rows, 0, 1)
        for across, inside in ((True, along), (False, down)):
            if seam(rows, across) > 3.0 * inside + 2.0:
                bad.append("%s does not tile %s" % (name, "across" if across else "down"))
        if name.startswith("cld_cirrus") and not along < 0.5 * down:
            bad.append("%s is not streaked: %.2f along, %.2f across" % (name, along, down))
    for k in (1, 2, 3):
        name = "cld_puff_%d.bmp" % k
        rows = grey(os.path.join(root, name))
        h, w = len(rows), len(rows[0])
        edge = [rows[0][x] for x in range(w)] + [rows[-1][x] for x in range(w)] + \
               [rows[y][0] for y in range(h)] + [rows[y][-1] for y in range(h)]
        if max(edge) > 0:
            bad.append("%s shows its square: %d at the edge" % (name, max(edge)))
        if rows[h // 2][w // 2] < 200:
            bad.append("%s is not bright in the middle" % name)
    for b in bad:
        print(b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
