#!/usr/bin/env python3
"""An instructor station on the loopback network, for the end-to-end test.

    instructor.py FOLDER OWN_PORT SIMULATOR_PORT

It listens on OWN_PORT (the simulator's slot 17) and drives the simulator
on SIMULATOR_PORT step by step: each step waits for the file the
simulator's test script writes when it is ready for the next one. It ends
by writing FOLDER/peer.txt: the number of "QUIT" datagrams it got.
"""
import math
import os
import wave

import datagrams as d
import station
from station import FOLDER, wait_for

OBJECT = 'Custom Scenery/AutoGen/custom objects/office_block.obj'


def send(label, payload=b''):
    station.send_raw(d.datagram(label, 17, payload))


def state(name):
    values = {}
    with open(os.path.join(FOLDER, name)) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3:
                values[parts[0]] = float.fromhex(parts[1])
    return values


wait_for('ready.txt')
send('PAPT', d.papt('KEDW', 601, 0, 0))

# An office block 200 m ahead of the aircraft on the runway.
wait_for('papt_state.txt')
s = state('papt_state.txt')
ahead = 200.0 / 111120.0
psi = math.radians(s['psi'])
lat = s['lat'] + ahead * math.cos(psi)
lon = s['lon'] + ahead * math.sin(psi) / math.cos(math.radians(s['lat']))
send('OBJN', d.objn(7, OBJECT))
send('OBJL', d.objl(7, lat, lon, 0.0, s['psi'], 0.0, 0.0, 1, 0.0))

wait_for('obj_after.bmp')
send('PMAP', d.pmap(34.5, -117.5, 90, 2000, 80, 0))

wait_for('planes_pmap.txt')
# A short 16-bit tone for the simulator to play, in its sounds folder, where
# peers' sound names are looked for.
with wave.open(os.path.join(FOLDER, 'Resources', 'sounds', 'bell.wav'), 'wb') as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(22050)
    w.writeframes(b''.join(int(8000 * math.sin(k * 0.1)).to_bytes(2, 'little', signed=True)
                           for k in range(2205)))
send('SOUN', d.soun('bell.wav'))
send('FAIL', d.number(44))
send('GSET', d.gset(21, 60.0))
send('MESS', b'Climb to three thousand feet')

wait_for('state.txt')
station.quit_and_finish()
