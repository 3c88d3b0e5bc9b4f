#!/usr/bin/env python3
"""A sender of hostile but well-formed datagrams, for the end-to-end test.

    peer_safety.py FOLDER OWN_PORT SIMULATOR_PORT

Once the simulator writes FOLDER/ready.txt, it sends each datagram of the
table five times in one burst, with twenty datagrams too short for their
frame; once FOLDER/after.txt is written, it places the user's aircraft with
an attitude; once FOLDER/veh1.txt is written, it sends QUIT. It ends by
writing FOLDER/peer.txt: the number of "QUIT" datagrams it got back.
"""
import datagrams as d
import station
from station import send_raw, wait_for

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

wait_for('ready.txt')
for _ in range(5):
    for label, slot, payload in TABLE:
        send_raw(d.datagram(label, slot, payload))
for k in range(20):
    send_raw(b'PIN'[:k % 4])

wait_for('after.txt')
send_raw(d.datagram('VEH1', 17, d.veh1(0, 34.3, -117.3, 3000.0, 180.0, 10.0, 20.0)))

wait_for('veh1.txt')
station.quit_and_finish()
