// The editor around its modes: start-up, the screen of each pass, the menu
// and key commands, the questions about unsaved changes, the move from file
// to file, the planet switch and flattening water.
#pragma once

// Menu commands.
inline constexpr int LW_ABOUT = 0, LW_EARTH = 300, LW_MARS = 301, LW_SAVE_ENV = 303,
                     LW_SAVE_APT = 304, LW_SAVE_NAV = 305, LW_QUIT = 307, LW_PICK_LANDUSE = 620,
                     LW_NEXT_TOOL = 621, LW_FLATTEN = 623;

// The left edge of the latitude and longitude fields of the map modes.
inline constexpr float kLatLonX = 80.0f;

// The start after the frame's: the defaults, the preferences, the planet's
// databases and the scenery file they lead to, the map for the mode.
void LW_start();

// Makes `mode` (0..4) the edit mode and places the map rectangle for it.
void setup_for_mode(int mode);

// Makes the file that holds (lat, lon) the edited one, after the question
// about its unsaved changes (without Cancel). A position within 0.02 degree
// of the last one asked for does nothing.
void move_to_right_file(float lat, float lon);
// Forgets the last position asked for, so the next move always loads.
void LW_forget_position();

// The question about unsaved changes of the scenery file (type 0), the
// airport database (3) or the navaid database (4): 1 when the caller may go
// on, 0 when the user cancelled.
int handle_save(int type, int dirty, int can_cancel);

// Lowers every corner of each wet quad to the quad's lowest corner, in four
// passes over even and odd quads.
void flatten_water();

// The editor's navigation load: navaids and airports of the planet, the
// packages' airports over them, then the file at the saved corner.
void read_planet_nav();
