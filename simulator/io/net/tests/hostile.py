#!/usr/bin/env python3
"""A sender of datagrams that each once ended the simulator or held its loop,
for the end-to-end test; the simulator's data output comes back to it.

    hostile.py FOLDER OWN_PORT SIMULATOR_PORT

Once the simulator writes FOLDER/ready.txt, it selects data channel 1 (the
clocks) for its own port and sends the table; once FOLDER/after.txt is
written, it sends QUIT. FOLDER/data.txt gets the total flight time of every
"DATA" datagram that came back, one a line.
"""
import os
import struct

import datagrams as d
import station
from station import FOLDER, send_raw, wait_for

TABLE = [
    ('SOUN', 17, d.soun('s' * 400)),
    ('SOUN', 17, d.soun('s' * 490)),
    ('SOUN', 17, d.soun('s' * 499)),
    ('GSET', 17, d.gset(5, 3.0)),
    ('GSET', 17, d.gset(5, 10.0)),
    ('SNAP', 19, d.snap(3, 34.2, -117.2, 2000.0)),
    ('DATA', 20, d.data([(1, [2147483648.0, 2147483648.0] + [-999.0] * 6)])),
    ('DATA', 20, d.data([(18, [-999.0] * 6 + [33.5, -117.5])])),
    ('PMAP', 17, d.pmap(34.0, -117.0, 90, 1500, 80, 0)),
]

times = []


def collect(data):
    """Keeps the flight time of each DATA datagram."""
    if data[:4] == b'DATA':
        for at in range(5, len(data) - 35, 36):
            if struct.unpack('>i', data[at:at + 4])[0] == 1:
                times.append(struct.unpack('>f', data[at + 4:at + 8])[0])


station.on_datagram = collect
wait_for('ready.txt')
send_raw(d.datagram('DSEL', 0, d.select([1])))
for label, slot, payload in TABLE:
    send_raw(d.datagram(label, slot, payload))

wait_for('after.txt')
with open(os.path.join(FOLDER, 'data.txt'), 'w') as f:
    f.write(''.join('%.3f\n' % t for t in list(times)))
station.quit_and_finish()
