"""Writes the flight-data recorder files the recorder tests read.

python3 fdr_files.py FOLDER
"""
import os
import sys

INT_COLS = {17, 22, 32, 33, 36, 37, 38, 39, 42, 43, 44, 45, 46, 47, 48, 55, 56, 57}


def full_row():
    """One sample with every column told apart: column k holds k + 0.5,
    integer columns k + 0.75 (read as k), the rest as the cases need."""
    row = []
    for k in range(1, 94):
        row.append(k + (0.75 if k in INT_COLS else 0.5))
    row[0] = 12.5           # seconds since the start
    row[2] = -117.25        # longitude
    row[3] = 34.125         # latitude
    row[4] = 1000           # ft above sea level
    row[5] = 1000           # ft above ground
    row[27] = 5.5           # DME-1 distance
    row[28] = 0             # DME-2: none
    for e in range(4):
        row[77 + e] = 1000  # lb/h
        row[81 + e] = 100   # ft*lb
        row[85 + e] = 2400  # rpm
    return row


def data_line(row):
    return "DATA," + ",".join("%g" % v for v in row) + "\n"


def climb(n):
    """n samples climbing out of San Bernardino."""
    lines = []
    for i in range(n):
        row = [0.0] * 93
        row[0] = i * 0.5
        row[2] = -117.2350 + i * 0.0002
        row[3] = 34.0954 + i * 0.0003
        row[4] = 1160 + i * 12
        row[5] = i * 12
        row[11] = 240
        row[12] = 70 + i * 0.3
        row[21] = 1
        for e in range(4):
            row[57 + e] = 1
            row[61 + e] = 95
        lines.append(data_line(row))
    return "".join(lines)


FILES = {
    "fields.FDR": "1.9\nTIME,18:54:32,\nDATE,03/05/02,\nPRES,29.92,\nWIND,230,17,\nTAIL,N123,\n"
                  "ACFT,Aircraft/General Aviation/Trainer Four/Trainer Four.acf,\nXYZW,anything at all, 1, 2\nWARN,stall,horn.wav\n"
                  + data_line(full_row()),
    "lower.FDR": "1\r\ntime,18:54:32,\r\ndate,12/31/99,\r\n",
    "many.FDR": "1\n" + "".join("DATA,%d%s\n" % (i, ",0" * 92) for i in range(12001)),
    "comments.FDR": "1\nCOMM one\nCOMM two, with a comma\nTEXT,spoken\n",
    "notail.FDR": "2\nTIME,01:00:00,\n",
    "missing_fields.FDR": "1\nPRES,\nWIND, \nDATE,03/05/02,\n",
    "tagfirst.FDR": "TIME,18:54:32,\nDATE,03/05/02,\n",
    "bare_ends.FDR": "1\nTIME,18:54:32\n" + data_line(full_row()) + "COMM\nDATE,03/05/02,\n",
    "split.FDR": "1\nDATA," + ",".join(["7"] * 50) + "\n" + ",".join(["8"] * 43) + "\nTIME,00:00:10,\n",
    "not_finite.FDR": "1\nDATA,1,0,-500,nan" + ",0" * 89 + "\nDATA,2,0,1e30,1e30" + ",0" * 89 + "\n",
    "bad_acft.FDR": "1\nACFT,../x.acf,\nACFT,/etc/passwd,\nACFT," + "a/" * 300 + "x.acf,\nTAIL," + "T" * 45 + ",\n",
    "odd_texts.FDR": "1\nDATE,99/99/99,\nTIME,18:5,\n",
    "flight.FDR": "1\nACFT,Aircraft/General Aviation/Trainer Four/Trainer Four.acf,\nTAIL,N123,\nTIME,18:54:32,\nDATE,03/05/02,\n"
                  "PRES,29.92,\nWIND,230,17,\n" + climb(100),
    "ten.FDR": "1\n" + climb(10),
    "hundred.FDR": "1\n" + climb(101),
    "bench.FDR": "1\nTIME,18:54:32,\n" + climb(12000),
}


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    names = sys.argv[2:] or [n for n in FILES if n != "bench.FDR"]
    for name in names:
        with open(os.path.join(folder, name), "w", newline="") as f:
            f.write(FILES[name])


if __name__ == "__main__":
    main()
