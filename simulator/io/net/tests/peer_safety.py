#!/usr/bin/env python3
"""A sender of hostile but well-formed datagrams, for the end-to-end test.

    peer_safety.py FOLDER OWN_PORT SIMULATOR_PORT

Once the simulator writes FOLDER/ready.txt, it sends each datagram of the
table five times in one burst, with twenty datagrams too short for their
frame; once FOLDER/after.txt is written, it places the user's aircraft with
an attitude; once FOLDER/veh1.txt is written, it sends QUIT. It ends by
writing FOLDER/peer.txt: the number of "QUIT" datagrams it got back.
"""
import os
import socket
import sys
import time

import datagrams as d

FOLDER, OWN_PORT, SIM_PORT = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
DEADLINE = time.time() + 500.0
TRAINER = 'Aircraft/General Aviation/Trainer Four/Trainer Four.acf'

# Each raised the aircraft count, overran a path buffer, put an aircraft
# on a pole or opened a file dialog inside the network handler.
TABLE = [
    ('GSET', 17, d.gset(5, 3.0)),
    ('SNAP', 9, d.snap(3, 34.2, -117.2, 2000.0)),
    ('SNAP', 19, d.snap(3, 34.2, -117.2, 2000.0)),
    ('VEHN', 21, d.vehn(2, TRAINER)),
    ('OBJN', 17, d.objn(3, 'a' * 499)),
    ('OBJN', 17, d.objn(4, 'Aircraft/' + 'b' * 471)),
    ('LSIT', 17, b'c' * 480),
    ('VEH1', 17, d.veh1(0, 90.0, -117.0, 3000.0, 0.0, 0.0, 0.0)),
    ('VEH1', 17, d.veh1(0, -90.0, -117.0, 3000.0, 0.0, 0.0, 0.0)),
] + [('MENU', 17, str(item).encode()) for item in (300, 302, 303, 305, 306, 1809, 1812)]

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


def finish():
    with open(os.path.join(FOLDER, 'peer.txt'), 'w') as f:
        f.write('quits %d\n' % quits)
    sys.exit(0)


def wait_for(name):
    path = os.path.join(FOLDER, name)
    while not os.path.exists(path):
        drain()
        if time.time() > DEADLINE or os.path.exists(os.path.join(FOLDER, 'exit.txt')):
            finish()
        time.sleep(0.05)
    time.sleep(0.2)  # written whole by then
    drain()


def send(raw):
    sock.sendto(raw, ('127.0.0.1', SIM_PORT))


wait_for('ready.txt')
for _ in range(5):
    for label, slot, payload in TABLE:
        send(d.datagram(label, slot, payload))
for k in range(20):
    send(b'PIN'[:k % 4])

wait_for('after.txt')
send(d.datagram('VEH1', 17, d.veh1(0, 34.3, -117.3, 3000.0, 180.0, 10.0, 20.0)))

wait_for('veh1.txt')
send(d.datagram('QUIT', 17))
end = time.time() + 5.0
while time.time() < end and not os.path.exists(os.path.join(FOLDER, 'exit.txt')):
    drain()
    time.sleep(0.05)
time.sleep(0.5)
drain()
finish()
