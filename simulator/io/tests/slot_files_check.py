"""Every file of the sound slot table in the built data tree, read with
Python's wave module: PCM at 22,050 samples a second, and not empty; the
one-shots the sound tool writes at most 2 s long, its loops at least 1 s
and joined without a click (the step from the last sample to the first no
larger than the steps inside).
Usage: slot_files_check.py <sounds folder>."""
import os
import struct
import sys
import wave

ENGINE = ["ENGINE_RECIPROCATING.wav", "ENGINE_TURBOPROP.wav", "ENGINE_ELECTRIC.wav", "ENGINE_LO_BYPASS_JET.wav",
          "ENGINE_HI_BYPASS_JET.wav", "ENGINE_ROCKET.wav", "PROPELLER_OF_GYRO.wav", "PROPELLER_OF_LIFTFAN.wav",
          "PROPELLER_OF_HELO.wav", "PROPELLER_OF_AIRPLANE.wav", "AFTERBURNER.WAV", "REVERSE_THRUST.WAV"]
STARTERS = ["STARTER_RECIP.WAV", "STARTER_TURBOPROP.WAV", "STARTER_JET.WAV"]
SLOTS = ["engine/" + f for f in ENGINE + STARTERS] + \
    ["weather/" + f for f in ("wind.wav", "rain.wav", "hail.wav", "thunder.wav", "hail_impact.wav")] + \
    ["contact/" + f for f in ("ROLL_RUNWAY.WAV", "ROLL_GROUND.WAV", "skid_dry.wav", "skid_wet.wav", "LAND_WATER.WAV",
                              "BOOM1.WAV", "BOOM2.WAV", "BOOM3.WAV", "BOOM4.WAV")] + \
    ["systems/" + f for f in ("stall.wav", "flap.wav", "descend.wav", "climb.wav", "gear.wav", "mdot.wav", "mdas.wav",
                              "dash_OUTER.WAV", "dot_MIDDLE.WAV", "dash_MIDDLE.WAV", "dot_INNER.WAV", "click.wav")] + \
    ["alert/" + f + ".wav" for f in ("sink", "pull", "gwrn", "glid", "mini", "wshr", "caut", "1000ft", "500ft",
                                     "400ft", "300ft", "200ft", "100ft", "50ft", "40ft", "30ft", "20ft", "10ft",
                                     "tcas")]
LOOPS = ["engine/" + f for f in ENGINE] + ["weather/wind.wav", "weather/rain.wav", "weather/hail.wav",
                                           "contact/ROLL_RUNWAY.WAV", "contact/ROLL_GROUND.WAV",
                                           "contact/skid_dry.wav", "contact/skid_wet.wav", "systems/flap.wav",
                                           "systems/descend.wav", "systems/climb.wav"]
SHORT = ["engine/" + f for f in STARTERS] + ["systems/gear.wav", "systems/click.wav", "contact/LAND_WATER.WAV"]


def main(root):
    bad = []
    for rel in SLOTS:
        path = os.path.join(root, rel)
        try:
            with wave.open(path, "rb") as w:
                if w.getcomptype() != "NONE" or w.getframerate() != 22050 or w.getnframes() == 0:
                    bad.append("%s: %s at %d Hz, %d frames" % (rel, w.getcomptype(), w.getframerate(), w.getnframes()))
                    continue
                seconds = w.getnframes() / 22050.0
                if rel in LOOPS and seconds < 1.0:
                    bad.append("%s: a loop of only %.2f s" % (rel, seconds))
                if rel in LOOPS and w.getsampwidth() == 2 and w.getnchannels() == 1:
                    raw = w.readframes(w.getnframes())
                    x = struct.unpack("<%dh" % (len(raw) // 2), raw)
                    inside = max(abs(x[i] - x[i - 1]) for i in range(1, len(x)))
                    if abs(x[0] - x[-1]) > inside:
                        bad.append("%s: the loop jumps %d at its end (at most %d inside)" %
                                   (rel, abs(x[0] - x[-1]), inside))
                if rel in SHORT and seconds > 2.0:
                    bad.append("%s: a one-shot of %.2f s" % (rel, seconds))
        except (OSError, wave.Error, EOFError) as e:
            bad.append("%s: %s" % (rel, e))
    for b in bad:
        print(b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
