"""What the Python peers of the end-to-end tests share: the socket on their
own port, the QUIT datagrams they count, and the steps they wait for.

Every datagram the simulator sends is taken in at once by a thread of the
peer's own, whatever its steps are doing: the simulator in its test mode
runs faster than the clock and sends by its passes, while a step's look for
a file may stall for seconds on a busy machine, and a full receive buffer
drops what comes next. A peer that wants the other datagrams sets
`on_datagram`.

    FOLDER OWN_PORT SIMULATOR_PORT  (the peer's arguments)

Each step waits for the file the simulator's test script writes when it is
ready for the next one; `finish` writes FOLDER/peer.txt with the number of
"QUIT" datagrams the peer got back, and ends the peer.
"""
import os
import socket
import sys
import threading
import time

FOLDER, OWN_PORT, SIM_PORT = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
DEADLINE = time.time() + 500.0

sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
# Room for some twenty thousand datagrams should the receiving thread wait
# its turn too (the administrator may go beyond the system's cap).
try:
    sock.setsockopt(socket.SOL_SOCKET, getattr(socket, 'SO_RCVBUFFORCE', 33), 8 << 20)
except OSError:
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 8 << 20)
sock.bind(('127.0.0.1', OWN_PORT))
quits = 0
on_datagram = None


def receive():
    global quits
    while True:
        try:
            data = sock.recv(4096)
        except OSError:  # an error the network reports for a datagram sent
            time.sleep(0.01)
            continue
        if data[:4] == b'QUIT':
            quits += 1
        elif on_datagram:
            on_datagram(data)


threading.Thread(target=receive, daemon=True).start()


def finish():
    with open(os.path.join(FOLDER, 'peer.txt'), 'w') as f:
        f.write('quits %d\n' % quits)
    sys.exit(0)


def wait_for(name):
    path = os.path.join(FOLDER, name)
    while not os.path.exists(path):
        if time.time() > DEADLINE or os.path.exists(os.path.join(FOLDER, 'exit.txt')):
            finish()
        time.sleep(0.05)
    time.sleep(0.2)  # written whole by then


def send_raw(raw):
    sock.sendto(raw, ('127.0.0.1', SIM_PORT))


def quit_and_finish():
    """Sends QUIT, counts what comes back until the simulator has ended."""
    send_raw(b'QUIT\x11')
    end = time.time() + 5.0
    while time.time() < end and not os.path.exists(os.path.join(FOLDER, 'exit.txt')):
        time.sleep(0.05)
    time.sleep(0.5)
    finish()
