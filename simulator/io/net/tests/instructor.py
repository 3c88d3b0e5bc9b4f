#!/usr/bin/env python3
"""An instructor station on the loopback network, for the end-to-end test.

    instructor.py FOLDER OWN_PORT SIMULATOR_PORT

It listens on OWN_PORT (the simulator's slot 17) and drives the simulator
on SIMULATOR_PORT step by step: each step waits for the file the
simulator's test script writes when it is ready for the next one. It ends
by writing FOLDER/instructor.txt: the number of "QUIT" datagrams it got.
"""
import math
import os
import socket
import sys
import time
import wave

import datagrams as d

FOLDER, OWN_PORT, SIM_PORT = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
DEADLINE = time.time() + 500.0
OBJECT = 'Custom Scenery/AutoGen/custom objects/office_block.obj'

sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sock.bind(('127.0.0.1', OWN_PORT))
sock.setblocking(False)
quits = 0


def drain():
    global quits
    while True:
        try:
            data = sock.recv(4096)
        except BlockingIOError:
            return
        if data[:4] == b'QUIT':
            quits += 1


def wait_for(name):
    path = os.path.join(FOLDER, name)
    while not os.path.exists(path):
        drain()
        if time.time() > DEADLINE or os.path.exists(os.path.join(FOLDER, 'exit.txt')):
            finish()
        time.sleep(0.05)
    time.sleep(0.2)  # written whole by then
    drain()


def send(label, payload=b''):
    sock.sendto(d.datagram(label, 17, payload), ('127.0.0.1', SIM_PORT))


def state(name):
    values = {}
    with open(os.path.join(FOLDER, name)) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3:
                values[parts[0]] = float.fromhex(parts[1])
    return values


def finish():
    with open(os.path.join(FOLDER, 'instructor.txt'), 'w') as f:
        f.write('quits %d\n' % quits)
    sys.exit(0)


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
send('QUIT')
end = time.time() + 5.0
while time.time() < end and not os.path.exists(os.path.join(FOLDER, 'exit.txt')):
    drain()
    time.sleep(0.05)
time.sleep(0.5)
drain()
finish()
