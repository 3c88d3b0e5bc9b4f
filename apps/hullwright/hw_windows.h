// The design windows that edit what makes the aircraft fly: each is a block
// of the pass, drawn and hit-tested once a pass while it is open, writing
// veh[0] in place. Every window keeps the positions of its fields in constant
// tables that its drawing code reads, so that whatever drives a window from
// outside (a test, a script) finds the fields where the user sees them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// A field's place: the left edge of its first digit column and its baseline
// (a check box or list: its centre and baseline), digits and decimals.
struct hw_spot {
  float x, y;
  int dig, dec;
};

struct veh_struct;

// One field of a window's table: where it is, its widget ('n' number, 's'
// signed number, 'r' range, 'i' whole-number range, 'b' check box), the
// range's limits, its label (text entry, or the literal when that is -1) and
// the value it edits in a design.
struct hw_row {
  hw_spot at;
  char kind;
  float lo, hi;
  int text;
  const char* literal;
  float* (*f)(veh_struct&);
  int* (*i)(veh_struct&);
};
// Draws the row on veh[0]: 1 in the pass it was changed.
int HW_row(const hw_row& r);
// The end of a row's initialiser for a float field of the design (after its
// label text: with no literal, or with literal `lit`) and for an int field.
#define HW_FIELD(field) nullptr, [](veh_struct& v) { return &v.field; }, nullptr
#define HW_LFIELD(lit, field) lit, [](veh_struct& v) { return &v.field; }, nullptr
#define HW_IFIELD(field) nullptr, nullptr, [](veh_struct& v) { return &v.field; }

// Text entry n of the program's texts, "" outside the table.
std::string HW_text(int n);
// Text entry n as a choice list: the language file is the user's to edit,
// so a '|' is dropped and entries past the 100th left off rather than
// refused by the list, which would end the program.
std::string HW_list(int n);
// A titled panel of the open window (x, y, dx, dy; negative: the default),
// below the tab row; where the next panel to the right and above begins.
void HW_panel(float x, float y, float dx, float dy, const std::string& title, float* x2 = nullptr,
              float* y2 = nullptr);
// A file chooser (open) over a name field of `size` bytes: a chosen name
// that does not fit is refused with a notice and the field keeps the name
// it had. 1 when the chooser was pressed, whatever the dialog's answer.
int HW_name_chooser(float x, float y, char* name, size_t size, int file_type, const std::string& label);
// A label's caption with its unit ("name (unit)" from "name|(unit){ help"),
// for a field whose caption stands apart from it; and the label's help
// alone, for that field itself.
std::string HW_caption(const std::string& label);
std::string HW_help(const std::string& label);
// Caption lines right-aligned at x, each on one line, the first at y + 5 ×
// (lines - 1) and each next one 10 lower: centred on the baseline y.
void HW_caption_lines(float x, float y, const std::vector<std::string>& lines);
// The words of a caption, one a line, for a narrow room.
std::vector<std::string> HW_words(const std::string& caption);

// ---- weight and balance (window 620) --------------------------------------------------------
namespace hw_weight {
enum field {
  CG_FWD, CG, CG_AFT, CG_Y, M_EMPTY, M_FUEL, M_JATO, M_JETT, M_MAX, M_DISP, DISP_RAT, M_DISP_Y,
  JETT_SLUNG, JETT_WATER, JETT_ACF, NUM_TANKS,
  TANK_RAT0, TANK_Z0, TANK_X0, TANK_Y0, TANK_RAT1, TANK_Z1, TANK_X1, TANK_Y1,
  TANK_RAT2, TANK_Z2, TANK_X2, TANK_Y2, JETT_Z, JETT_X, JETT_Y, JETT_LEN,
  MANUAL_GYR, JXX, JYY, JZZ, FIELDS
};
extern const hw_spot kSpot[FIELDS];
}  // namespace hw_weight
void HW_weight_window();

// ---- engines (window 604) ----------------------------------------------------------------
namespace hw_engines {
// Tab 0 and tab 2: every field in drawing order.
extern const hw_row kTab0[];
extern const int kTab0Rows;
extern const hw_row kTab2[];
extern const int kTab2Rows;
// Tab 1: the two counts, then the fields of one thrust point's column, their
// x relative to the column's left edge. The captions stand once in a column
// of their own before the first thrust point, one line a field, the fields
// of a row from left to right as the lines go down.
extern const hw_spot kEngines, kThrustPoints;
enum column_field {
  PROP_TYPE, ENGN_TYPE, BLADES, DIRECTION, CLUTCH, DUCTED, SFC, GEAR_RAT, ZARM, XARM, YARM, VERT_CANT,
  SIDE_CANT, SEMILEN, INC_VECT, CROOT, CTIP, MIN_PITCH, MAX_PITCH, DES_RPM, DES_KTS_ACF, DES_KTS_PRP,
  COLUMN_FIELDS
};
extern const hw_spot kColumn[COLUMN_FIELDS];
inline float column_x(int e) { return 148.0f + 108.0f * (float)e; }
// Where the captions end.
inline constexpr float kCaptionX = 142.0f;
// The fuel consumption an engine type starts with.
extern const float kDefaultSFC[9];
}  // namespace hw_engines
void HW_engines_window(int tab);

// ---- lifting parts (windows 607 wings, 608 additional wings, 609 pylons) --------------------
namespace hw_lifting {
enum geometry_field { SEMILEN, CROOT, CTIP, SWEEP, DIHED, ZARM, XARM, YARM, GEOMETRY_FIELDS };
extern const hw_spot kGeometry[GEOMETRY_FIELDS];
extern const hw_spot kIsLeft, kElements;
// One element's column, x relative to the column's x.
enum element_field {
  INCIDENCE, AIL1, AIL2, SPO1, SPO2, YAWB, ELEV, RUDD, FLAP, SLAT, SBRK,
  INC_AIL1, INC_AIL2, INC_ELEV, INC_RUDD, INC_VECT, INC_TRIM, ELEMENT_FIELDS
};
extern const hw_spot kElement[ELEMENT_FIELDS];
inline float element_x(int e) { return 130.0f + 46.0f * (float)e; }
// The pylon box of thrust point i.
inline hw_spot pylon_box(int i) { return {50.0f, 170.0f + 20.0f * (float)i, 0, 0}; }
// The part window `win` edits on tab `tab`.
int part_of(int win, int tab);
}  // namespace hw_lifting
void HW_lifting_window(int win, int tab);

// ---- controls (window 616) ------------------------------------------------------------------
namespace hw_controls {
// The surface table: one row per surface (aileron 1, aileron 2, elevator,
// rudder, spoiler 1, spoiler 2, yaw brake, speed brake) at y; the root and tip
// chord ratios, the first and second travel and the engagement ratio at x.
inline constexpr float kRowY[8] = {665, 615, 565, 515, 465, 415, 365, 315};
inline constexpr float kRootX = 120, kTipX = 170, kTravel1X = 240, kTravel2X = 285, kEngageX = 395;
enum field {
  HSTB_UP, HSTB_DN, MIN_TRIM_ELEV, MAX_TRIM_ELEV, MIN_TRIM_AILN, MAX_TRIM_AILN, MIN_TRIM_RUDD, MAX_TRIM_RUDD,
  TAKEOFF_TRIM, ELEV_SPEEDRAT, AILN_SPEEDRAT, RUDD_SPEEDRAT, ELEV_TAB, AILN_TAB, RUDD_TAB,
  FLAP_CRATR, FLAP_CRATT, FLAP_CL, FLAP_CD, FLAP_CM, FLAP_DETENTS, FLAP_DEFTIME,
  BLOWN_MIN_ENGAG, BLOWN_THROT_RED, BLOWN_ADD_SPEED, BLOW_ALL, SLAT_INC, CON_SMOOTH, FLAP_TYPE, FIELDS
};
extern const hw_spot kSpot[FIELDS];
// The field of flap detent c.
inline hw_spot detent(int c) { return {610.0f + 45.0f * (float)c, 365.0f, 3, 1}; }
// The lift, drag and moment factors of each flap type, at full effect.
extern const float kFlapFactors[6][3];
// The speed the blown flaps add, in knots, from the design's flapped span and
// thrust; 0 when there is no flapped span or no thrust.
float blown_flap_speed(const veh_struct& v);
}  // namespace hw_controls
void HW_controls_window();

// ---- bodies (windows 611 fuselage, 612 other bodies, 613 nacelles, 614 fairings) -------------
// The body part, stations and points per station window `win` hands the
// body editor on tab `tab`.
struct hw_body_grid {
  int part, stations, points;
};
hw_body_grid HW_body_grid(int win, int tab);
void HW_body_window(int win, int tab);

// ---- landing gear (window 618) -------------------------------------------------------------
namespace hw_gear {
// Tab 0: one column per gear part 67 to 72, fields at x relative to it.
// The first column stands far enough in for the type list's label.
inline float column_x(int n) { return 115.0f + 94.0f * (float)(n - 67); }
enum column_field {
  TYPE, ZARM, XARM, YARM, LAT_E, LON_E, LAT_R, LON_R, LEGLEN, TIRE_RADIUS, TIRE_WIDTH, AXI_R, STRUT_COMP,
  CYCLE_TIME, FAIRING, STEERS, COLUMN_FIELDS
};
extern const hw_spot kColumn[COLUMN_FIELDS];
// The type lists are wider than a column: every second one stands a row
// higher, so each has two columns' room.
inline float type_y(int n) { return kColumn[TYPE].y + ((n - 67) % 2 ? 22.0f : 0.0f); }
enum right_field {
  GROUND_ATTITUDE, RETRACT, DOOR_SIZE, STEER_LOW, STEER_CUTOFF, STEER_HIGH, SIDE_K, WATER_RUD_ARM,
  WATER_RUD_AREA, WATER_RUD_MAXDEF, ROLL_CO, BRAKE_CO, DEFAULT_SKIDS, RIGHT_FIELDS
};
extern const hw_spot kRight[RIGHT_FIELDS];
// Tab 1: door b's panel origin and its fields relative to it.
inline float door_x(int b) { return (float)(b % 5) * 202.0f + 10.0f; }
inline float door_y(int b) { return (float)(b / 5) * 350.0f + 10.0f; }
enum door_field { AXI_ROT, LOC_Z, LOC_X, LOC_Y, EXT_ANG, RET_ANG, DOOR_TYPE, DOOR_FIELDS };
extern const hw_spot kDoor[DOOR_FIELDS];
// Door b's outline box: lower left corner, 160 by 110.
inline float box_x1(int b) { return door_x(b) + 16.0f; }
inline float box_y1(int b) { return door_y(b) + 16.0f; }
inline constexpr float kBoxDx = 160.0f, kBoxDy = 110.0f;
// The outline corner being dragged: corner and door, -9 for none.
int corner_selected();
int door_selected();
// Gear 67 to 70 made skids with two default skid bodies on fairings 61 and 62.
void default_skids();
}  // namespace hw_gear
void HW_gear_window(int tab);

// ---- airfoils (window 900) -------------------------------------------------------------------
namespace hw_airfoils {
// The part of row b on tab `tab`, -1 for no row.
int part_of(int tab, int b);
// Row b's base line.
float row_y(int b);
// Relative to the row: the four airfoil choosers (x, y offset), the three
// variable-geometry boxes and the one second-angle field.
enum row_field { ROOT0, ROOT1, TIP0, TIP1, VARSWEEP, VARDIHED, VARINC, SECOND_ANGLE, ROW_FIELDS };
extern const hw_spot kRow[ROW_FIELDS];
// Which second angle the window shows, for every row: 0 sweep, 1 dihedral,
// 2 incidence, -1 none (as the program starts).
int shown_angle();
// Airfoil names fit their 40-character fields: a longer one is refused.
inline constexpr int kNameSize = 40;
}  // namespace hw_airfoils
void HW_airfoil_window(int tab);

// ---- identity and limits (window 600) -------------------------------------------------------
namespace hw_identity {
// The tail number's cells (dig: how many) and the text fields (dig: their size).
extern const hw_spot kTail, kAuthor, kDescrip, kIcao;
// A speed or load limit: shown always (' '), with more than one thrust point
// ('t') or with retracting gear ('g').
struct hw_limit {
  hw_spot at;
  char when;
  float* (*f)(veh_struct&);
};
inline constexpr int kLimitRows = 11;
extern const hw_limit kLimits[kLimitRows];
enum limit_row { VMCA, VSO, VS, VYSE, VFE, VLE, VNO, VNE, MMO, GPOS, GNEG };
enum view_field {
  YAWSTRING_X, YAWSTRING_Y, HUD_CTR_X, HUD_CTR_Y0, HUD_DEL_X, HUD_DEL_Y, HUD_CTR_Y7, HUD_CTR_Y6, HUD_CTR_Y5,
  HUD_CTR_Y4, HUD_CTR_Y1, HUD_CTR_Y2, HUD_CTR_Y3, BIG_PANEL_PIX, STALL_WARN_AOA, VIEW_FIELDS
};
extern const hw_spot kViews[VIEW_FIELDS];
enum option_field {
  LITE_POWER, LITE_WIDTH, LITE_PSI, LITE_THE, TOW_Z, TOW_Y, WIN_Z, WIN_Y, LITE_STEERS, HUD_KIND, ASI_KTS,
  COCKPIT_TYPE, WARN1, WARN2, DRAW_FRONT, DRAW_SIDE, GLOSSY, BEACON, OPTION_FIELDS
};
extern const hw_spot kOptions[OPTION_FIELDS];
}  // namespace hw_identity
void HW_identity_window();

// ---- systems (window 605) -------------------------------------------------------------------
namespace hw_systems {
enum field { STARTER, BATTERY, FF_HYDRAULIC, FF_STICKSHAKER, MANUAL_REVERSION, MAX_PRESS_DIFF, FIELDS };
extern const hw_row kRows[FIELDS];
}  // namespace hw_systems
void HW_systems_window();

// ---- miscellaneous (window 903) -------------------------------------------------------------
namespace hw_misc {
// A field; a position's label names its axis ('x', 'y', 'z'; 0 for none).
struct hw_misc_row {
  hw_row row;
  char axis;
};
enum field {
  MASS_SHIFT, MASS_SHIFT_DX, MASS_SHIFT_DZ, WING_TILT_ROLL, WING_TILT_PTCH, JATO_Z, JATO_Y, JATO_THETA,
  JATO_THRUST, JATO_DUR, JATO_SFC, STAB_ROLL, RUDD_WITH_AILN, STAB_HDNG, ELEV_WITH_FLAP, AIL1_PITCH,
  AIL1_VMAX, AIL2_PITCH, AIL2_VMAX, AIL1_FLAPS, SPO1_VMAX, AIL2_FLAPS, SPO2_VMAX, TVEC_PTCH, TVEC_ROLL,
  TVEC_HDNG, DIFF_PTCH, DIFF_ROLL, DIFF_HDNG, PHASE_PTCH_00, PHASE_PTCH_90, PHASE_ROLL_00, PHASE_ROLL_90,
  PHASE_HDNG_00, PHASE_HDNG_90, FLAP_ROLL, FLAP_PTCH, SBRK_ON_TD, FBRK_ON_TD, REVT_ON_TD, SWEEP_WITH_FLAPS,
  SWEEP_WITH_VECT, FLAPS_WITH_GEAR, FLAPS_WITH_VEC, SLAT_WITH_STALL, AUTO_TRIM, ANTI_ICE, ARRESTING,
  WARN_GEAR, WARN_LOROT, BRAKE_Z, CHUTE_Z, BRAKE_Y, CHUTE_Y, BRAKE_AREA, CHUTE_AREA, FIELDS
};
extern const hw_misc_row kRows[FIELDS];
}  // namespace hw_misc
void HW_misc_window();

// ---- vectoring and rotors (window 902) ------------------------------------------------------
namespace hw_vectoring {
enum field {
  VECT_EQ, AUTO_RPM, HIDE_PROP, MIN_NACE, MAX_NACE, MIN_DISC, MAX_DISC, ARM_Z, ARM_Y, RATE, CYCLIC_ELEV,
  CYCLIC_AILN, DISC_ELEV, DISC_AILN, FLAP_ARM, DELTA3, PUFF_M, PUFF_L, PUFF_N, PUFF_Z, PUFF_X, PUFF_Y,
  STAB_DELINC, TAIL_WITH_COLL, COLL_ROLL, COLL_HDNG, COLL_PTCH, CYCL_HDNG_LON, CYCL_HDNG_LAT, TRIM_FWD,
  TRIM_AFT, FIELDS
};
extern const hw_row kRows[FIELDS];
}  // namespace hw_vectoring
void HW_vectoring_window();

// ---- artificial stability and autopilot constants (window 905) ------------------------------
namespace hw_stability {
extern const hw_spot kPosition, kCustom;
inline constexpr int kLoPositionRows = 11, kLoRateRows = 9, kHighRows = 14, kAutopilotRows = 16;
extern const hw_row kLoPosition[kLoPositionRows];
extern const hw_row kLoRate[kLoRateRows];
extern const hw_row kHigh[kHighRows];
extern const hw_row kAutopilot[kAutopilotRows];
// A number of the summary: cut toward zero, 0 when it is no number or does
// not fit an int.
std::string number(float value);
// The three summary lines tab 0 shows for design v.
std::array<std::string, 3> summary(const veh_struct& v);
}  // namespace hw_stability
void HW_stability_window(int tab);

// ---- instrument limits (window 601) ---------------------------------------------------------
namespace hw_limits {
inline constexpr int kInstruments = 26;
// Each instrument's own values: digits and decimals.
extern const int kDigits[kInstruments][2];
// Instrument i's row: two columns of 13, x just inside the column's panel.
// The name stands in lines of at most kNameDx before the row's check box.
inline float row_x(int i) { return 18.0f + 504.0f * (float)(i / 13); }
inline float row_y(int i) { return 640.0f - 50.0f * (float)(i % 13); }
inline constexpr float kNameDx = 70.0f;
enum gauge_field { USE, LO_VAL, HI_VAL, LO_ANG, HI_ANG, MIRROR, NON_LIN, LABEL, DOUB_VAL };
enum readout_field { DIG_USE, OFFSET, SCALE, DIG, DEC };
hw_spot gauge(int i, gauge_field f);
hw_spot readout(int i, readout_field f);
// Instrument i's name as it stands before its box: the name in lines that
// fit kNameDx, then the "custom scale" words on a line of their own.
std::vector<std::string> name_lines(int i);
}  // namespace hw_limits
void HW_limits_window(int tab);

// ---- weapon attachment (window 907) and weapon editor (window 908) -------------------------
struct wpn_struct;
namespace hw_weapons {
// Window 907: slot en's row on tab `tab`, and its fields (x; dig and dec of
// the numbers) on that row.
inline float slot_y(int en, int tab) { return 550.0f - 45.0f * (float)(en - 12 * tab); }
enum slot_field { Z, X, Y, PSI, THE, PHI, WEAPON_FILE, CLEAR, PART, CONTROL, SLOT_FIELDS };
extern const hw_spot kSlot[SLOT_FIELDS];
inline hw_spot slot_spot(int en, int tab, slot_field f) {
  return {kSlot[f].x, slot_y(en, tab) + kSlot[f].y, kSlot[f].dig, kSlot[f].dec};
}

// Window 908, tab 0: the file buttons' centres and the kind buttons.
enum file_button { NEW, SAVE_AS, SAVE, OPEN, FILE_BUTTONS };
extern const hw_spot kFileButton[FILE_BUTTONS];
struct hw_kind {
  int type;
  float y;
  int text;
};
inline constexpr int kKinds = 14;
inline constexpr float kKindX = 45;
extern const hw_kind kKind[kKinds];
// A field of the edited weapon, drawn while its kind lies in lo..hi: 'n'
// number, 's' signed number, 'r' range, 'l' choice list (items from text
// entry `items`); a position's label names its axis ('x', 'y', 'z').
struct hw_wpn_row {
  hw_spot at;
  char kind;
  float lo, hi;
  int text;
  char axis;
  int type_lo, type_hi;
  float* (*f)(wpn_struct&);
  int* (*i)(wpn_struct&);
  int items;
};
inline constexpr int kTab0Rows = 28;
extern const hw_wpn_row kTab0[kTab0Rows];
// The fin table: fin set f's column, its fields relative to the column, and
// the airfoil chooser of each set.
inline float fin_x(int f) { return 390.0f + 145.0f * (float)f; }
enum fin_field { FIN_Z, FIN_CR, FIN_CT, FIN_SEMILEN, FIN_SWEEP, FIN_CONRAT, FIN_STEER, FIN_DIHED, FIN_FIELDS };
extern const hw_spot kFin[FIN_FIELDS];
inline hw_spot fin_spot(int f, fin_field k) { return {fin_x(f) + kFin[k].x, kFin[k].y, kFin[k].dig, kFin[k].dec}; }
inline hw_spot fin_foil(int f) { return {413.0f + 25.0f * (float)f, 130.0f - 25.0f * (float)f, 0, 0}; }
// Tab 1: stage s's thrust and burn time; tab 2: the guidance fields.
inline hw_spot stage_thrust(int s) { return {140.0f + 80.0f * (float)s, 115.0f, 6, 0}; }
inline hw_spot stage_duration(int s) { return {150.0f + 80.0f * (float)s, 65.0f, 5, 1}; }
enum guidance_field { CONE, CRAT_BORE, CRAT_RATE_BORE, CRAT_RATE, GUIDANCE_FIELDS };
extern const hw_spot kGuidance[GUIDANCE_FIELDS];
}  // namespace hw_weapons
void HW_weapons_window(int tab);
void HW_weapon_editor_window(int tab);
