// Scripted input for the simulator's end-to-end tests. In the headless test
// mode, AVIORA_TEST_SCRIPT names a script file; its steps run at the start of
// every pass, and the keys go into the window system's event queue as a
// pilot's would. AVIORA_TEST_PERIOD (seconds) makes the pass clock advance
// by exactly that much a pass, and the random generator starts from its
// first seed, so the same script flies the same flight bit for bit.
// AVIORA_TEST_DRAW_EVERY=N has only every Nth pass of the flight rasterised
// (and always the pass before a "shot" step): the others run all their
// drawing with its draws refused before any vertex work (and the costliest
// drawing sending no vertices), so whatever the flight takes from the
// render is found as before and the flight stays the same bit for bit, at a
// fraction of the time a drawn pass costs the software renderer.
//
// One step a line; blank lines and lines beginning with '#' are skipped:
//   wait N           let N passes go by
//   key N [M]        the key of Windows virtual-key code N pressed and let go, M times
//   shiftkey N [M]   the same with Shift held
//   ctrlkey N [M]    the same with Ctrl held (the engine starters)
//   until_speed V [N]  wait until the user's aircraft moves at V m/s or more
//                    (at most N passes when N is given)
//   until_pitch D [N]  wait until its nose is at D degrees of pitch or lower
//                    (at most N passes when N is given)
//   until_pitch_up D [N]  wait until its nose is at D degrees of pitch or
//                    higher (at most N passes when N is given)
//   until_kias KT [N]  wait until the indicated airspeed is KT or more
//                    (at most N passes when N is given)
//   until_airborne [N]  wait until no wheel touches the ground (at most N
//                    passes when N is given)
//   keep_line        from now until the aircraft leaves the ground, a pilot
//                    keeps it on the line it stands on (its position and
//                    heading now), looking at a spot on that line 500 m
//                    ahead twice a second: while the nose, swinging as it
//                    swings now, will point more than half a degree off the
//                    spot a second later, a press of keypad 3 (right rudder)
//                    or keypad 1
//   state FILE       the user's aircraft's state written to FILE (see below)
//   shot FILE        the frame last shown, as a 24-bit BMP
//   fps FILE         passes per second of wall-clock time since the last fps step
//   place LAT LON AGL  the user's aircraft moved there, AGL metres above the
//                    terrain, at rest, its attitude kept
//   quit             the window's close message
//   plane PATH       the design at PATH below the program folder (':' between
//                    folders, blanks allowed) opened as from the File menu
//   start ID END KIND  a flight from airport ID: runway end END (2 x runway,
//                    + 1 for the reciprocal end), KIND 601 take-off, 602 the
//                    3-nm final, 603 the 10-nm final (600 ramp start END)
//   menu N           menu command N
//   click X Y        a press of the left button at (X, Y) in the open window's
//                    units, let go in the next pass (which runs no other step)
//   mapclick LAT LON a click (as above) on the open map where it shows LAT, LON
//   mapat LAT LON FILE  appends to FILE where the open map shows LAT, LON:
//                    "point X Y BX BY" (window units; the screenshot's pixels
//                    from its lower left) and "rect BX1 BY1 BX2 BY2", the map
//   calm             no wind, shear, turbulence or thermals
//   cloud TYPE BASE  the lower cloud layer of type TYPE (0 clear .. 5
//                    overcast) with its base BASE metres above sea level; the
//                    upper layer clear
//   vectors          roads, rivers, power lines, cars and taxi lines drawn
//   lights FILE      where the last frame put the local airport's lights, its
//                    beacon's lamp and its windsocks: "KIND CODE X Y" a line,
//                    window pixels (y up), KIND "light", "beacon" or "sock"
//   outline FILE     where the last frame put the user's aircraft: "centre X Y",
//                    "hub X Y R RATE" (the first propeller's hub, its disc's
//                    radius in pixels and its rate in rad/s), "left X Y" and
//                    "right X Y" (the tips of the wings reaching furthest
//                    out), window pixels (y up)
//   hook N A         drawing hook N answers A (0 or 1) from the next frame
//   dial KT FT       the autopilot's speed knob to KT, its altitude knob to FT
//   planes FILE      per aircraft 0-9: index, update type, latitude, longitude,
//                    elevation and the design's file name
//   peer SLOT ADDRESS PORT  peer slot SLOT at ADDRESS:PORT and in use; the
//                    network starts
//   until_peer [N]   wait until aircraft 1 is flown by a peer: its design
//                    named and its place from the network (at most N passes)
//   until_net [N]    wait for a pass that applied a received datagram (at
//                    most N passes)
//   traffic N        N traffic aircraft loaded and placed as the aircraft
//                    window does it
//   joy_axis A V     the test joystick's axis A (0 .. 2) to V (-32768 .. 32767);
//                    with AVIORA_TEST_JOYSTICK set, Aviora attaches that
//                    software joystick (3 axes, a hat, 21 buttons) at start-up
//   joy_button B S   its button B (1 .. 21) down (S 1) or up (S 0)
// The state file has one "name value" line a value, each value in
// hexadecimal floating point (exact), then the same in decimal: position,
// velocity, attitude and rates, ground and height above it, throttle and
// yoke, passes and period, then NAV 1's signal kind, flag, needles (dots)
// and DME (nm), the three marker lights, the magnetic variation, the
// universal time, the five autopilot modes, the indicated altitude (ft),
// vertical speed (ft/min) and airspeed (kt), the first gear leg's extension
// and its cycle time (s), the flap ratio, the vacuum supply, the count of
// crashes so far, the design's resting height of its centre of gravity, the
// roll yoke, whether a peer supplies the yoke, the surface under the
// aircraft (on an object, its texture, the runway under it and the object's
// top), then engine 0's speed and its propeller's (rpm), its gas-generator
// speed N1 (%) and its propeller mode, then system 44's failure state, the
// field of view and the replay mode, the two lowest cloud layers' types and
// bases and whether a weather file was read, the lower layer's tops, the
// visibility (m), the rain setting and the lowest wind layer's speed (kt)
// and direction (degrees magnetic); whether a tow and a winch
// launch are in progress and the open window (0: none), the distance from the tow hook to aircraft 1's tug
// hook (m), the most height above the ground since the flight started (m)
// and the least distance a traffic aircraft has flown since the traffic
// step, summed over its placements afresh (m, -1 before that step); the
// distance right of the keep_line line now and the most on the ground
// (m, 0 before that step) and whether a wheel touches the ground; last,
// while the spoken-text line is on show, "message: " and its text.
#pragma once

#include <string>

// Installs the driver when the environment asks for it.
void SIM_flight_test_input_install();
// Replaces the script (tests inside a test program); the next pass starts it.
void SIM_flight_test_input_set(const std::string& script);
// One pass of the driver.
void SIM_flight_test_input_pass();
