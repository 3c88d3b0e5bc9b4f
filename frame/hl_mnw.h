// The frame: the event procedure that runs one pass of every program's loop,
// the window procedure that turns window messages into the input state of
// `mnw`, the display mode, the window with its OpenGL context, the shutdown,
// and the window switch and start-up screen. Menus, clicks and keys: hl_menu.h.
#pragma once

#include <string>

#include "frame/hl_menu.h"
#include "platform/linux/os.h"

// The class of the programs' windows; each window is titled with its
// program's own name so that task bars tell them apart.
inline constexpr const char* WINDOW_CLASS = "Solvanes";

// One pass: pump, clock, governor, mouse state, the program's update, menus,
// help balloon, cursor, swap. Before it a resting companion waits for input,
// after the swap the simulator waits out the display's period (see
// mnw_pacing); with the free pacing it never sleeps.
void MACIBM_event_proc();
// The window procedure: every message of the window comes through here.
void IBM_handlewin(const os_event& ev);
// 1: switch the display to x_res_now by y_res_now at col_res_now bits when
// asked for (0 when the platform refuses, 1 otherwise); 0: back to the user's mode.
int MACIBM_setres(int init_call);
// Makes the window and its OpenGL context current; 1 on success, 0 on any failure.
int MACIBM_getcontext();
// Shuts down in order; a normal exit also writes the preferences.
void MACIBM_finishup(int is_normal_exit);
// Makes window `new_top_win` the open one (0 the main view, -1 the start-up
// screen with its picture): its title and size from the program's window
// table, centred on the design area, input and menus reset, its background
// prepared. In the simulator it also starts and stops the looping sounds
// and carries out what leaving or entering some windows means; from_str
// says why ("select airport" and "planet region" start flights).
void MACIBM_startwind(int new_top_win, const std::string& from_str);
// Uploads the current window's background as texture 480: scratch_array, or
// in the simulator's main view the panel image of the current view.
void MACIBM_update_back_texes();
// Draws the start-up screen with a message and a progress bar that grows by
// a hundredth at each call (at least 2 %, full from the 101st), and shows it.
// Only while plot_init_lights is set, and only when STARTUP_REDRAW_SEC of the
// pass clock have gone by since it was last drawn (or the window was switched
// since): a call in between only moves the bar on for the next drawing.
inline constexpr float STARTUP_REDRAW_SEC = 0.2f;
void MACIBM_showinit(const std::string& init_string);
// One loading step that moves the bar on by `calls` hundredths at once (as
// that many calls of MACIBM_showinit would), drawn at most once.
void MACIBM_showinit_steps(const std::string& init_string, int calls);

// The pass clock (seconds); the program clock unless a test gives another.
using mnw_clock = float (*)();
void MNW_set_clock(mnw_clock clock);
// A routine run at the start of every pass, before the pass takes in its
// messages, whichever loop runs the pass (the program's own, a dialog's, an
// alert's): the scripted input of the end-to-end tests. Null for none.
using mnw_pass_hook = void (*)();
void MNW_set_pass_hook(mnw_pass_hook hook);
// What closing the window (the window manager's close request) does. With no
// routine the program ends at once, as after its quit command. With one, a
// modal window that is up ends as cancelled, and the routine is called after
// the pass, from the program's own loop (MACIBM_run_pass), so a program with
// unsaved changes can ask about them; the program ends only if it sets g_done.
using mnw_close_hook = void (*)();
void MNW_set_close_hook(mnw_close_hook hook);
// How often a pass runs while nothing happens. Every pass still runs whole;
// only the time between passes changes.
enum mnw_pacing {
  // A pass follows the previous one at once: tests driving passes themselves.
  MNW_PACE_FREE,
  // The companion programs: left alone (no input for REST_AFTER_SEC, nothing
  // animating) a pass runs every REST_PERIOD_SEC, waiting for input in
  // between; the first input ends the wait and is answered in that pass.
  MNW_PACE_REST,
  // The simulator: a pass every frame, but a pass whose swap came back before
  // the display's refresh period waits out the rest of it, so the program
  // never draws faster than the display shows (DISPLAY_HZ_UNKNOWN where the
  // display does not say).
  MNW_PACE_DISPLAY,
};
inline constexpr double REST_AFTER_SEC = 1.0;
inline constexpr double REST_PERIOD_SEC = 0.2;
inline constexpr double DISPLAY_HZ_UNKNOWN = 60.0;
// Set by the program's loop before its first pass; free until then.
void MNW_set_pacing(mnw_pacing pacing);
// A scripted run (the end-to-end tests' input, a run asked to end after a
// number of passes) keeps the full rate whatever the pacing: its passes are
// counted, not timed.
void MNW_set_scripted(bool scripted);
// Something on the screen moves by itself in this pass (a spin, the drawn
// controls swinging): the full rate holds for another REST_AFTER_SEC.
void MNW_keep_awake();
// A text cursor blinks in this pass: it keeps the full rate as long as input
// came within CARET_BLINK_SEC, and after that blinks at the rest rate (a
// search field that is always being edited would otherwise never rest).
inline constexpr double CARET_BLINK_SEC = 5.0;
void MNW_caret_blinks();
// What the pacing measures and waits with: the platform's clock, its wait
// for input and its sleep, and the display's refresh rate (0 unknown). Tests
// give their own; null puts the platform's back.
struct mnw_pace_io {
  double (*now)();
  bool (*wait_input)(double sec);  // true when input came before the time ran out
  void (*sleep)(double sec);
  double (*refresh_hz)();
};
void MNW_set_pace_io(const mnw_pace_io* io);
// One pass of the program's own loop: MACIBM_event_proc, then the program's
// answer to a close request that came in. Modal loops call MACIBM_event_proc.
void MACIBM_run_pass();
// Puts the frame's own pass state back to its start values, as at program start.
void MNW_reset_pass_state();
