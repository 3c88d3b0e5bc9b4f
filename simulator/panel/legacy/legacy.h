// The legacy panel: aircraft that bring the old custom panel sheets get
// their panel drawn from those sheets, slot by slot, by OLD_ins_loop. Every
// drawer here works on the current slot (ins_index, ins_type, ins_size and
// the origin mnw.win_x, mnw.win_y, set by the loop) and draws and answers
// the mouse in the same call; there are no widget objects.
//
// Sheets (textures, 512 x 512 texels, t counted up from the bottom row):
// 470/471 nearest (day/lit), 472/473 linear (day/lit), 474 blend, 475
// compass rose, 476 HSI rose; 482 the glyphs of charsets 100 and 101.
// The cell layout lives in legacy_atlas.h, which the sheet tool reads too.
#pragma once

// The current slot's scale; 1 when it is not a finite value above 0, since
// drawers divide by it.
float legacy_scale();

// v as a whole number cut toward zero, for drawers whose inputs come from
// the flight, peers and plug-ins: a NaN reads 0 and the value is held within
// -1e7..1e7 before the cut, so no conversion is undefined.
inline int legacy_int(float v) {
  if (v != v) return 0;
  if (v > 1.0e7f) v = 1.0e7f;
  if (v < -1.0e7f) v = -1.0e7f;
  return (int)v;
}

// ---- sheets -------------------------------------------------------------------------

// The nearest sheet to draw from: the lit one (471) while the cockpit
// lights are on and the texture setting is 2 or more, else 470.
int near_tex();
// The linear sheet by the same rule: 473 or 472.
int lin_tex();
// The texture that holds the glyphs of `charset`, loading the glyph sheet
// 482 the first time charset 100 or 101 asks; -1 for a charset without
// glyphs.
int legacy_charset_tex(int charset);
// Plug-in text of the legacy fonts on an aircraft without legacy sheets:
// the default sheets are put into 470..476 once (old_cus_layers stays 0).
void legacy_default_sheets_for_text();
// Called by the loop: the sheets in 470..476 are the aircraft's own.
void legacy_sheets_are_the_aircraft_s();

// ---- text and numbers ------------------------------------------------------------------

// One glyph of `charset` with its lower-left corner at (x, y), absolute
// virtual-screen units, into the quad batch the caller opened with the
// charset's sheet bound. Returns the pen advance. A charset without glyphs
// is the fatal "Asked for a font that does not set it's specs!" alert and
// emits nothing.
int OLD_OGL_char(float x, float y, int n, int charset);
// `input` in `charset` and colour `color` from (x, y) relative to the slot
// origin: one bind, one batch. Lines wrap after a space, '-', '/' or ':'
// when the next word would pass x + dx (dx 9999 or more: one line); a
// newline breaks a wrapped line. At most 500 bytes are read; a null string
// draws nothing.
void OLD_OGL_string(int color, float x, float y, const char* input, float dx, int charset);
// `input` as `dig` digit cells with leading zeros, the last `dec` after a
// point laid over the row, an optional sign cell in front; a value with
// more whole digits than `dig` in the short form m.mm x e.
void OLD_OGL_number(int color, float x, float y, float input, int dig, int dec, int sign, int charset);

// ---- sprites ----------------------------------------------------------------------------

// Needle kind 0..68 of the linear sheet, its pivot at slot point (x, y) x
// ins_size, tip up at angle 0 and turned clockwise by `angle` degrees.
// Other kinds draw nothing.
void OLD_plot_INS_needle(float x, float y, float angle, int kind);
// The sprite of the current ins_type in `state`, centred on (x, y) from the
// slot origin (offsets not scaled). Types without a sprite draw nothing.
void OLD_plot_INS_handle(float x, float y, int state);

// ---- mouse ---------------------------------------------------------------------------------

// 1 when the mouse lies in the slot box (x1, y1)..(x2, y2) x ins_size,
// edges included, and no menu is open; outlined while hot spots are shown.
int OLD_in_ins_box(float x1, float y1, float x2, float y2);
// The box test with the cursor (11 over the lever types 47..64, else 10);
// 1 on a click (constant_drag 0) or while the button is held (otherwise).
int OLD_but_mouse_region(float x1, float y1, float x2, float y2, int constant_drag);
// A two-half button of half-size s at slot point (x, y): but_typ 0 a knob
// (diagonal split), 1 a vertical, 2 a horizontal rocker; rate1 a click's
// step, rate2 the step a second while held (keep_going non-zero).
float OLD_but_scroll(int but_typ, float x, float y, float s, float rate1, float rate2, int keep_going);
// A concentric tuning knob at (x, y): +-2 for a click on the inner knob
// (half-size 5), +-1 on the ring out to half-size 15, else 0; over the inner
// knob its own cursor stays.
int OLD_dual_knob(float x, float y);
// A push button of half-size h at (x, y): 1 in the pass of a click.
int OLD_push_button(float x, float y, float h);

// ---- the slot loop -----------------------------------------------------------------------

// One pass over slots 0..199 of the user's aircraft, each made current and
// handed to the drawer of its type; instruments of one family bind to
// successive engines in slot order. ins_size is 1 afterwards and the origin
// is as it was.
void OLD_ins_loop();

// ---- drawers the loop reaches (later pieces of the legacy panel) -----------------

// Tapes, drums and cards.
// A moving tape of tic marks and three-digit numbers past the reading point
// yctr, clipped to 2 x dely along it; at most 200 marks whatever the input,
// and none for an input that is no finite number.
void OLD_plot_clear_tape(int disp_color, int pointer_color, float x_num, float x_tic, float yctr, float dely,
                         float delyexc, float input, float step, int modnum, float pix_per_unit, int dir,
                         int colorcode, int font);
// One window onto a strip of the linear sheet: kind 0 a digit drum, 1 the
// magnetic compass card, 2 the heading card; other kinds draw nothing.
void OLD_plot_solid_tape(int kind, float x, float y, float val);
// A counter of `dig` drums rolling like an odometer, the leftmost at x; the
// magnitude is held within 0..999,999.99 and a NaN reads 0.
void OLD_plot_solid_tape_group(float x, float y, float fnum, int dig);
// A round card of `kind` (1, 2 linear sheet; 3 compass rose; 4 HSI rose)
// turned counter-clockwise by `angle` about the slot origin; returns its
// radius on screen.
float OLD_plot_DG(float angle, int kind, int glass);
// A vertical lever's frame: draws the handle for *val and, while it is
// grabbed, sets *val from the pointer's height; 1 when it wrote *val.
int OLD_plot_econ(float top_setting, float bot_setting, float* val, float top_trav, float bot_trav, float w,
                  int graball);
// The needle angle 0..360 of the preset airspeed dials 74..79 for the
// current ins_type; any other type is a fatal alert and gives 0.
float OLD_a_of_v(float vel);
// Switches, levers, flaps and trims, rheostats.
void OLD_update_dashbool(int manual_type, int en);
void OLD_update_rhe();
void OLD_update_econs(int en, float ins_dely);
void OLD_update_flaps();
void OLD_update_trims(int joy_button, int continuous_press);
// Flight and engine instruments.
void OLD_update_airspeed();
void OLD_update_arthoriz();
void OLD_update_altitude();
void OLD_update_DG_HSI();
void OLD_update_heading_bug();
void OLD_update_VVI();
void OLD_update_VOR_GS(int w);
void OLD_update_RMI_ADF();
// The needle gauges whose scale follows the aircraft: airspeed and Mach
// dials, the adaptive vertical speed, the engine dials, tapes and numbers,
// the rotor tachometers and the ECAM engine gauges (ec_type 1 with scale and
// caption, 2 without); the scale, its arcs and numbers drawn over the face.
void OLD_update_eng_asi(int type, float dx, float dy, int en, int ec_type);
// What the last airspeed call showed: the indicated speed, the Mach number,
// the main needle's and the maximum-speed needle's angles.
extern float n_vel_ind, n_mach_no, n_ang_asi, n_ang_bar;
// Avionics.
void OLD_update_navcomadf(int w, int is_nav, int is_com, int is_adf, int is_ff);
void OLD_update_rad_audiopanel();
void OLD_update_xpndr(int manual_press);
void OLD_update_DME();
void OLD_update_otto();
void OLD_update_GPS(int input);
void OLD_update_FMS();
void OLD_update_ECAM_mode();
void OLD_update_ECAM_display();
void OLD_update_EFIS_mode();
void OLD_update_EFIS_map();
void OLD_update_EFIS_element();
void OLD_update_HITS(int index);
void OLD_update_orb_prim();
void OLD_update_orb_horz();
void OLD_update_orb_vert();
// Systems gauges.
void OLD_update_mini_eng(int en);
void OLD_update_fuel(int* fen);
void OLD_update_thermo();
void OLD_update_annunciator(int en);
void OLD_update_lightning_detector();
void OLD_update_radalt();
void OLD_update_totenergy();
void OLD_update_timer();
void OLD_update_AOA();
void OLD_update_rocket(int p, int joy_sel, float dt);
void OLD_update_cabin_press();
void OLD_update_water_quan();
void OLD_update_but_knots_mach(int auto_call);
void OLD_update_planet();

// ---- the nominal entry profile ------------------------------------------------------------

// Rows 0 (entry interface) to 7 (end of the profile): distance to go (nm,
// falling strictly from row to row), speed (ft/s), altitude (ft) and energy
// height (ft, altitude + speed^2 / 64.23). The same table as the glass entry
// displays', ready before main runs.
extern const float (&OLD_nomin_dis)[8];
extern const float (&OLD_nomin_vel)[8];
extern const float (&OLD_nomin_alt)[8];
extern const float (&OLD_nomin_enr)[8];

// The orbiter entry displays' state between passes (the legacy panel's own
// copy of the glass displays' record, glass/entry.h): range to go, page,
// trail, predictors, approach latches. The trail's page starts at 999, so
// the first pass rebuilds it.
struct entry_state;
extern entry_state OLD_orb;
// The entry display's x of a range `dis` (nm) on its current page: the
// page's near breakpoint at -47, its far one at 91; a range inside the near
// end (or no number) stands at -47; 0 on a page outside 0..6.
float OLD_TAEM_disX(float dis);

// ---- attitude ------------------------------------------------------------------------------

// The flight director over a horizon and its aircraft symbol: `glass` picks
// the glass sprites (colour 45), `vac_ele` the gyro, `pitch_k` the card's
// units a degree, `ah_adjust` the symbol's lift in units. Called with the
// slot translation pushed; leaves the stack as it found it.
void OLD_update_flite_dir(int glass, int vac_ele, float pitch_k, float ah_adjust);
// Its lagged bank and pitch commands, degrees: one pair for every legacy
// horizon of the panel, stepped by each.
extern float OLD_phi_fd, OLD_the_fd;

// ---- airspeed, heading and deviation instruments ---------------------------------------

// The course and deviation symbols of the situation indicators and the two
// glass deviation elements, for a card showing `psi_mag`; a type without
// them is the fatal "Bad OLD_update_loc_gls ins_type!" alert.
void OLD_update_loc_gls(float psi_mag);
// The receiver-array entry a source selector reads: 0 and 1 themselves, the
// GPS position 2 entry 4, any other value (from peers, plug-ins, situation
// files) entry 0.
int legacy_receiver_of(int sel);
// A heading or course in 0..360 (both ends kept); a value that is no
// finite number reads 0.
float legacy_wrap360(float v);
// v, or 0 when it is no finite number.
float legacy_finite(float v);
// The glass instruments' condition: avionics on with bus power, the first
// EFIS not failed.
bool legacy_glass_live();

// ---- the moving map ----------------------------------------------------------------------

// 1 when slot point (x, y) is shown on a map of frame (x1, y1)..(x2, y2):
// inside the rectangle, edges included, and, but on the map box (331),
// strictly inside the upward wedge from the middle of the bottom edge.
int OLD_in_efis(float x1, float y1, float x2, float y2, float x, float y);
// Called by the slot loop once its pass is over: the traffic alert of the
// frame's maps becomes the one remembered, so the next frame sounds it only
// on a new alert whichever map sees the traffic.
void legacy_map_frame_done();
// Map projections worked out so far, x and y apart: a candidate whose x
// lies off the map never has its y worked out.
extern long legacy_map_projections_x, legacy_map_projections_y;

// ---- the synthetic-vision display ----------------------------------------------------

// The display's overlays, called only by OLD_update_HITS (is_HITS is 1):
// the speed and altitude tapes with their read-outs and the centre marks in
// the box (HUD_x1, HUD_y1)..(HUD_x2, HUD_y2), slot units; and the runway
// outlines and approach goalposts near the aircraft, drawn in the inset's
// 3-D projection and camera.
void OLD_plot_nrml_hud(float HUD_x1, float HUD_y1, float HUD_x2, float HUD_y2, int is_HITS);
void OLD_plot_cool_hud(int is_HITS);
