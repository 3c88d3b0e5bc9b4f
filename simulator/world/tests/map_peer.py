"""The instructed simulator's side of the map windows' messages: a UDP
listener on 127.0.0.1 that keeps the "PMAP", "PAPT" and "QUIT" datagrams in
the order they arrive.

usage: map_peer.py PORT FILE SECONDS
Writes FILE, a line "LABEL SLOT HEX-PAYLOAD" a datagram, once QUIT came or
SECONDS passed.
"""
import socket
import sys
import time


def main():
    port, path, seconds = int(sys.argv[1]), sys.argv[2], float(sys.argv[3])
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(('127.0.0.1', port))
    s.settimeout(0.5)
    lines = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            data, _ = s.recvfrom(4096)
        except socket.timeout:
            continue
        label = data[:4].decode('latin-1')
        if label not in ('PMAP', 'PAPT', 'QUIT'):
            continue
        lines.append('%s %d %s' % (label, data[4], data[5:].hex() or '-'))
        if label == 'QUIT':
            break
    with open(path, 'w') as out:
        out.write(''.join(l + '\n' for l in lines))


if __name__ == '__main__':
    main()
