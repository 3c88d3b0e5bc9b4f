#!/usr/bin/env python3
"""Aviora's data channels read and set by an ordinary program.

Aviora runs headless in a program folder of this script's own, flying the
trainer's take-off on posted keys with a state file written every pass (and
only every thousandth pass rasterised). This
script is its data receiver (peer slot 20) on the loopback network:

  channels  asks for channels 1, 2, 16 and 18 with "DSEL", takes the "DATA"
            datagrams (about 20 a second) and pairs each with the state file
            of the same simulated time: speed, pitch, roll, heading and height
            above the ground must match.
  roll      once 15 ft up, sends channel 7 with the roll yoke at 0.5 with
            every datagram it gets (20 a second): the bank must pass 20
            degrees within 5 s; then a record of "no value" hands the yoke
            back.

  data_scripted.py channels|roll DATA_TREE
Exit status 0 when every check holds.
"""
import bisect
import math
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time

PERIOD = 0.02  # simulated seconds a pass
NO_VALUE = -999.0
MSC_TO_KTS = 1.0 / (1.6878098 * 0.3048)
M_TO_FT = 1.0 / 0.3048
TRAINER = "Aircraft:General Aviation:Trainer Four:Trainer Four.acf"
BRAKES, THROTTLE_UP, PITCH_UP = 0x42, 0x71, 0x62


def link_or_copy(src, dst):
    try:
        os.link(src, dst)
    except OSError:
        shutil.copy2(src, dst)


def program_folder(tree):
    """A folder of Aviora's own, as on a new machine: the program, its
    aircraft and airfoils copied, the rest of the data tree linked file by
    file (the program replaces a file to save it, which leaves a link's
    original alone), and no preferences."""
    folder = tempfile.mkdtemp(prefix="aviora-data-")
    for name in os.listdir(tree):
        src, dst = os.path.join(tree, name), os.path.join(folder, name)
        whole = name in ("Aviora", "Aircraft", "Airfoils")
        if os.path.isdir(src):
            shutil.copytree(src, dst, copy_function=shutil.copy2 if whole else link_or_copy,
                            ignore=shutil.ignore_patterns("*.prf"))
        elif whole:
            shutil.copy2(src, dst)
        elif not name.endswith((".out", ".txt", ".script", ".listing")):
            link_or_copy(src, dst)
    return folder + "/"


def free_port():
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def read_state(path):
    values = {}
    with open(path) as f:
        for line in f:
            name, exact, _ = line.split()
            values[name] = float.fromhex(exact)
    return values


def flight_script(listener_port, passes):
    """The trainer's take-off as the first flight flies it, a state file
    every pass from the rotation on."""
    lines = ["plane " + TRAINER, "calm", "wait 25",
             "peer 20 127.0.0.1 %d" % listener_port,
             # The take-off starts once this receiver's request for channels
             # has come in, however fast the passes run: the datagrams then
             # cover the whole flight.
             "until_net 100000",
             "key %d" % BRAKES, "key %d 20" % THROTTLE_UP,
             "until_speed 28 4500", "key %d 2" % PITCH_UP]
    for n in range(passes):
        lines.append("state st_%d.txt" % n)
        lines.append("wait 1")
    lines.append("quit")
    return "\n".join(lines) + "\n"


def data_records(payload):
    records = {}
    for at in range(0, len(payload) - 35, 36):
        index, *values = struct.unpack(">i8f", payload[at:at + 36])
        records[index] = values
    return records


def datagram(label, payload):
    return label + b"\x00" + payload


def fly(tree, passes, on_data):
    """Runs Aviora with this script as its data receiver; on_data(records,
    send) is called for every "DATA" datagram. The folder, for the state
    files."""
    folder = program_folder(tree)
    listener = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    listener.bind(("127.0.0.1", 0))
    listener.settimeout(0.2)
    aviora_port = free_port()
    with open(folder + "data.script", "w") as f:
        f.write(flight_script(listener.getsockname()[1], passes))
    # Only every thousandth pass rasterised: every pass still runs its
    # drawing, so the flight is the same bit for bit, and nothing here looks
    # at a picture; the software rasteriser would be most of the run's time.
    env = dict(os.environ, AVIORA_TEST_MODE="1", SDL_AUDIODRIVER="dummy",
               AVIORA_TEST_DRAW_EVERY="1000",
               AVIORA_TEST_SCRIPT=folder + "data.script",
               AVIORA_TEST_PERIOD=str(PERIOD), AVIORA_NET_PORT=str(aviora_port))
    proc = subprocess.Popen([folder + "Aviora"], cwd=folder, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    to_aviora = ("127.0.0.1", aviora_port)

    def send(label, payload):
        listener.sendto(datagram(label, payload), to_aviora)

    select = struct.pack(">4i", 1, 2, 16, 18)
    got_data = False
    last_ask = 0.0
    deadline = time.time() + 600
    while proc.poll() is None and time.time() < deadline:
        if not got_data and time.time() - last_ask > 0.3:
            send(b"DSEL", select)  # until the network is up and answers
            last_ask = time.time()
        try:
            packet, _ = listener.recvfrom(4096)
        except socket.timeout:
            continue
        if packet[:4] == b"DATA":
            got_data = True
            on_data(data_records(packet[5:]), send)
    if proc.poll() is None:
        proc.kill()
    proc.wait()
    listener.close()
    if proc.returncode != 0:
        raise SystemExit("Aviora ended with %s\n%s" % (proc.returncode, open(folder + "Error.out").read()))
    return folder


def states_by_time(folder, passes):
    states = {}
    for n in range(passes):
        path = folder + "st_%d.txt" % n
        if os.path.exists(path):
            s = read_state(path)
            states[s["totl_time"]] = s
    return states


def check(ok, text, failures):
    if not ok:
        failures.append(text)


def channels(tree):
    passes = 600
    received = []
    folder = fly(tree, passes, lambda records, send: received.append(records))
    states = states_by_time(folder, passes)
    state_times = sorted(states)
    failures = []
    paired = 0
    times = []
    for records in received:
        if not all(c in records for c in (1, 2, 16, 18)):
            failures.append("a datagram without every channel asked for: %s" % sorted(records))
            continue
        t = struct.unpack(">f", struct.pack(">f", records[1][0]))[0]
        times.append(t)
        st = states.get(t)
        if st is None:
            continue
        paired += 1
        speed_kt = st["V"] * MSC_TO_KTS
        check(abs(records[2][6] - speed_kt) <= 0.1, "speed %g kt, state %g" % (records[2][6], speed_kt), failures)
        for k, name in ((0, "the"), (1, "phi"), (2, "psi")):
            check(abs(records[16][k] - st[name]) <= 0.01,
                  "%s %g, state %g at %g s" % (name, records[16][k], st[name], t), failures)
        # the height over the surface the aircraft itself meets (the runway's
        # pad, not the terrain mesh under it), less its resting height. The
        # flight model looks the surface up before its last sub-step, so where
        # the ground steps (a pad's edge) the surface under the previous
        # pass's position is the one it found.
        k = bisect.bisect_left(state_times, t)
        before = states[state_times[k - 1]] if k > 0 else st
        agl_ft = [(st["y"] - c - st["h_eqlbm"]) * M_TO_FT for c in (st["contact"], before["contact"])]
        check(min(abs(records[18][3] - a) for a in agl_ft) <= 0.1,
              "height above the ground %g ft, state %g at %g s" % (records[18][3], agl_ft[0], t), failures)
    span = (max(times) - min(times)) if len(times) > 1 else 0.0
    rate = (len(times) - 1) / span if span > 0 else 0.0
    check(abs(rate - 20.0) <= 4.0, "%.2f datagrams a second" % rate, failures)
    # every datagram from the simulated time the state files cover has its state
    first, last = (min(states), max(states)) if states else (1.0, 0.0)
    covered = sum(1 for t in times if first <= t <= last)
    check(paired == covered and paired > 150,
          "%d of %d datagrams paired with a state file" % (paired, covered), failures)
    flying = [s for s in states.values() if s["y"] - s["contact"] - s["h_eqlbm"] > 3.0]
    check(len(flying) > 50, "the aircraft never left the ground", failures)
    print("%d datagrams, %.2f a second, %d paired with the state of the same time, %d passes in the air"
          % (len(received), rate, paired, len(flying)))
    shutil.rmtree(folder, ignore_errors=True)
    return failures


def roll(tree):
    passes = 1000
    seconds = 5.0  # simulated seconds of the roll input, once 15 ft up
    sent = {"start": None, "roll": 0, "release": 0}

    def on_data(records, send):
        if 1 not in records or 18 not in records:
            return
        t, agl_ft = records[1][0], records[18][3]
        if sent["start"] is None and agl_ft > 15.0:
            sent["start"] = t
        if sent["start"] is None:
            return
        if t < sent["start"] + seconds:
            send(b"DATA", struct.pack(">i8f", 7, NO_VALUE, 0.5, *([NO_VALUE] * 6)))
            sent["roll"] += 1
        elif sent["release"] < 3:
            send(b"DATA", struct.pack(">i8f", 7, *([NO_VALUE] * 8)))
            sent["release"] += 1

    folder = fly(tree, passes, on_data)
    states = sorted(states_by_time(folder, passes).items())
    if os.environ.get("DATA_SCRIPTED_TRACE"):
        for t, s in states[::25]:
            print("%.2f phi %.2f yoke %.2f rawjoy %g agl %.1f" % (t, s["phi"], s["yoke_roll"], s["rawjoy"], s["agl"]))
    failures = []
    first_roll = next((t for t, s in states if s["rawjoy"] == 1.0), None)
    start = sent["start"] if sent["start"] is not None else 1e9
    during = [s for t, s in states if start <= t <= start + seconds + 0.5]
    banked = [s for s in during if abs(s["phi"]) > 20.0]
    check(sent["roll"] >= 70, "%d roll records sent" % sent["roll"], failures)
    check(first_roll is not None, "the yoke never went to the network", failures)
    check(bool(banked), "the bank stayed under 20 degrees (at most %.1f)"
          % max((abs(s["phi"]) for s in during), default=0.0), failures)
    if banked and first_roll is not None:
        when = min(s["totl_time"] for s in banked) - first_roll
        check(when <= 5.0, "20 degrees of bank after %.1f s" % when, failures)
        print("banked past 20 degrees %.1f s after the roll input began" % when)
    end = states[-1][1] if states else {}
    check(end.get("rawjoy") == 0.0, "the yoke was not handed back", failures)
    shutil.rmtree(folder, ignore_errors=True)
    return failures


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("channels", "roll"):
        raise SystemExit(__doc__)
    if not os.environ.get("DISPLAY"):
        print("no X display")
        return 0
    failures = (channels if sys.argv[1] == "channels" else roll)(sys.argv[2])
    for f in failures[:20]:
        print("FAILED:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
