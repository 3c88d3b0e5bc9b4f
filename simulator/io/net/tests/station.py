"""What the Python peers of the end-to-end tests share: the socket on their
own port, the QUIT datagrams they count, and the steps they wait for.

    FOLDER OWN_PORT SIMULATOR_PORT  (the peer's arguments)

Each step waits for the file the simulator's test script writes when it is
ready for the next one; `finish` writes FOLDER/peer.txt with the number of
"QUIT" datagrams the peer got back, and ends the peer.
"""
import os
import socket
import sys
import time

FOLDER, OWN_PORT, SIM_PORT = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
DEADLINE = time.time() + 500.0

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


def send_raw(raw):
    sock.sendto(raw, ('127.0.0.1', SIM_PORT))


def quit_and_finish():
    """Sends QUIT, counts what comes back until the simulator has ended."""
    send_raw(b'QUIT\x11')
    end = time.time() + 5.0
    while time.time() < end and not os.path.exists(os.path.join(FOLDER, 'exit.txt')):
        drain()
        time.sleep(0.05)
    time.sleep(0.5)
    drain()
    finish()
