// The instrument art the build draws: for each instrument type its look
// (the family of the panel it belongs to), what kind of picture it is, the
// size of its base image and the frame count of each image layer its
// drawer reads (0: the type has no such layer). The base image is the
// instrument's static art, blended into the panel; the layers are the
// strips the drawers cut frames from (layer k is the base image's name
// with "-k.png" in place of ".png").
#pragma once

namespace instrument_art {

enum family { GA, BC, HM };

enum kind {
  dial_engine,      // round engine gauge: needle (2), scale glyphs (4)
  dial_engine_dig,  // the same with a drum read-out: drum strip (1), window cover (3)
  dial_ecam,        // engine-page round gauge, self-lit, with a drum read-out
  engine_tape,      // linear engine gauge: bar (1), pointer (2), number font (3), scale glyphs (4)
  dial_dual,        // two needles on one dial (oil, cylinder and exhaust)
  dial_rotor,       // helicopter and gyroplane tachometers
  asi_adaptive,     // airspeed and Mach dials whose scale the program draws
  asi_preset,       // airspeed dials with the scale in the art
  vsi_adaptive,     // vertical-speed dials whose scale the program draws
  tape_vertical,    // a scale tape behind a window (1: tape, 3: window)
  horizon,          // attitude: card (1), symbols (2), bank scale (3), bezel (4)
  altimeter,        // pointers (2), pressure tapes or drums (1, 3)
  turn_coordinator, // aircraft symbol and ball (2), cover (3)
  heading_dg,       // card (1), bug (2), cover (3)
  vsi_round,        // needle, centre piece and bug (2)
  vor,              // course card (1), needles and flags (2), cover (3)
  rmi,              // card (1), pointers (2), cover (3), source buttons (4)
  hsi_glass,        // pages (1, 3), moving elements (2), digits (4)
  hsi_mech,         // card (1), moving elements (2), bezel (3), window digits (4)
  radalt_round,     // decision lamp (1), needle and bug (2)
  drum_box,         // a drum read-out in a box (1: drums, 3: window)
  compass,          // heading tape (1) behind a window (3)
  fuel_twin,        // two needles (2), cover (3)
  square_gauge,     // needle (2), cover (3)
  suction,          // needle (2)
  clock,            // hands (2), digits (4); the chronograph's buttons (1)
  toggle,           // two-position switch (1)
  key,              // ignition key (1)
  selector,         // fuel tank selector (1)
  lever,            // throttle, mixture, heat, speed brake (1: handle and shaft)
  flap_lever,       // flap handle (1)
  flap_linear,      // flap pointer (1)
  flap_round,       // flap needle (1)
  trim_wheel,       // trim wheel (1)
  trim_pointer,     // trim pointer (1)
  gear_handle,      // gear handle (1)
  gear_lamp,        // gear lamp (1)
  lamp,             // annunciator (1)
  push_button,      // test and mode buttons (1)
  ap_button,        // autopilot engage button (1)
  ap_knob,          // autopilot knob; the heading knob's bank ring (1)
  ap_counter,       // autopilot drum counter (1: drums, 3: window)
  radio_head,       // all-in-one radio: buttons (1), lamp (2), digits (4)
  radio_single,     // NAV, COM, NAV-COM or ADF head: BC knobs and buttons (1), digits (4)
  dme_head,         // DME head: switches (1), unit labels (2), digits (4)
  navcom_head,      // NAV/COM head: digits (4)
  transponder,      // mode knob, selector and buttons (1), reply lamp (2), digits (4)
  audio_panel,      // lamps and switches (1)
  digital_box,      // a read-out window: digits (4); the thermometer's legends and button (1)
  round_dial,       // a round needle dial: needles (2), cover (3)
  clock_timer,      // digital clock-timer: buttons (1), mode legends (3), digits (4)
  small_parts,      // stall lamp, approach cue, water bars, lightning detector, cabin-altitude drums
  linear_gauge,     // a short tape behind a window (1, 3); the radar altimeter's lamp and bug (2), drums (4)
  ball,             // all-attitude ball: skin (1), symbols (2), bank scale (3), bezel (4)
  globe,            // rotating globe: skin (1), bank scale (3), bezel (4)
  vsi_element,      // glass vertical speed: scale (1), needle and bug (2), frame (3)
  rotary,           // few-position selector knob, one frame a position (1)
  markers,          // marker lamps (2)
  gps,              // type lamp (1), text (4)
  fms,              // text (4)
  ap_readout,       // autopilot target read-out: digits (4); a glass one's lit face (1)
  flap_light,       // flap light (1)
  synchroscope,     // turning disc (2)
  orbiter_display,  // entry display screen: symbols (1), text font (3 on 188, else 4), digits (4 on 188)
  efis,             // glass display element: dark screen, lit symbology and read-outs
  tail_plate,       // the tail-number plate: engraved plate, text (4)
  ecam,             // systems display: screen, markers (1), page buttons (2 on 194; 1 on 206-210), text (4)
  hud,              // head-up display element: light green symbology on a clear ground
  inset,            // synthetic view inset: a frame round the picture (and the guide's steering pad)
  moving_map,       // map display: masks (1), roses (2), pointers, symbols and fonts (3), heading boxes (4);
                    // the plan map, the radar display and the map's layer buttons
};

struct entry {
  int type;
  int fam;
  int what;       // a kind
  int w, h;       // base image
  int frames[4];  // frame count of layers 1..4
  const char* legend;
};

// The digit grid: 16 cells of 8 texels a row, rows of 12 texels, one row
// per digit place; the text grid: 53 cells of 6 texels, one row.
inline constexpr int kDigitCell = 8, kDigitRow = 12, kTextCell = 6;
// Glyph rows of a digit grid: the read-outs place up to six digits, the
// glass HSIs 120 and 121 eight (their distance from row 5, three places),
// 119 fifteen and the alternate glass unit 583 eighteen.
inline int digit_rows(int type) {
  switch (type) {
    case 120: case 121: return 8;
    case 119: return 15;
    case 583: return 18;
    case 175: case 587: return 9;  // the glass speed windows from row 5
    case 554: return 2;             // the head-up heading labels
    case 555: return 4;
    case 562: case 563: case 564: case 565: case 566: case 567: case 568: return 5;
    default: return 6;
  }
}

// The digit cell of a font: the radio heads whose digit cursor, unit labels
// and flip-flops stand close to their read-outs have cells of 6 texels.
inline int digit_cell(int type) {
  switch (type) {
    case 216: case 218: case 220: case 222: case 224: case 226:
    case 227: case 228: case 229: case 230: case 231: case 474:
    case 235: case 236: case 237: case 238: case 454: return 6;
    default: return kDigitCell;
  }
}

// Equal frames of 1 are written as a single image.
inline constexpr entry kArt[] = {
    // ---- the trainer's panel (GA) ----
    {80, GA, asi_adaptive, 128, 128, {0, 3, 0, 1}, "KNOTS"},
    {90, GA, horizon, 128, 128, {1, 6, 1, 1}, ""},
    {94, GA, altimeter, 128, 128, {1, 4, 2, 0}, "ALT"},
    {101, GA, turn_coordinator, 128, 128, {0, 2, 1, 0}, "TURN COORDINATOR"},
    {109, GA, heading_dg, 128, 128, {1, 1, 1, 0}, ""},
    {122, GA, vsi_round, 128, 128, {0, 3, 0, 0}, "VERT SPEED"},
    {294, GA, dial_engine, 96, 96, {0, 1, 0, 1}, "RPM"},
    {223, GA, navcom_head, 176, 48, {0, 0, 0, 1}, ""},
    {131, GA, vor, 128, 128, {1, 6, 1, 0}, ""},
    {239, GA, transponder, 152, 44, {4, 1, 0, 1}, "XPDR"},
    {349, GA, fuel_twin, 96, 96, {0, 2, 1, 0}, "FUEL"},
    {607, GA, dial_dual, 96, 96, {0, 1, 0, 1}, "OIL"},
    {328, GA, square_gauge, 64, 64, {0, 1, 1, 0}, "AMP"},
    {338, GA, suction, 80, 80, {0, 1, 0, 0}, "SUCTION"},
    {340, GA, clock, 80, 80, {0, 3, 0, 1}, ""},
    {106, GA, compass, 96, 56, {1, 0, 1, 0}, ""},
    {29, GA, toggle, 36, 52, {2, 0, 0, 0}, "BAT"},
    {30, GA, toggle, 36, 52, {2, 0, 0, 0}, "AVN"},
    {31, GA, toggle, 36, 52, {2, 0, 0, 0}, "GEN"},
    {33, GA, toggle, 36, 52, {2, 0, 0, 0}, "PUMP"},
    {387, GA, toggle, 36, 52, {2, 0, 0, 0}, "NAV"},
    {388, GA, toggle, 36, 52, {2, 0, 0, 0}, "BCN"},
    {1, GA, toggle, 36, 52, {2, 0, 0, 0}, "LAND"},
    {456, GA, toggle, 36, 52, {2, 0, 0, 0}, "TAXI"},
    {3, GA, toggle, 36, 52, {2, 0, 0, 0}, "PITOT"},
    {34, GA, key, 72, 72, {5, 0, 0, 0}, ""},
    {394, GA, selector, 80, 80, {4, 0, 0, 0}, "FUEL"},
    {48, GA, lever, 32, 132, {6, 0, 0, 0}, "THR"},
    {52, GA, lever, 32, 132, {2, 0, 0, 0}, "MIX"},
    {54, GA, lever, 32, 132, {2, 0, 0, 0}, "HEAT"},
    {62, GA, flap_lever, 56, 112, {2, 0, 0, 0}, "FLAPS"},
    {65, GA, flap_linear, 32, 88, {1, 0, 0, 0}, ""},
    {66, GA, trim_wheel, 32, 96, {10, 0, 0, 0}, ""},
    {67, GA, trim_pointer, 32, 72, {1, 0, 0, 0}, "TRIM"},
    {19, GA, push_button, 56, 24, {2, 0, 0, 0}, "PARK BRK"},
    {357, GA, lamp, 48, 20, {2, 0, 0, 0}, "VAC"},
    {358, GA, lamp, 48, 20, {2, 0, 0, 0}, "VOLTS"},
    {361, GA, lamp, 48, 20, {2, 0, 0, 0}, "OIL"},
    {359, GA, lamp, 48, 20, {2, 0, 0, 0}, "FUEL"},
    {368, GA, push_button, 28, 28, {2, 0, 0, 0}, "TST"},
    // ---- the airliner's panel (HM) ----
    {85, HM, asi_adaptive, 112, 112, {1, 3, 1, 1}, "KNOTS"},
    {134, HM, drum_box, 56, 28, {1, 0, 1, 0}, "M"},
    {93, HM, horizon, 112, 112, {1, 6, 1, 1}, ""},
    {99, HM, altimeter, 112, 112, {1, 4, 3, 0}, "ALT"},
    {129, HM, vsi_round, 112, 112, {0, 3, 0, 0}, "VERT SPEED"},
    {121, HM, hsi_glass, 160, 160, {2, 27, 2, 1}, ""},
    {153, HM, rmi, 116, 116, {1, 2, 1, 4}, ""},
    {334, HM, radalt_round, 96, 96, {1, 2, 0, 0}, "RAD ALT"},
    {295, HM, dial_engine, 72, 72, {0, 1, 0, 1}, "N1"},
    {538, HM, dial_engine, 72, 72, {0, 1, 0, 1}, "EGT"},
    {539, HM, dial_engine, 72, 72, {0, 1, 0, 1}, "N2"},
    {299, HM, dial_engine, 72, 72, {0, 1, 0, 1}, "FF"},
    {56, HM, lever, 32, 132, {2, 0, 0, 0}, "SPD BRK"},
    {64, HM, flap_lever, 56, 112, {2, 0, 0, 0}, "FLAPS"},
    {453, HM, flap_round, 64, 64, {1, 0, 0, 0}, "FLAPS"},
    {21, HM, gear_handle, 48, 104, {3, 0, 0, 0}, "GEAR"},
    {23, HM, gear_lamp, 24, 24, {3, 0, 0, 0}, ""},
    {244, HM, ap_button, 36, 24, {3, 0, 0, 0}, "A/T"},
    {247, HM, ap_button, 36, 24, {3, 0, 0, 0}, "HDG"},
    {253, HM, ap_button, 36, 24, {3, 0, 0, 0}, "NAV"},
    {256, HM, ap_button, 36, 24, {3, 0, 0, 0}, "ALT"},
    {259, HM, ap_button, 36, 24, {3, 0, 0, 0}, "V/S"},
    {262, HM, ap_button, 36, 24, {3, 0, 0, 0}, "VNAV"},
    {265, HM, ap_button, 36, 24, {3, 0, 0, 0}, "B/C"},
    {443, HM, ap_button, 36, 24, {3, 0, 0, 0}, "SPD"},
    {494, HM, ap_knob, 32, 32, {0, 0, 0, 0}, ""},
    {495, HM, ap_knob, 32, 32, {7, 0, 0, 0}, ""},
    {496, HM, ap_knob, 32, 32, {0, 0, 0, 0}, ""},
    {497, HM, ap_knob, 32, 32, {0, 0, 0, 0}, ""},
    {286, HM, ap_counter, 64, 28, {1, 0, 1, 0}, "SPD"},
    {287, HM, ap_counter, 64, 28, {1, 0, 1, 0}, "HDG"},
    {288, HM, ap_counter, 64, 28, {1, 0, 1, 0}, "ALT"},
    {289, HM, ap_counter, 64, 28, {1, 0, 1, 0}, "V/S"},
    {493, HM, push_button, 28, 24, {2, 0, 0, 0}, "TST"},
    {476, HM, push_button, 28, 24, {2, 0, 0, 0}, "K/M"},
    {231, HM, radio_head, 200, 72, {14, 1, 0, 1}, ""},
    {241, HM, transponder, 152, 54, {5, 1, 0, 1}, "XPDR"},
    {548, HM, drum_box, 72, 28, {1, 0, 1, 0}, "DME"},
    {212, HM, audio_panel, 176, 32, {16, 0, 0, 0}, ""},
    {214, HM, markers, 72, 24, {0, 3, 0, 0}, ""},
    {234, HM, gps, 176, 88, {4, 0, 0, 1}, "GPS"},
    {374, HM, fms, 176, 216, {0, 0, 0, 1}, ""},
    // The GPS heads of the other two looks (type lamps of two frames) and the small flight-plan unit.
    {232, GA, gps, 176, 100, {2, 0, 0, 1}, "GPS"},
    {233, BC, gps, 176, 112, {2, 0, 0, 1}, "GPS"},
    {390, HM, fms, 176, 160, {0, 0, 0, 1}, ""},
    {342, HM, clock, 80, 80, {8, 3, 0, 1}, ""},
    {355, HM, lamp, 48, 20, {2, 0, 0, 0}, "CAUTION"},
    {138, HM, lamp, 48, 20, {2, 0, 0, 0}, "WARNING"},
    {356, HM, lamp, 48, 20, {2, 0, 0, 0}, "AP DISC"},
    {609, HM, lamp, 48, 20, {2, 0, 0, 0}, "SPD BRK"},
    {610, HM, lamp, 48, 20, {2, 0, 0, 0}, "GPWS"},
    {360, HM, lamp, 48, 20, {2, 0, 0, 0}, "FUEL P"},
    // ---- the rest of the needle gauges ----
    {74, GA, asi_preset, 128, 128, {0, 3, 0, 0}, "KNOTS"},
    {75, GA, asi_preset, 128, 128, {0, 3, 0, 0}, "KNOTS"},
    {76, BC, asi_preset, 128, 128, {0, 3, 0, 0}, "KNOTS"},
    {77, BC, asi_preset, 128, 128, {1, 3, 1, 0}, "KNOTS"},
    {78, HM, asi_preset, 128, 128, {0, 3, 0, 0}, "KNOTS"},
    {79, HM, asi_preset, 128, 128, {1, 3, 1, 0}, "KNOTS"},
    {527, HM, asi_preset, 96, 96, {0, 3, 0, 0}, "KNOTS"},
    {81, GA, asi_adaptive, 128, 128, {1, 3, 1, 1}, "KNOTS"},
    {82, BC, asi_adaptive, 128, 128, {0, 3, 0, 1}, "KNOTS"},
    {83, BC, asi_adaptive, 128, 128, {1, 3, 1, 1}, "KNOTS"},
    {84, HM, asi_adaptive, 128, 128, {0, 3, 0, 1}, "KNOTS"},
    {86, HM, asi_adaptive, 128, 128, {0, 3, 0, 1}, "MACH"},
    {87, GA, tape_vertical, 64, 176, {1, 0, 1, 0}, "KT"},
    {88, GA, tape_vertical, 64, 176, {1, 0, 1, 0}, "M"},
    {440, GA, vsi_adaptive, 128, 128, {0, 3, 0, 1}, "VERT SPEED"},
    {584, HM, vsi_adaptive, 128, 128, {0, 3, 1, 1}, "V/S"},
    {322, GA, dial_rotor, 96, 96, {0, 3, 0, 1}, "RPM"},
    {323, GA, dial_rotor, 96, 96, {0, 3, 0, 1}, "RPM"},
    {296, GA, dial_engine, 72, 72, {0, 1, 0, 1}, "MAP"},
    {297, HM, dial_engine, 72, 72, {0, 1, 0, 1}, "EPR"},
    {298, GA, dial_engine, 72, 72, {0, 1, 0, 1}, "TRQ"},
    {300, GA, dial_engine, 72, 72, {0, 1, 0, 1}, "ITT"},
    {310, GA, dial_engine, 72, 72, {0, 1, 0, 1}, "CHT"},
    {461, GA, dial_engine, 72, 72, {0, 1, 0, 1}, "RPM"},
    {598, GA, dial_engine, 72, 72, {0, 1, 0, 1}, "OIL P"},
    {599, GA, dial_engine, 72, 72, {0, 1, 0, 1}, "OIL T"},
    {608, GA, dial_dual, 96, 96, {0, 1, 0, 1}, "CHT EGT"},
    {301, GA, dial_engine_dig, 80, 80, {1, 1, 1, 1}, "RPM"},
    {302, HM, dial_engine_dig, 80, 80, {1, 1, 1, 1}, "N1"},
    {303, GA, dial_engine_dig, 80, 80, {1, 1, 1, 1}, "MAP"},
    {304, HM, dial_engine_dig, 80, 80, {1, 1, 1, 1}, "EPR"},
    {305, GA, dial_engine_dig, 80, 80, {1, 1, 1, 1}, "TRQ"},
    {306, HM, dial_engine_dig, 80, 80, {1, 1, 1, 1}, "FF"},
    {307, GA, dial_engine_dig, 80, 80, {1, 1, 1, 1}, "ITT"},
    {462, GA, dial_engine_dig, 80, 80, {1, 1, 1, 1}, "RPM"},
    {540, HM, dial_engine_dig, 80, 80, {1, 1, 1, 1}, "EGT"},
    {541, HM, dial_engine_dig, 80, 80, {1, 1, 1, 1}, "N2"},
    {542, GA, dial_engine_dig, 80, 80, {1, 1, 1, 1}, "CHT"},
    {308, GA, engine_tape, 40, 120, {1, 1, 1, 1}, "RPM"},
    {309, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "N1"},
    {311, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "EPR"},
    {312, GA, engine_tape, 40, 120, {1, 1, 1, 1}, "TRQ"},
    {313, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "FF"},
    // ---- the small gauges ----
    // Digital engine read-outs: engine panel and glass engine page.
    {315, GA, digital_box, 64, 34, {0, 0, 0, 1}, "PROP RPM"},
    {404, HM, digital_box, 64, 34, {0, 0, 0, 1}, "PROP RPM"},
    {464, GA, digital_box, 64, 34, {0, 0, 0, 1}, "RPM"},
    {465, HM, digital_box, 64, 34, {0, 0, 0, 1}, "RPM"},
    {316, HM, digital_box, 64, 34, {0, 0, 0, 1}, "N1"},
    {405, HM, digital_box, 64, 34, {0, 0, 0, 1}, "N1"},
    {537, HM, digital_box, 64, 34, {0, 0, 0, 1}, "N2"},
    {535, HM, digital_box, 64, 34, {0, 0, 0, 1}, "N2"},
    {317, GA, digital_box, 64, 34, {0, 0, 0, 1}, "MAP"},
    {406, HM, digital_box, 64, 34, {0, 0, 0, 1}, "MAP"},
    {318, HM, digital_box, 64, 34, {0, 0, 0, 1}, "EPR"},
    {407, HM, digital_box, 64, 34, {0, 0, 0, 1}, "EPR"},
    {319, GA, digital_box, 64, 34, {0, 0, 0, 1}, "TRQ"},
    {408, HM, digital_box, 64, 34, {0, 0, 0, 1}, "TRQ"},
    {320, GA, digital_box, 64, 34, {0, 0, 0, 1}, "FF"},
    {409, HM, digital_box, 64, 34, {0, 0, 0, 1}, "FF"},
    {321, GA, digital_box, 64, 34, {0, 0, 0, 1}, "ITT"},
    {410, HM, digital_box, 64, 34, {0, 0, 0, 1}, "ITT"},
    {536, GA, digital_box, 64, 34, {0, 0, 0, 1}, "EGT"},
    {534, HM, digital_box, 64, 34, {0, 0, 0, 1}, "EGT"},
    {597, GA, digital_box, 64, 34, {0, 0, 0, 1}, "CHT"},
    {600, HM, digital_box, 64, 34, {0, 0, 0, 1}, "CHT"},
    // Other digital read-outs.
    {336, HM, digital_box, 128, 34, {0, 0, 0, 1}, "RA   DH"},
    {141, GA, digital_box, 72, 34, {0, 0, 0, 1}, "BARO"},
    {350, GA, digital_box, 88, 34, {0, 0, 0, 1}, "FUEL LB"},
    {546, HM, digital_box, 76, 34, {0, 0, 0, 1}, "DME 1"},
    {547, HM, digital_box, 76, 34, {0, 0, 0, 1}, "DME 2"},
    {351, GA, digital_box, 96, 34, {4, 0, 0, 1}, "OAT"},
    // Square needle gauges and linear thermometers.
    {324, GA, square_gauge, 64, 64, {0, 1, 1, 0}, "EGT"},
    {606, GA, square_gauge, 64, 64, {0, 1, 1, 0}, "CHT"},
    {325, GA, square_gauge, 64, 64, {0, 1, 1, 0}, "OIL QTY"},
    {326, GA, square_gauge, 64, 64, {0, 1, 1, 0}, "OIL P"},
    {327, GA, square_gauge, 64, 64, {0, 1, 1, 0}, "OIL T"},
    {585, GA, square_gauge, 64, 64, {0, 1, 1, 0}, "GEN AMP"},
    {412, GA, square_gauge, 64, 64, {0, 1, 1, 0}, "VOLT"},
    {352, GA, square_gauge, 64, 64, {0, 1, 1, 0}, "OAT C"},
    {353, GA, square_gauge, 64, 64, {0, 1, 1, 0}, "OAT F"},
    {347, GA, square_gauge, 64, 76, {0, 1, 1, 0}, "FUEL"},
    // Round needle dials.
    {348, GA, round_dial, 80, 80, {0, 1, 0, 0}, "FUEL"},
    {329, GA, round_dial, 80, 80, {0, 1, 0, 0}, "G"},
    {378, GA, round_dial, 80, 80, {0, 1, 0, 0}, "AOA"},
    {337, GA, round_dial, 80, 80, {0, 1, 1, 0}, "TE"},
    {397, GA, round_dial, 80, 80, {0, 1, 1, 0}, "TE"},
    {419, HM, round_dial, 72, 72, {0, 1, 0, 0}, "RATE"},
    {420, HM, round_dial, 72, 72, {0, 2, 1, 0}, "CABIN ALT"},
    {421, HM, round_dial, 72, 72, {0, 1, 1, 0}, "CABIN VS"},
    {499, HM, round_dial, 80, 80, {0, 2, 0, 0}, "CABIN"},
    // Clocks and clock-timers.
    {341, BC, clock, 80, 80, {0, 3, 0, 1}, ""},
    {343, GA, clock_timer, 72, 60, {4, 0, 0, 1}, ""},
    {344, BC, clock_timer, 72, 60, {4, 0, 0, 1}, ""},
    {345, GA, clock_timer, 72, 60, {4, 0, 3, 1}, ""},
    {346, BC, clock_timer, 72, 60, {4, 0, 4, 1}, ""},
    // Compasses, drums and the rest.
    {107, BC, compass, 96, 56, {1, 0, 1, 0}, ""},
    {108, HM, compass, 96, 56, {1, 0, 1, 0}, ""},
    {549, HM, drum_box, 72, 28, {1, 0, 1, 0}, "DME2"},
    {339, GA, small_parts, 48, 20, {1, 0, 0, 0}, "STALL"},
    {437, HM, small_parts, 32, 56, {0, 3, 0, 0}, ""},
    {449, GA, small_parts, 40, 80, {2, 0, 1, 0}, "H2O"},
    {332, HM, small_parts, 112, 112, {1, 0, 1, 0}, ""},
    {418, HM, small_parts, 64, 80, {1, 0, 2, 0}, "CABIN"},
    {89, GA, linear_gauge, 64, 176, {1, 0, 1, 0}, "AOA"},
    {330, GA, linear_gauge, 64, 176, {1, 0, 1, 0}, "G"},
    {335, HM, linear_gauge, 64, 128, {1, 2, 2, 1}, "RA"},
    {314, GA, engine_tape, 40, 120, {1, 1, 1, 1}, "ITT"},
    {463, GA, engine_tape, 40, 120, {1, 1, 1, 1}, "RPM"},
    {543, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "N2"},
    // ---- the rest of the flight instruments ----
    {91, GA, horizon, 128, 128, {1, 6, 1, 1}, ""},
    {92, BC, horizon, 128, 128, {1, 6, 1, 1}, ""},
    {166, HM, horizon, 128, 128, {1, 7, 1, 1}, ""},
    {448, GA, horizon, 128, 128, {1, 6, 1, 1}, ""},
    {460, GA, horizon, 128, 128, {1, 6, 1, 1}, ""},
    {484, HM, horizon, 128, 128, {1, 7, 1, 1}, ""},
    {520, GA, horizon, 128, 128, {1, 6, 1, 1}, ""},
    {521, GA, horizon, 128, 128, {1, 6, 1, 1}, ""},
    {522, GA, horizon, 128, 128, {1, 6, 1, 1}, ""},
    {523, HM, horizon, 96, 96, {1, 6, 1, 1}, ""},
    {524, HM, horizon, 96, 96, {1, 6, 1, 1}, ""},
    {532, HM, ball, 128, 128, {1, 6, 1, 1}, ""},
    {477, HM, globe, 128, 128, {1, 0, 1, 1}, ""},
    {95, BC, altimeter, 128, 128, {1, 4, 1, 0}, "ALT"},
    {96, HM, altimeter, 128, 128, {0, 4, 0, 0}, "ALT"},
    {97, GA, altimeter, 128, 128, {1, 4, 3, 0}, "ALT"},
    {98, BC, altimeter, 128, 128, {1, 4, 3, 0}, "ALT"},
    {100, GA, altimeter, 64, 40, {1, 0, 1, 0}, "ALT"},
    {137, HM, altimeter, 128, 128, {1, 4, 4, 0}, "ALT"},
    {525, HM, altimeter, 96, 96, {0, 4, 0, 0}, "ALT"},
    {526, HM, altimeter, 96, 96, {1, 4, 3, 0}, "ALT"},
    {102, GA, turn_coordinator, 128, 128, {0, 2, 0, 0}, ""},
    {103, GA, turn_coordinator, 112, 32, {0, 1, 1, 0}, ""},
    {104, BC, turn_coordinator, 112, 32, {0, 1, 1, 0}, ""},
    {105, HM, turn_coordinator, 112, 32, {0, 1, 1, 0}, ""},
    {479, BC, heading_dg, 128, 128, {1, 0, 1, 0}, ""},
    {528, HM, heading_dg, 128, 128, {1, 0, 1, 0}, ""},
    {123, GA, vsi_round, 128, 128, {0, 3, 0, 0}, "VERT SPEED"},
    {124, BC, vsi_round, 128, 128, {0, 3, 0, 0}, "VERT SPEED"},
    {125, BC, vsi_round, 128, 128, {0, 3, 0, 0}, "VERT SPEED"},
    {126, BC, vsi_round, 128, 128, {0, 3, 0, 0}, "VERT SPEED"},
    {127, HM, vsi_round, 128, 128, {0, 3, 0, 0}, "VERT SPEED"},
    {128, HM, vsi_round, 128, 128, {0, 3, 0, 0}, "VERT SPEED"},
    {529, HM, vsi_round, 96, 96, {0, 3, 0, 0}, "VERT SPEED"},
    {172, HM, vsi_element, 48, 148, {1, 2, 1, 0}, ""},
    // The glass display's other elements.
    {167, HM, efis, 136, 36, {1, 3, 1, 1}, ""},
    {168, HM, efis, 208, 140, {1, 9, 1, 1}, ""},
    {169, HM, efis, 176, 184, {1, 9, 1, 1}, ""},
    {170, HM, efis, 80, 144, {1, 5, 1, 1}, ""},
    {171, HM, efis, 104, 144, {1, 6, 1, 1}, ""},
    {445, HM, efis, 12, 12, {4, 0, 0, 0}, ""},
    {181, HM, efis, 72, 20, {1, 0, 0, 1}, ""},
    {590, HM, efis, 72, 20, {1, 0, 0, 1}, ""},
    {591, HM, efis, 72, 20, {1, 0, 0, 1}, ""},
    {173, HM, efis, 100, 20, {1, 1, 0, 0}, ""},
    {174, HM, efis, 20, 100, {1, 1, 0, 0}, ""},
    {175, HM, efis, 80, 48, {1, 1, 0, 1}, ""},
    {176, HM, efis, 72, 48, {3, 0, 0, 1}, ""},
    {177, HM, efis, 72, 48, {3, 0, 0, 1}, ""},
    {178, HM, efis, 72, 48, {2, 0, 0, 1}, ""},
    {179, HM, efis, 64, 20, {1, 0, 0, 1}, ""},
    {180, HM, efis, 72, 20, {1, 0, 0, 1}, ""},
    {182, HM, efis, 72, 20, {1, 0, 0, 1}, ""},
    {183, HM, efis, 48, 96, {1, 3, 0, 1}, ""},
    {184, HM, efis, 48, 16, {3, 0, 0, 0}, ""},
    {451, HM, efis, 80, 20, {2, 0, 0, 1}, ""},
    {452, HM, efis, 80, 20, {2, 0, 0, 1}, ""},
    {586, HM, efis, 80, 20, {2, 0, 0, 1}, ""},
    {587, HM, efis, 72, 24, {1, 0, 0, 1}, ""},
    {588, HM, efis, 64, 40, {1, 1, 0, 1}, ""},
    {596, HM, efis, 64, 20, {1, 0, 0, 1}, ""},
    {196, HM, dial_ecam, 80, 80, {1, 1, 1, 1}, "RPM"},
    // ---- the other switches, selectors and lamps ----
    // Momentary tests and resets: released, pressed.
    {417, GA, push_button, 28, 24, {2, 0, 0, 0}, "TEST"},
    {455, GA, push_button, 28, 24, {2, 0, 0, 0}, "TST"},
    {492, BC, push_button, 28, 24, {2, 0, 0, 0}, "TST"},
    {413, GA, push_button, 28, 24, {2, 0, 0, 0}, "VOLT"},
    {36, HM, push_button, 28, 24, {2, 0, 0, 0}, "START"},
    {414, GA, push_button, 28, 24, {2, 0, 0, 0}, "OSPD"},
    {377, GA, push_button, 28, 24, {2, 0, 0, 0}, "MUTE"},
    {379, GA, push_button, 28, 24, {2, 0, 0, 0}, "HORN"},
    {17, GA, push_button, 28, 24, {2, 0, 0, 0}, "RUD"},
    {18, GA, push_button, 28, 24, {2, 0, 0, 0}, "AIL"},
    // Toggles: off, on; the fuel dump and JATO switches off, (unused), on.
    {436, GA, toggle, 36, 52, {2, 0, 0, 0}, "STROBE"},
    {32, GA, toggle, 36, 52, {2, 0, 0, 0}, "INV"},
    {447, GA, toggle, 36, 52, {2, 0, 0, 0}, "IGN"},
    {9, GA, toggle, 36, 52, {2, 0, 0, 0}, "FADEC"},
    {411, GA, toggle, 36, 52, {2, 0, 0, 0}, "IDLE"},
    {8, GA, toggle, 36, 52, {2, 0, 0, 0}, "SYNC"},
    {446, GA, toggle, 36, 52, {2, 0, 0, 0}, "CLUTCH"},
    {15, GA, toggle, 36, 52, {2, 0, 0, 0}, "PRE ROT"},
    {16, GA, toggle, 36, 52, {2, 0, 0, 0}, "LEVEL"},
    {4, GA, toggle, 36, 52, {2, 0, 0, 0}, "ICE"},
    {466, GA, toggle, 36, 52, {2, 0, 0, 0}, "A IGN"},
    {467, GA, toggle, 36, 52, {2, 0, 0, 0}, "SEP"},
    {468, GA, toggle, 36, 52, {2, 0, 0, 0}, "INLET"},
    {469, GA, toggle, 36, 52, {2, 0, 0, 0}, "PROP"},
    {470, GA, toggle, 36, 52, {2, 0, 0, 0}, "BLEED"},
    {471, GA, toggle, 36, 52, {2, 0, 0, 0}, "BOOT"},
    {472, GA, toggle, 36, 52, {2, 0, 0, 0}, "WSHLD"},
    {7, GA, toggle, 36, 52, {2, 0, 0, 0}, "YAW D"},
    {389, GA, toggle, 36, 52, {2, 0, 0, 0}, "STAB"},
    {450, GA, toggle, 36, 52, {2, 0, 0, 0}, "PUFF"},
    {2, GA, toggle, 36, 52, {2, 0, 0, 0}, "HUD"},
    {10, GA, toggle, 36, 52, {2, 0, 0, 0}, "HOOK"},
    {13, GA, toggle, 36, 52, {2, 0, 0, 0}, "CHUTE"},
    {459, GA, toggle, 36, 52, {2, 0, 0, 0}, "SCOOP"},
    {533, GA, toggle, 36, 52, {2, 0, 0, 0}, "TE AUD"},
    {140, GA, toggle, 36, 52, {2, 0, 0, 0}, "ARC"},
    {12, GA, toggle, 36, 52, {3, 0, 0, 0}, "DUMP"},
    {14, GA, toggle, 36, 52, {3, 0, 0, 0}, "JATO"},
    // Selector knobs: one frame a position.
    {5, HM, rotary, 48, 48, {6, 0, 0, 0}, "A/BRK"},
    {6, BC, rotary, 48, 48, {3, 0, 0, 0}, "FEATH"},
    {416, HM, rotary, 48, 48, {2, 0, 0, 0}, "BLEED"},
    {398, GA, rotary, 48, 48, {4, 0, 0, 0}, "XFR"},
    {438, HM, rotary, 48, 48, {4, 0, 0, 0}, "MODE"},
    {24, GA, rotary, 48, 48, {2, 0, 0, 0}, "HSI"},
    {25, GA, rotary, 48, 48, {3, 0, 0, 0}, "HSI"},
    {26, HM, rotary, 48, 48, {2, 0, 0, 0}, "RMI"},
    {27, HM, rotary, 48, 48, {3, 0, 0, 0}, "RMI"},
    {37, BC, rotary, 48, 48, {3, 0, 0, 0}, "F/D"},
    {403, HM, rotary, 48, 48, {3, 0, 0, 0}, "F/D"},
    {369, HM, rotary, 48, 48, {3, 0, 0, 0}, "EFIS 1"},
    {370, HM, rotary, 48, 48, {3, 0, 0, 0}, "EFIS 2"},
    {28, HM, rotary, 48, 48, {7, 0, 0, 0}, "RANGE"},
    {488, HM, rotary, 48, 48, {5, 0, 0, 0}, "MAP"},
    {415, HM, rotary, 48, 48, {4, 0, 0, 0}, "MAP"},
    {38, GA, rotary, 48, 48, {2, 0, 0, 0}, "FUEL"},
    {393, GA, rotary, 48, 48, {3, 0, 0, 0}, "FUEL"},
    {395, BC, rotary, 48, 48, {4, 0, 0, 0}, "FUEL"},
    {396, BC, rotary, 48, 48, {5, 0, 0, 0}, "FUEL"},
    {422, HM, rotary, 48, 48, {2, 0, 0, 0}, "ARM"},
    {423, HM, rotary, 48, 48, {3, 0, 0, 0}, "G R"},
    {424, HM, rotary, 48, 48, {3, 0, 0, 0}, "G M"},
    {425, HM, rotary, 48, 48, {3, 0, 0, 0}, "G B"},
    {426, HM, rotary, 48, 48, {3, 0, 0, 0}, "R M"},
    {427, HM, rotary, 48, 48, {3, 0, 0, 0}, "R B"},
    {428, HM, rotary, 48, 48, {3, 0, 0, 0}, "M B"},
    {429, HM, rotary, 48, 48, {4, 0, 0, 0}, "G R M"},
    {430, HM, rotary, 48, 48, {4, 0, 0, 0}, "G R B"},
    {431, HM, rotary, 48, 48, {4, 0, 0, 0}, "G M B"},
    {432, HM, rotary, 48, 48, {4, 0, 0, 0}, "R M B"},
    {433, HM, rotary, 48, 48, {5, 0, 0, 0}, "ANY"},
    {439, HM, rotary, 48, 48, {4, 0, 0, 0}, "RATE"},
    // Keys, gear handles (up, down) and lamps, stores and the clutch lamp.
    {35, BC, key, 72, 72, {5, 0, 0, 0}, ""},
    {20, GA, gear_handle, 40, 72, {2, 0, 0, 0}, "GEAR"},
    {486, BC, gear_handle, 32, 56, {2, 0, 0, 0}, "GEAR"},
    {22, GA, gear_lamp, 24, 24, {3, 0, 0, 0}, ""},
    {487, BC, gear_lamp, 24, 24, {3, 0, 0, 0}, ""},
    {530, HM, gear_lamp, 24, 24, {2, 0, 0, 0}, ""},
    {531, HM, gear_lamp, 24, 24, {2, 0, 0, 0}, ""},
    {11, GA, push_button, 36, 24, {3, 0, 0, 0}, "JETT"},
    {473, GA, push_button, 36, 24, {2, 0, 0, 0}, "DROP"},
    {457, GA, lamp, 48, 20, {2, 0, 0, 0}, "CLUTCH"},
    // The rest of the annunciators.
    {376, HM, lamp, 48, 20, {2, 0, 0, 0}, "ACCEPT"},
    {367, HM, lamp, 48, 20, {2, 0, 0, 0}, "HYD"},
    {362, HM, lamp, 48, 20, {2, 0, 0, 0}, "OIL T"},
    {363, HM, lamp, 48, 20, {2, 0, 0, 0}, "INV"},
    {364, HM, lamp, 48, 20, {2, 0, 0, 0}, "GEN"},
    {365, HM, lamp, 48, 20, {2, 0, 0, 0}, "CHIP"},
    {366, HM, lamp, 48, 20, {2, 0, 0, 0}, "FIRE"},
    {386, HM, lamp, 48, 20, {2, 0, 0, 0}, "A IGN"},
    {197, HM, dial_ecam, 80, 80, {1, 1, 1, 1}, "RPM"},
    {198, HM, dial_ecam, 80, 80, {1, 1, 1, 1}, "N1"},
    {199, HM, dial_ecam, 80, 80, {1, 1, 1, 1}, "N2"},
    {200, HM, dial_ecam, 80, 80, {1, 1, 1, 1}, "MAP"},
    {201, HM, dial_ecam, 80, 80, {1, 1, 1, 1}, "EPR"},
    {202, HM, dial_ecam, 80, 80, {1, 1, 1, 1}, "TRQ"},
    {203, HM, dial_ecam, 80, 80, {1, 1, 1, 1}, "FF"},
    {204, HM, dial_ecam, 80, 80, {1, 1, 1, 1}, "ITT"},
    {205, HM, dial_ecam, 80, 80, {1, 1, 1, 1}, "EGT"},
    {573, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "RPM"},
    {574, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "RPM"},
    {575, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "N1"},
    {576, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "N2"},
    {577, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "MAP"},
    {578, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "EPR"},
    {579, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "TRQ"},
    {580, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "FF"},
    // ---- the radio heads ----
    {215, GA, radio_single, 112, 48, {0, 0, 0, 1}, "NAV 1"},
    {216, BC, radio_single, 112, 72, {7, 0, 0, 1}, "NAV 1"},
    {217, GA, radio_single, 112, 48, {0, 0, 0, 1}, "NAV 2"},
    {218, BC, radio_single, 112, 72, {7, 0, 0, 1}, "NAV 2"},
    {219, GA, radio_single, 112, 48, {0, 0, 0, 1}, "COM 1"},
    {220, BC, radio_single, 112, 72, {7, 0, 0, 1}, "COM 1"},
    {221, GA, radio_single, 112, 48, {0, 0, 0, 1}, "COM 2"},
    {222, BC, radio_single, 112, 72, {7, 0, 0, 1}, "COM 2"},
    {224, BC, radio_single, 160, 72, {7, 0, 0, 1}, ""},
    {225, GA, radio_single, 176, 48, {0, 0, 0, 1}, ""},
    {226, BC, radio_single, 160, 72, {7, 0, 0, 1}, ""},
    {227, GA, radio_single, 80, 48, {0, 0, 0, 1}, ""},
    {228, BC, radio_single, 112, 72, {8, 0, 0, 1}, ""},
    {229, GA, radio_single, 80, 48, {0, 0, 0, 1}, ""},
    {230, BC, radio_single, 112, 72, {8, 0, 0, 1}, ""},
    {474, HM, radio_head, 112, 48, {0, 1, 0, 1}, ""},
    {235, GA, dme_head, 168, 48, {2, 6, 0, 1}, "DME"},
    {236, BC, dme_head, 112, 72, {7, 6, 0, 1}, "DME"},
    {237, GA, dme_head, 168, 40, {2, 6, 0, 1}, "DME"},
    {238, BC, dme_head, 112, 72, {7, 6, 0, 1}, "DME"},
    {454, GA, dme_head, 168, 48, {5, 6, 0, 1}, "DME"},
    // ---- autopilot controls of the other families ----
    {242, GA, ap_button, 36, 24, {3, 0, 0, 0}, "A/T"}, {243, BC, ap_button, 36, 24, {3, 0, 0, 0}, "A/T"},
    {245, GA, ap_button, 36, 24, {3, 0, 0, 0}, "HDG"}, {246, BC, ap_button, 36, 24, {3, 0, 0, 0}, "HDG"},
    {399, GA, ap_button, 36, 24, {3, 0, 0, 0}, "LVL"}, {400, BC, ap_button, 36, 24, {3, 0, 0, 0}, "LVL"},
    {401, HM, ap_button, 36, 24, {3, 0, 0, 0}, "LVL"}, {441, GA, ap_button, 36, 24, {3, 0, 0, 0}, "SPD"},
    {442, BC, ap_button, 36, 24, {3, 0, 0, 0}, "SPD"}, {257, GA, ap_button, 36, 24, {3, 0, 0, 0}, "V/S"},
    {258, BC, ap_button, 36, 24, {3, 0, 0, 0}, "V/S"}, {254, GA, ap_button, 36, 24, {3, 0, 0, 0}, "ALT"},
    {255, BC, ap_button, 36, 24, {3, 0, 0, 0}, "ALT"}, {266, GA, ap_button, 36, 24, {3, 0, 0, 0}, "FLC"},
    {267, BC, ap_button, 36, 24, {3, 0, 0, 0}, "FLC"}, {268, HM, ap_button, 36, 24, {3, 0, 0, 0}, "FLC"},
    {269, GA, ap_button, 36, 24, {3, 0, 0, 0}, "SYN"}, {270, BC, ap_button, 36, 24, {3, 0, 0, 0}, "SYN"},
    {271, HM, ap_button, 36, 24, {3, 0, 0, 0}, "SYN"}, {251, GA, ap_button, 36, 24, {3, 0, 0, 0}, "NAV"},
    {252, BC, ap_button, 36, 24, {3, 0, 0, 0}, "NAV"}, {260, GA, ap_button, 36, 24, {3, 0, 0, 0}, "VNAV"},
    {261, BC, ap_button, 36, 24, {3, 0, 0, 0}, "VNAV"}, {263, GA, ap_button, 36, 24, {3, 0, 0, 0}, "B/C"},
    {264, BC, ap_button, 36, 24, {3, 0, 0, 0}, "B/C"},
    {272, GA, lamp, 48, 20, {2, 0, 0, 0}, "A/T"}, {273, GA, lamp, 48, 20, {2, 0, 0, 0}, "HDG"},
    {402, GA, lamp, 48, 20, {2, 0, 0, 0}, "LVL"}, {444, GA, lamp, 48, 20, {2, 0, 0, 0}, "SPD"},
    {277, GA, lamp, 48, 20, {2, 0, 0, 0}, "V/S"}, {276, GA, lamp, 48, 20, {2, 0, 0, 0}, "ALT"},
    {280, GA, lamp, 48, 20, {2, 0, 0, 0}, "FLC"}, {281, GA, lamp, 48, 20, {2, 0, 0, 0}, "SYN"},
    {275, GA, lamp, 48, 20, {2, 0, 0, 0}, "NAV"}, {278, GA, lamp, 48, 20, {2, 0, 0, 0}, "VNAV"},
    {279, GA, lamp, 48, 20, {2, 0, 0, 0}, "B/C"},
    {282, GA, ap_knob, 32, 32, {0, 0, 0, 0}, ""}, {283, GA, ap_knob, 32, 32, {0, 0, 0, 0}, ""},
    {284, GA, ap_knob, 32, 32, {0, 0, 0, 0}, ""}, {285, GA, ap_knob, 32, 32, {0, 0, 0, 0}, ""},
    {290, GA, ap_readout, 84, 32, {0, 0, 0, 1}, "SPD"}, {291, GA, ap_readout, 84, 32, {0, 0, 0, 1}, "HDG"},
    {292, GA, ap_readout, 84, 32, {0, 0, 0, 1}, "ALT"}, {293, GA, ap_readout, 84, 32, {0, 0, 0, 1}, "V/S"},
    {592, HM, ap_readout, 64, 32, {1, 0, 0, 1}, "SPD"}, {593, HM, ap_readout, 64, 32, {1, 0, 0, 1}, "HDG"},
    {594, HM, ap_readout, 64, 32, {1, 0, 0, 1}, "ALT"}, {595, HM, ap_readout, 64, 32, {1, 0, 0, 1}, "V/S"},
    // ---- levers, flaps and trims of the other families ----
    {47, GA, lever, 32, 132, {1, 0, 0, 0}, "THR"}, {49, GA, lever, 32, 132, {1, 0, 0, 0}, "PROP"},
    {50, GA, lever, 32, 132, {2, 0, 0, 0}, "PROP"}, {51, GA, lever, 32, 132, {1, 0, 0, 0}, "MIX"},
    {53, GA, lever, 32, 132, {1, 0, 0, 0}, "HEAT"}, {55, GA, lever, 32, 132, {2, 0, 0, 0}, "COWL"},
    {57, BC, lever, 32, 132, {2, 0, 0, 0}, "SPD BRK"}, {60, GA, lever, 32, 132, {2, 0, 0, 0}, "COLL"},
    {61, GA, lever, 32, 132, {2, 0, 0, 0}, "DISP"}, {58, BC, lever, 64, 132, {3, 0, 0, 0}, "SWEEP"},
    {59, BC, lever, 80, 132, {3, 0, 0, 1}, "VECT"}, {458, BC, lever, 48, 132, {3, 0, 0, 0}, "INCID"},
    {63, BC, flap_lever, 56, 112, {2, 0, 0, 0}, "FLAPS"},
    {601, GA, flap_light, 72, 20, {2, 0, 0, 0}, "TRANS"}, {602, GA, flap_light, 72, 20, {2, 0, 0, 0}, "UP"},
    {603, GA, flap_light, 72, 20, {2, 0, 0, 0}, "APPR"}, {604, GA, flap_light, 72, 20, {2, 0, 0, 0}, "DOWN"},
    {68, GA, trim_wheel, 96, 32, {10, 0, 0, 0}, ""}, {70, GA, trim_wheel, 96, 32, {10, 0, 0, 0}, ""},
    {72, GA, trim_wheel, 32, 96, {10, 0, 0, 0}, ""}, {69, GA, trim_pointer, 56, 32, {1, 0, 0, 0}, "RUD"},
    {71, GA, trim_pointer, 56, 32, {1, 0, 0, 0}, "AIL"}, {73, GA, trim_pointer, 32, 72, {1, 0, 0, 0}, "ROT"},
    {605, GA, synchroscope, 64, 64, {0, 1, 0, 0}, "SYNC"},
    {380, GA, push_button, 28, 24, {2, 0, 0, 0}, "FWD"}, {381, GA, push_button, 28, 24, {2, 0, 0, 0}, "AFT"},
    {382, GA, push_button, 28, 24, {2, 0, 0, 0}, "RT"}, {383, GA, push_button, 28, 24, {2, 0, 0, 0}, "LT"},
    {384, GA, push_button, 28, 24, {2, 0, 0, 0}, "UP"}, {385, GA, push_button, 28, 24, {2, 0, 0, 0}, "DN"},
    {581, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "ITT"},
    {582, HM, engine_tape, 40, 120, {1, 1, 1, 1}, "EGT"},
    // The vertical-speed tape beside the airspeed tapes.
    {130, GA, tape_vertical, 64, 176, {1, 0, 1, 0}, "FPM"},
    // ---- the navigation instruments beyond the default panels ----
    {132, GA, vor, 128, 128, {1, 6, 1, 0}, ""},
    {480, GA, vor, 128, 128, {1, 6, 1, 0}, ""},
    {481, GA, vor, 128, 128, {1, 6, 1, 0}, ""},
    {482, GA, vor, 128, 128, {1, 6, 1, 0}, ""},
    {483, GA, vor, 128, 128, {1, 6, 1, 0}, ""},
    {544, GA, vor, 128, 128, {1, 6, 1, 0}, ""},
    {545, GA, vor, 128, 128, {1, 6, 1, 0}, ""},
    {133, GA, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {136, GA, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {139, GA, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {142, GA, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {143, BC, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {144, HM, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {145, GA, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {146, BC, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {147, HM, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {148, GA, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {149, BC, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {150, HM, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {151, GA, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {152, BC, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {154, GA, rmi, 116, 116, {1, 2, 1, 4}, ""},
    {155, BC, rmi, 116, 116, {1, 2, 1, 4}, ""},
    {156, HM, rmi, 116, 116, {1, 2, 1, 4}, ""},
    {550, GA, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {551, BC, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {552, HM, rmi, 116, 116, {1, 2, 1, 0}, ""},
    {110, GA, hsi_mech, 128, 128, {1, 10, 1, 0}, ""},
    {111, BC, hsi_mech, 128, 144, {1, 10, 1, 1}, ""},
    {112, HM, hsi_mech, 136, 168, {1, 10, 1, 1}, ""},
    {113, GA, hsi_mech, 128, 128, {1, 10, 1, 0}, ""},
    {114, BC, hsi_mech, 128, 144, {1, 10, 1, 1}, ""},
    {115, HM, hsi_mech, 136, 168, {1, 10, 1, 1}, ""},
    {116, GA, hsi_mech, 128, 128, {1, 10, 1, 0}, ""},
    {117, BC, hsi_mech, 128, 144, {1, 10, 1, 1}, ""},
    {118, HM, hsi_mech, 136, 168, {1, 10, 1, 1}, ""},
    {119, GA, hsi_glass, 160, 160, {1, 13, 1, 1}, ""},
    {120, BC, hsi_glass, 160, 160, {2, 26, 2, 1}, ""},
    {583, HM, hsi_glass, 160, 160, {1, 13, 1, 1}, ""},
    // The transponder, audio and marker faces of the other families.
    {240, BC, transponder, 128, 80, {8, 1, 0, 1}, "XPDR"},
    {475, HM, transponder, 100, 32, {4, 1, 0, 1}, "XPDR"},
    {211, GA, audio_panel, 176, 32, {22, 0, 0, 0}, ""},
    {213, GA, markers, 72, 24, {0, 3, 0, 0}, ""},
    // The orbiter's entry displays: the primary display's text and digit
    // fonts, the plan and profile displays' symbol strips and text font.
    {188, HM, orbiter_display, 270, 310, {0, 0, 1, 1}, ""},
    {189, HM, orbiter_display, 270, 310, {2, 0, 0, 1}, ""},
    {190, HM, orbiter_display, 270, 310, {3, 0, 0, 1}, ""},
    // The tail-number plate, its letters from the text font.
    {0, GA, tail_plate, 48, 20, {0, 0, 0, 1}, ""},
    // The ECAM systems display: the display, the display with its row of
    // page buttons, the rotorcraft page, and the single page buttons.
    {193, HM, ecam, 160, 180, {2, 0, 0, 1}, ""},
    {194, HM, ecam, 160, 200, {2, 2, 0, 1}, ""},
    {195, HM, ecam, 160, 110, {0, 0, 0, 1}, ""},
    {206, HM, ecam, 32, 20, {2, 0, 0, 0}, "ENG"},
    {207, HM, ecam, 32, 20, {2, 0, 0, 0}, "FUEL"},
    {208, HM, ecam, 32, 20, {2, 0, 0, 0}, "FCON"},
    {209, HM, ecam, 32, 20, {2, 0, 0, 0}, "HYD"},
    {210, HM, ecam, 32, 20, {2, 0, 0, 0}, "FAIL"},
    // The head-up display: the combiner glass, the horizon with its ladder,
    // symbols, clip box and heading labels, the tapes, the glass heading
    // displays, deviation scales, trend, read-outs, lamps and source.
    {553, HM, hud, 300, 200, {1, 0, 0, 0}, ""},
    {554, HM, hud, 280, 180, {25, 9, 1, 1}, ""},
    {555, HM, hud, 64, 140, {1, 5, 1, 1}, ""},
    {556, HM, hud, 96, 140, {1, 6, 1, 1}, ""},
    {557, HM, hud, 208, 140, {1, 9, 1, 1}, ""},
    {558, HM, hud, 136, 36, {1, 3, 1, 1}, ""},
    {559, HM, hud, 100, 20, {1, 1, 0, 0}, ""},
    {560, HM, hud, 20, 100, {1, 1, 0, 0}, ""},
    {561, HM, hud, 12, 12, {4, 0, 0, 0}, ""},
    {562, HM, hud, 72, 20, {1, 0, 0, 1}, "GS"},
    {563, HM, hud, 72, 20, {1, 0, 0, 1}, "M"},
    {564, HM, hud, 72, 20, {2, 0, 0, 1}, ""},
    {565, HM, hud, 72, 20, {1, 0, 0, 1}, "RA"},
    {566, HM, hud, 72, 20, {1, 0, 0, 1}, "VS"},
    {567, HM, hud, 48, 44, {1, 1, 0, 1}, ""},
    {568, HM, hud, 72, 20, {1, 0, 0, 1}, "DH"},
    {569, HM, hud, 28, 16, {1, 0, 0, 0}, "OM"},
    {570, HM, hud, 28, 16, {1, 0, 0, 0}, "MM"},
    {571, HM, hud, 28, 16, {1, 0, 0, 0}, "IM"},
    {572, HM, hud, 40, 16, {5, 0, 0, 0}, ""},
    // The synthetic view insets: the terrain inset, the weapon's TV guide
    // with its steering pad and the camera.
    {191, HM, inset, 180, 180, {0, 0, 0, 0}, ""},
    {435, HM, inset, 164, 156, {0, 0, 0, 0}, ""},
    {589, HM, inset, 164, 148, {0, 0, 0, 0}, ""},
    // The moving maps: three looks in two sizes (the base image is the
    // display box, layer 1 its three masks side by side, layer 3 the
    // 36-frame pointer strip that also holds the symbols and fonts), the
    // plan map, the weather radar display and the row of layer buttons.
    {185, GA, moving_map, 180, 200, {3, 2, 36, 4}, ""},
    {186, BC, moving_map, 180, 200, {3, 2, 36, 4}, ""},
    {187, HM, moving_map, 180, 200, {3, 2, 36, 4}, ""},
    {371, GA, moving_map, 150, 170, {3, 2, 36, 4}, ""},
    {372, BC, moving_map, 150, 170, {3, 2, 36, 4}, ""},
    {373, HM, moving_map, 150, 170, {3, 2, 36, 4}, ""},
    {331, HM, moving_map, 110, 96, {2, 1, 1, 1}, ""},
    {333, HM, moving_map, 90, 94, {0, 1, 0, 0}, ""},
    {192, HM, moving_map, 128, 22, {2, 0, 0, 0}, ""},
};
inline constexpr int kArtCount = (int)(sizeof kArt / sizeof kArt[0]);

inline const entry* find(int type) {
  for (const entry& e : kArt)
    if (e.type == type) return &e;
  return nullptr;
}

}  // namespace instrument_art
