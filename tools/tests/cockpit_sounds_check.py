"""Reads the cockpit sounds the build wrote, with Python's wave module:
every file 22,050 Hz 16-bit mono and not silent, and each tone's spectral
peak within 5 Hz of its pitch; the thunder a low rumble, its peak after the
crack below 200 Hz. Usage: cockpit_sounds_check.py <sounds folder>."""
import math
import os
import struct
import sys
import wave

TONES = {
    "systems/dash_OUTER.WAV": 400.0,
    "systems/dot_MIDDLE.WAV": 1300.0,
    "systems/dash_MIDDLE.WAV": 1300.0,
    "systems/dot_INNER.WAV": 3000.0,
    "systems/mdot.wav": 1020.0,
    "systems/mdas.wav": 1020.0,
}
OTHERS = ["systems/stall.wav", "alert/sink.wav", "alert/pull.wav", "alert/gwrn.wav", "alert/glid.wav",
          "alert/caut.wav"] + ["alert/%dft.wav" % h for h in (1000, 500, 400, 300, 200, 100, 50, 40, 30, 20, 10)] + \
         ["contact/BOOM%d.WAV" % k for k in range(1, 5)] + ["weather/thunder.wav"]


def samples(path):
    with wave.open(path, "rb") as w:
        assert w.getframerate() == 22050, (path, w.getframerate())
        assert w.getnchannels() == 1, (path, w.getnchannels())
        assert w.getsampwidth() == 2, (path, w.getsampwidth())
        raw = w.readframes(w.getnframes())
    return struct.unpack("<%dh" % (len(raw) // 2), raw)


def power(x, hz, rate=22050):
    """|X(f)|^2 of the Hann-windowed samples, at any frequency."""
    n = len(x)
    re = im = 0.0
    w = 2.0 * math.pi * hz / rate
    for i, v in enumerate(x):
        a = v * (0.5 - 0.5 * math.cos(2.0 * math.pi * i / (n - 1)))
        re += a * math.cos(w * i)
        im -= a * math.sin(w * i)
    return re * re + im * im


def peak(x):
    coarse = max(range(50, 5000, 10), key=lambda f: power(x, f))
    fine = [coarse + 0.5 * k for k in range(-20, 21)]
    return max(fine, key=lambda f: power(x, f))


def main():
    root = sys.argv[1]
    bad = []
    for name in OTHERS + list(TONES):
        x = samples(os.path.join(root, name))
        if not x or max(abs(v) for v in x) < 1000:
            bad.append("%s is silent" % name)
    for name, hz in TONES.items():
        x = samples(os.path.join(root, name))[:2205]  # the first 0.1 s
        got = peak(x)
        if abs(got - hz) > 5.0:
            bad.append("%s peaks at %.1f Hz, not %.0f" % (name, got, hz))
    rumble = samples(os.path.join(root, "weather/thunder.wav"))[13230:13230 + 4410]  # 0.6 to 0.8 s
    low = max(range(20, 1000, 10), key=lambda f: power(rumble, f))
    if low >= 200:
        bad.append("weather/thunder.wav peaks at %d Hz, not a rumble" % low)
    for b in bad:
        print(b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
