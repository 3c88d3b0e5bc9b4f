#!/usr/bin/env python3
"""Sends a "SNAP" datagram through a UDP socket on 127.0.0.1 and decodes it
from the record's layout: label, peer slot byte, then big-endian numbers."""
import os
import socket
import struct
import subprocess
import sys
import tempfile

# lcl_tot_time 2f, lat_lon_ele 3d, pln_vel_angs 9f, hi_defs 10f, radio_frqs 2i,
# int_sit I, boat_loc 4f, chr_dat 122 bytes, 2 bytes of padding.
LAYOUT = ">2f3d9f10f2iI4f122s2x"


def main():
    assert struct.calcsize(LAYOUT) == 260
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "snap.bin")
        subprocess.run([sys.argv[1], path], check=True)
        with open(path, "rb") as f:
            datagram = f.read()

    rx = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    rx.bind(("127.0.0.1", 0))
    rx.settimeout(5)
    tx = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    tx.sendto(datagram, rx.getsockname())
    got, _ = rx.recvfrom(4096)
    tx.close()
    rx.close()

    assert got[:4] == b"SNAP", got[:4]
    assert len(got) == 5 + 260, len(got)
    f = struct.unpack(LAYOUT, got[5:])
    times, lat, lon, ele = f[0:2], f[2], f[3], f[4]
    psi = f[5 + 7]
    radio0 = f[24]
    chr_dat = f[31]
    errors = []
    if abs(lat - 47.4498889) > 1e-9 or abs(lon + 122.3117778) > 1e-9:
        errors.append("position %r %r" % (lat, lon))
    if abs(ele - 131.5) > 1e-9 or abs(times[1] - 42.5) > 1e-6 or abs(psi - 163.0) > 1e-4:
        errors.append("elevation, time or heading %r %r %r" % (ele, times[1], psi))
    if radio0 != 11680 * 10000 + 1250:
        errors.append("radios %r" % radio0)
    if chr_dat[0] != 1 or chr_dat[1] != 0:
        errors.append("valid byte and aircraft %r %r" % (chr_dat[0], chr_dat[1]))
    if errors:
        print("\n".join(errors))
        return 1
    print("SNAP at %.7f %.7f" % (lat, lon))
    return 0


if __name__ == "__main__":
    sys.exit(main())
