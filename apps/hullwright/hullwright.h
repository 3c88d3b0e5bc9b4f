// Hullwright, the aircraft editor, around its windows: start-up with the
// instrument image inventory, the menu commands and keys, new designs and
// weapons, and the design and weapon file commands. Everything works on
// aircraft 0 (veh[0]), weapon slot 24 (the weapon being edited) and the
// program's `set` record, on the main thread.
#pragma once

#include <string>
#include <vector>

#include "simulator/aircraft/acf_weapon.h"
#include "simulator/flight/acf_angles.h"

// ---- command codes ----------------------------------------------------------------------
inline constexpr int HW_ABOUT = 0, HW_NEW = 300, HW_OPEN = 301, HW_SAVE = 302, HW_SAVE_AS = 303,
                     HW_QUIT = 305;
inline constexpr int HW_BATCH = 1520;

// ---- start-up ---------------------------------------------------------------------------
// Instrument image files found under the bitmaps folder's "cockpit:" at most
// (one more is fatal).
inline constexpr int HW_MAX_INS_FILES = 2444;
// Texture of instrument type t: HW_INS_TEX + t. The panel picture, the light sprite.
inline constexpr int HW_INS_TEX = 7942, HW_PANEL_TEX = 499, HW_LIGHT_TEX = 225;

// The start after the frame's: view defaults, the preferences, the light
// sprite, the instrument checks and images, the design and the weapon of
// the last run.
void HW_start();
// Before the frame starts: the scripted test input and the record cleared.
void HW_before_init();
// Closing the window: Quit, with the questions about unsaved changes.
void HW_close_request();
// Values of the preference file that choose parts, array rows or the view,
// brought into their ranges after a read.
void HW_repair_prefs();
// Adds every instrument image under `folder` (ending in a directory
// character) to the inventory, sub-folders included.
void handle_ins_level(const std::string& folder);
// Image files counted so far.
int HW_ins_files_found();
void HW_ins_inventory_reset();

// ---- new designs --------------------------------------------------------------------------
void setup_base_acf();
// A new tail number into `tailnum` (40 bytes): "N", three digits, two capitals.
void HW_new_tail_number(char* tailnum);
void setup_base_wpn(int slot);
void setup_base_panel();

// ---- files ----------------------------------------------------------------------------------
// Reads the design at veh[0].path (named veh[0].name). is_manual_sel 0 (the
// start): a design that does not read becomes a new one; otherwise the user
// is told and the design in memory stays as it was.
void read_acf(int is_manual_sel, int is_batch_up);
// Reads the design file `path` (named `name`) and makes it aircraft 0 with
// everything that depends on it. A file that does not read leaves aircraft 0
// untouched; 0 then.
int HW_open_design(const std::string& name, const std::string& path, int is_batch_up);
// A design that was not read (a new one): its saves write every field as
// it is in memory.
void HW_forget_read_design();
// Tells the user the design file at `path` could not be opened.
void HW_tell_unreadable(const std::string& path);
// Writes aircraft 0, first asking for a name when force_new_name is set: 0
// when cancelled or not written.
int write_acf(int force_new_name);
// The path with the design extension: ".acf" appended to a path under four
// characters or one not ending in ".acf" or ".ACF".
std::string HW_with_acf_ext(const std::string& path);
// The same for any extension `ext` (".wpn"): appended unless the path ends
// in it, in lower or upper case.
std::string HW_with_ext(const std::string& path, const std::string& ext);
// The questions before unsaved changes are dropped: 1 go on, 0 stop.
int check_acf_save();
int check_wpn_save();
// Re-saves every design under the program's "Aircraft" folder.
void batch_update();
void handle_level(const std::string& folder);
// The files the last batch could not read (and left alone).
const std::vector<std::string>& HW_batch_skipped();
// The files the last batch could not write (left as they were), each with
// the system's reason.
const std::vector<std::string>& HW_batch_unwritten();

// ---- the design's derived quantities and the rules the windows share ---------------------
// Brings the quantities of veh[0] that follow from its other fields in line:
// part presence, gear stiffness and resting attitude, blade sweep and
// pitch, engine speed marks, mirrored airfoils, pylon, nacelle and fairing
// positions, each settled within the call (ACF_derive).
void update_plane_specs();
// `label` ("line 1|line 2{ help") with line 1 and line 2 kept or emptied:
// line 1 + "|" + line 2 + " { " + help.
void label_part(const std::string& label, std::string* out, int keep1, int keep2);
// The label with its help made a sentence on how far to the side ('x'),
// above ('y') or behind ('z') the reference point the thing named by the
// help is. The result lies in one buffer the next call overwrites.
const char* xyz_name(const std::string& label, char dir);
// Whether the file is a 24-bit picture of at most 1024 by 1024 whose rows
// all lie within it: the only pictures the tracing backdrops load.
bool HW_picture_fits(std::string path);
// Lifting part e2 (below 44) of veh[0] made a copy of e1, mirrored to the
// other side (lateral arm negated) when opp is set (ACF_copy_foil).
void copy_foil(int e1, int e2, int opp);
// ret_gear_xnodef, ret_gear_ynodef, ret_gear_znodef: simulator/flight/acf_angles.h.

// ---- the pass and the main screen ----------------------------------------------------------
// Texture of the tracing picture behind the main screen's aircraft.
inline constexpr int HW_PICTURE_TEX = 498;
// The height of the open window's tab row this pass: 34 with tabs, else 0.
float HW_tab_dy();
// The text entries of window win's tabs in tab order (none without tabs).
std::vector<int> HW_tab_texts(int win);
// The rebuild of every pass: base sweep, control positions, the drawable
// geometry and the derived quantities of aircraft 0.
void HW_rebuild_design();
// The main screen: plot area, path, ground attitude, picture buttons, the
// spin, the tracing picture and the aircraft.
void HW_main_screen();
// Whether `form` (the language file's text) holds exactly two float
// conversions and nothing else to convert but "%%".
int HW_attitude_format_ok(const std::string& form);
// The ground-attitude text: `form` with the pitch and height when it is a
// sound format, else "%.1f %.2f"; at most 499 characters.
std::string HW_attitude_text(const std::string& form, float the, float h);

// ---- what the windows, the panel and body editors, the undo history and
// ---- the weapon file supply --------------------------------------------------------------
void PANEL_update();
void PANEL_handlekey(int kind, int key);
void UNDO_PurgeUndo();
void UNDO_Undo();
void UNDO_Redo();
void BODY_update(int en, int sdim, int rdim);
void smoothit_main(int en, int full, int is_wpn);
