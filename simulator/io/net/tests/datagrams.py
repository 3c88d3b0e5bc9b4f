#!/usr/bin/env python3
"""Wire images of the peer messages, packed with the standard library.

Each function returns a payload in wire order (big-endian numbers, texts as
they are). `datagram` puts the label and the slot byte in front. Run as a
program, it writes the datagram fuzz seeds (first argument): one file per
seed, each a burst of datagrams, every datagram preceded by its length as
two big-endian bytes; and the byte-order fixtures (second argument): one
payload per label.
"""
import math
import os
import struct
import sys


def vehn(p, path):
    return struct.pack('>i150s2x', p, path.encode())


def veh1(p, lat, lon, ele, psi, the, phi):
    return struct.pack('>i3d3f', p, lat, lon, ele, psi, the, phi)


def veha(num_p, places, angles, view=(0.0, 0.0, 0.0), view_angles=(0.0, 0.0, 0.0)):
    """places, angles: ten (lat, lon, ele) and ten (psi, the, phi)."""
    flat_places = [v for t in places for v in t]
    flat_angles = [v for t in angles for v in t]
    return struct.pack('>i30d3d30f3f', num_p, *flat_places, *view, *flat_angles, *view_angles)


def iset(index, ip, port, use):
    return struct.pack('>i16s6s2xi', index, ip.encode(), port.encode(), use)


def stat(chars, floats):
    """chars: 172 raw bytes; floats: the 39 numbers from the cloud tops on."""
    assert len(chars) == 172 and len(floats) == 39
    return bytes(chars) + struct.pack('>39f', *floats)


def default_stat(count=2, paused=0):
    chars = bytearray(172)
    chars[0], chars[1], chars[2] = paused, count, 7
    chars[3], chars[4] = 1, 2
    floats = [3000, 4000, 1000, 2000,        # tops, bases
              0, 1000, 3000, 90, 100, 110,   # wind altitudes, directions
              5, 10, 15, 0, 0, 0, 0, 0, 0,   # speeds, shear
              0, 0, 0,                       # turbulence
              43200, 100, 20000, 0, 0,       # time, date, visibility, rain, storms
              15, 101325, 1, 45, 0, 0,       # temperature, pressure, waves, cloud grid
              100, 100, 0, 50, 0, 0]         # fuel, fixed, jettison, cg shift
    return stat(chars, floats)


def snap(p, lat, lon, ele, pitch=0.0, heading=90.0, roll=0.0, local_time=43200.0):
    head = struct.pack('>2f3d9f10f2iI4f', local_time, 100.0, lat, lon, ele,
                       *([0.0] * 6), pitch, heading, roll, *([0.0] * 10), 0, 0, 0,
                       *([0.0] * 4))
    chars = bytearray(122)
    chars[0], chars[1] = 1, p
    return head + bytes(chars) + b'\0\0'


def data(records):
    """"DATA" records: (channel, eight values), -999 leaving a field alone."""
    return b''.join(struct.pack('>i8f', c, *v) for c, v in records)


def select(channels):
    """A channel-select list ("DSEL", "USEL", "DCOC", "UCOC")."""
    return struct.pack('>%di' % len(channels), *channels)


def gset(index, value):
    return struct.pack('>if', index, value)


def objn(index, path):
    return struct.pack('>i500s', index, path.encode())


def objl(index, lat, lon, ele, psi=0.0, the=0.0, phi=0.0, on_ground=0, smoke=0.0):
    return struct.pack('>i3d3fif', index, lat, lon, ele, psi, the, phi, on_ground, smoke)


def soun(path):
    return struct.pack('>500s', path.encode())


def number(n):
    """"FAIL", "RECO", "CHAR": one 32-bit number."""
    return struct.pack('>i', n)


def pmap(lat, lon, psi, alt, v, p):
    """The map window's 30 characters: each field zero-padded to its width."""
    def code(deg):
        return int(math.floor((deg + 500.0) * 10000.0 + 0.5))
    return ('%07d%07d%03d%06d%05d%02d' % (code(lon), code(lat), psi, alt, v, p)).encode()


def mous(x, y):
    """x and y as four characters each, every 4-byte group in wire order."""
    text = ('%04d%04d' % (x, y)).encode()
    return text[3::-1] + text[7:3:-1]


def datagram(label, slot, payload=b''):
    return label.encode() + bytes([slot]) + payload


SIZES = {'VEHN': 156, 'VEH1': 40, 'VEHA': 400, 'ISET': 32, 'STAT': 328, 'SNAP': 260}


def seeds():
    places = [(34.0 + i * 0.01, -117.0, 500.0) for i in range(10)]
    angles = [(90.0, 0.0, 0.0)] * 10
    return {
        'vehn': [datagram('VEHN', 0, vehn(0, 'Aircraft/Heavy Metal/Jumbo 400/Jumbo-400.acf'))],
        'veh1': [datagram('VEH1', 20, veh1(0, 34.1, -117.2, 600.0, 90.0, 2.0, 0.0))],
        'veha': [datagram('VEHA', 20, veha(10, places, angles, (34.0, -117.0, 900.0)))],
        'iset': [datagram('ISET', 30, iset(3, '127.0.0.1', '49001', 1))],
        'stat': [datagram('STAT', 17, default_stat())],
        'snap': [datagram('SNAP', 0, snap(0, 34.1, -117.3, 700.0))],
        'discovery': [datagram('PING', 21), datagram('ECHO', 21)],
        'shell': [datagram('MENU', 17, b'302\0'), datagram('CHAR', 17, b'a\0\0\0')],
        'data': [datagram('DATA', 20, data([(12, [1.0] + [-999.0] * 7),
                                            (7, [-999.0, 0.5] + [-999.0] * 6),
                                            (91, [-999.0] * 5 + [6.0, -999.0, -999.0])]))],
        'select': [datagram('DSEL', 0, select([1, 2, 16, 18, 256, 150])),
                   datagram('DCOC', 0, select([3, 230])), datagram('USEL', 0, select([2]))],
        'short': [b'VEH', b'PING', datagram('XXXX', 255, b'\1\2\3')],
        'instructor': [datagram('GSET', 17, gset(21, 60.0)), datagram('GSET', 17, gset(5, float('nan'))),
                       datagram('OBJL', 17, objl(5, 34.1, -117.2, 500.0, 0, 0, 0, 1, 2.0)),
                       datagram('OBJL', 17, objl(-1, 95.0, -117.2, 500.0)),
                       datagram('OBJN', 17, objn(200, '../x.obj')),
                       datagram('PAPT', 17, papt('KSBD', 600, 7, 3)),
                       datagram('SOUN', 17, soun('/etc/bell.wav')),
                       datagram('FAIL', 17, number(300)), datagram('RECO', 17, b'\xff'),
                       datagram('R_FF', 17), datagram('STOP', 17),
                       datagram('PMAP', 17, pmap(95, 0, 90, 1000, 100, 0)),
                       datagram('PMAP', 17, b'12345'),
                       datagram('MESS', 17, b'%s%n' * 400)],
        # Each once ended the program or held its loop: a sound path too
        # long with the sounds folder before it, the aircraft count raised
        # to ten, a snapshot for aircraft 3 from the external visual's
        # slot, the flight clock near 2^31 s, a region corner off the whole
        # degree followed by a placement.
        'hostile': [datagram('SOUN', 17, soun('s' * 400)), datagram('SOUN', 17, soun('s' * 490)),
                    datagram('SOUN', 17, soun('s' * 499)),
                    datagram('GSET', 17, gset(5, 3.0)), datagram('GSET', 17, gset(5, 10.0)),
                    datagram('SNAP', 19, snap(3, 34.2, -117.2, 2000.0)),
                    datagram('DATA', 20, data([(1, [2.2e9, 2.2e9] + [-999.0] * 6)])),
                    datagram('DATA', 20, data([(18, [-999.0] * 6 + [33.5, -117.5])])),
                    datagram('PMAP', 17, pmap(34.0, -117.0, 90, 1000, 100, 0))],
        # Region moves: the planet switched there and back, special starts,
        # placements on the edges of scenery squares and of the region.
        'region': [datagram('MENU', 17, b'617\0'), datagram('PMAP', 17, pmap(89.0, 179.0, 90, 1000, 100, 0)),
                   datagram('MENU', 17, b'616\0'), datagram('PAPT', 17, papt('KSBD', 601, 0, 0)),
                   datagram('VEH1', 17, veh1(0, 35.0, -117.0, 3000.0, 90.0, 0.0, 0.0)),
                   datagram('VEH1', 17, veh1(0, -34.0, 180.0, 3000.0, 90.0, 0.0, 0.0)),
                   datagram('PMAP', 17, pmap(-89.0, -180.0, 0, 1000, 100, 0)),
                   datagram('DATA', 20, data([(18, [-999.0] * 6 + [-33.25, 179.75])])),
                   datagram('PMAP', 17, pmap(34.0, -117.0, 90, 1000, 100, 0)),
                   datagram('PAPT', 17, papt('KSBD', 600, 0, 1))],
        'mixed': [datagram('SNAP', 0, snap(0, 34.1, -117.3, 700.0)),
                  datagram('STAT', 2, default_stat()),
                  datagram('VEHN', 9, vehn(3, '../outside.acf'))],
    }


def write_seeds(folder):
    os.makedirs(folder, exist_ok=True)
    for name, burst in seeds().items():
        with open(os.path.join(folder, name), 'wb') as f:
            for d in burst:
                f.write(struct.pack('>H', len(d)) + d)


def papt(apt, type_start, rwy, backwards):
    return struct.pack('>5s3xiii', apt.encode(), type_start, rwy, backwards)


def wire_fixtures():
    """Payloads whose host-order values the byte-order tests know."""
    places = [(10.0 + i, 20.0 + i, 100.0 * i) for i in range(10)]
    angles = [(1.0 + i, 2.0, 3.0) for i in range(10)]
    tail = bytearray(snap(4, 34.25, -117.5, 812.5, 1.5, 271.0, -3.0))
    tail[256:260] = b'WXYZ'  # the bytes behind the character block stay as they are
    return {
        'VEHN': vehn(1, 'Aircraft/Jets/B.acf'),
        'ISET': iset(3, '127.0.0.1', '49001', 1)[:26] + b'PQ' + struct.pack('>i', 1),
        'PAPT': papt('KSBD', 601, 2, 1),
        'SNAP': bytes(tail),
        'STAT': default_stat(),
        'VEHA': veha(7, places, angles, (34.5, -117.25, 1234.0), (10.0, 20.0, 30.0)),
        'VEH1': veh1(2, 34.125, -117.375, 456.5, 90.5, -2.25, 1.0),
        'MENU': b'4200\0',
        'PMAP': b'KSBD 1 2 3 4 5 6 7 8 9 0 1 2\0',
        'MESS': b'hello there\0',
        'LSIT': b'Situations:start.sit\0',
    }


def write_wire(folder):
    os.makedirs(folder, exist_ok=True)
    for label, payload in wire_fixtures().items():
        with open(os.path.join(folder, label), 'wb') as f:
            f.write(payload)


def instructor_fixtures(names):
    """The instructor's datagrams the tests use, by name: "NAME=EXPR" items,
    EXPR a payload expression of this module."""
    out = {}
    for item in names:
        name, expr = item.split('=', 1)
        out[name] = eval(expr, globals())
    return out


def write_instructor(folder, names):
    os.makedirs(folder, exist_ok=True)
    for name, payload in instructor_fixtures(names).items():
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(payload)


if __name__ == '__main__' and len(sys.argv) > 2 and sys.argv[1] == '--instructor':
    write_instructor(sys.argv[2], sys.argv[3:])
    sys.exit(0)

if __name__ == '__main__':
    write_seeds(sys.argv[1] if len(sys.argv) > 1 else 'fuzz/seeds/datagram')
    if len(sys.argv) > 2:
        write_wire(sys.argv[2])
