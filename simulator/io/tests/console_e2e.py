"""The console's side of the end-to-end run: a pseudo-terminal whose slave
Aviora opens as its serial port (AVIORA_CONSOLE_PORT), the bytes of the
master read and written as the console's own board would.

usage: console_e2e.py FOLDER   (Aviora and its script "console.script" in FOLDER)

Writes FOLDER/console.txt, a line "name value" for each thing looked for,
and FOLDER/console.bytes, everything Aviora sent.
"""
import os
import select
import subprocess
import sys
import time

STARTUP = bytes([0x78, 0xFA, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7])


class Console:
    def __init__(self, master):
        self.master = master
        self.got = bytearray()

    def pump(self, seconds):
        ready, _, _ = select.select([self.master], [], [], seconds)
        if ready:
            try:
                self.got += os.read(self.master, 4096)
            except OSError:  # no slave open at this moment
                time.sleep(seconds)

    def expect(self, pattern, since, seconds, proc):
        """The position of `pattern` at or after `since`, or -1 after `seconds`
        or once Aviora has ended."""
        end = time.monotonic() + seconds
        while time.monotonic() < end and proc.poll() is None:
            at = self.got.find(pattern, since)
            if at >= 0:
                return at
            self.pump(0.05)
        return self.got.find(pattern, since)

    def send(self, *values):
        os.write(self.master, bytes(values))


def main():
    folder = sys.argv[1]
    master, slave = os.openpty()
    env = dict(os.environ, AVIORA_CONSOLE_PORT=os.ttyname(slave),
               AVIORA_TEST_SCRIPT=os.path.join(folder, 'console.script'))
    proc = subprocess.Popen(['./Aviora'], cwd=folder, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    c = Console(master)
    found = {}
    wait = 600.0

    at = c.expect(STARTUP, 0, wait, proc)
    found['startup_at'] = at
    if at >= 0:
        at = c.expect(bytes([0xC1, 0x11, 0x17, 0x04]), at + len(STARTUP), wait, proc)
        found['nav1_active'] = at
    if at >= 0:
        mark = len(c.got)
        c.send(0xE1, 0x03)  # NAV 1's standby a whole megahertz up
        at = c.expect(bytes([0xD1, 0x11, 0x27, 0x04]), mark, wait, proc)
        found['nav1_standby_up'] = at
    if at >= 0:
        mark = len(c.got)
        c.send(0xF1, 0x01)  # swap NAV 1's windows
        a = c.expect(bytes([0xC1, 0x11, 0x27, 0x04]), mark, wait, proc)
        b = c.expect(bytes([0xD1, 0x11, 0x17, 0x04]), mark, wait, proc)
        found['nav1_swapped'] = min(a, b)
        at = min(a, b)
    if at >= 0:
        mark = len(c.got)
        c.send(0xF7, 0x05)  # the transponder's first digit stepped
        at = c.expect(bytes([0xC7, 0x02, 0x00]), mark, wait, proc)
        found['transponder_0200'] = at

    # The steady flight between the two marks Aviora's script writes.
    begin_file = os.path.join(folder, 'steady_begin.txt')
    end_file = os.path.join(folder, 'steady_end.txt')
    found['late'] = 1 if os.path.exists(begin_file) else 0
    deadline = time.monotonic() + wait
    while not os.path.exists(begin_file) and proc.poll() is None and time.monotonic() < deadline:
        c.pump(0.02)
    begin = len(c.got)
    while not os.path.exists(end_file) and proc.poll() is None and time.monotonic() < deadline:
        c.pump(0.02)
    found['steady_bytes'] = len(c.got) - begin if os.path.exists(end_file) else -1

    try:
        found['exit'] = proc.wait(timeout=wait)
    except subprocess.TimeoutExpired:
        proc.kill()
        found['exit'] = -1
    with open(os.path.join(folder, 'console.bytes'), 'wb') as out:
        out.write(c.got)
    with open(os.path.join(folder, 'console.txt'), 'w') as out:
        for name, value in found.items():
            out.write('%s %d\n' % (name, value))
    os.close(slave)
    os.close(master)


if __name__ == '__main__':
    main()
