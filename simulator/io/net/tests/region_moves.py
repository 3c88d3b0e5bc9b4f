#!/usr/bin/env python3
"""An instructor that moves the simulator's scenery region about, for the
end-to-end test: to Mars and back, special starts, placements on the edges
of scenery squares and of the region, and a region corner sent off the
whole degree.

    region_moves.py FOLDER OWN_PORT SIMULATOR_PORT

Each step waits for the file FOLDER/stepN.txt the simulator's script writes
after the last one; after the last step it sends QUIT.
"""
import datagrams as d
import station
from station import send_raw, wait_for

STEPS = [
    [('MENU', 17, b'617\0')],                                            # to Mars
    [('PMAP', 17, d.pmap(0.0, 0.0, 90, 1000, 100, 0))],                   # on a square's corner
    [('MENU', 17, b'616\0')],                                            # back to Earth
    [('PAPT', 17, d.papt('KSBD', 600, 0, 1))],                            # a ramp start
    [('VEH1', 17, d.veh1(0, 35.0, -118.0, 3000.0, 90.0, 0.0, 0.0))],     # on a square's corner
    [('PMAP', 17, d.pmap(36.0, -119.0, 90, 1000, 100, 0))],               # on the region's edge
    [('DATA', 20, d.data([(18, [-999.0] * 6 + [33.5, -117.5])])),         # a corner off the degree,
     ('PMAP', 17, d.pmap(34.0, -117.0, 90, 1500, 80, 0))],                # then a move
    [('PAPT', 17, d.papt('KSBD', 601, 0, 0))],                            # a runway start
]

for n, step in enumerate(STEPS):
    wait_for('step%d.txt' % n)
    for label, slot, payload in step:
        send_raw(d.datagram(label, slot, payload))
wait_for('after.txt')
station.quit_and_finish()
