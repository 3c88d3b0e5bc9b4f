#include "frame/hl_mnw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>

#include "frame/hl_alert_window.h"
#include "frame/hl_app.h"
#include "frame/hl_background.h"
#include "frame/hl_bitmap.h"
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "frame/hl_menu.h"
#include "frame/hl_movie.h"
#include "frame/hl_test_script.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_thread.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"

namespace {

// The interval flags: each fires in the first pass after its interval.
constexpr int PUFFS = 9;
const float puff_interval[PUFFS] = {10.0f, 5.0f, 2.0f, 1.0f, 0.5f, 0.2f, 0.1f, 0.05f, 0.025f};
int* const puff_flag[PUFFS] = {&mnw.puff01, &mnw.puff02, &mnw.puff05, &mnw.puff1, &mnw.puff2,
                               &mnw.puff5,  &mnw.puff10, &mnw.puff20, &mnw.puff40};

struct pass_state {
  float ot[PUFFS] = {};  // real time at which each flag last fired
  float last_time_FM = 0.0f, last_time_UI = 0.0f;
  long cntr_FM = 0, cntr_UI = 0;
  float start_time = 0.0f;
  bool start_taken = false;
  float time1 = 0.0f;
  float prev_mx = 999.0f, prev_my = 999.0f;
  bool have_pointer = false;  // the pointer's last place in the window is known
  int pointer_x = 0, pointer_y = 0;  // in window pixels, y down
  int OS_mouse_showing = 1;
  int have_created_ibm_win = 0;
  int have_done_first_update = 0;
  int counter_now = 0;  // start-up screen messages so far
  // When the start-up screen was last drawn, and whether it has been since
  // the last window switch.
  float startup_drawn_at = 0.0f;
  bool startup_drawn = false;
  int full_passes = 0;
  long passes_done = 0;  // full passes, whatever the run
  int close_asked = 0;  // a close request waits for the program's own loop
  // Pacing, on the pace clock (seconds).
  mnw_pacing pacing = MNW_PACE_FREE;
  bool scripted = false;
  bool pace_started = false;
  double awake_at = 0.0;      // the last input or animation
  double input_at = 0.0;      // the last input
  double pass_began_at = 0.0;  // a resting companion's last pass
  double swapped_at = 0.0;    // the simulator's last pass end
  bool drew_nothing = false;  // this pass's drawing left out (a minimised window)
};
pass_state g;

double os_now() { return OS_clock_sec(); }
const mnw_pace_io platform_pace_io = {os_now, OS_wait_events, OS_sleep_sec, OS_display_refresh_hz};
mnw_pace_io g_pace = platform_pace_io;

mnw_clock g_clock = time_sec;
mnw_pass_hook g_pass_hook = nullptr;
mnw_close_hook g_close_hook = nullptr;
bool g_in_close_hook = false;

// Test hooks, 0 when not asked for. AVIORA_TEST_PASSES=N closes the window
// after N full passes, by a quit message through the real event queue;
// AVIORA_TEST_FATAL=N raises a fatal alert at the end of full pass N, as a
// program's own failure would.
int test_env(const char* name) {
  const char* s = std::getenv(name);
  const int n = s ? std::atoi(s) : 0;
  return n < 0 ? 0 : n;
}
// Read at each pass (a lookup in the environment), so that a test can set it.
int test_passes() { return test_env("AVIORA_TEST_PASSES"); }
int test_fatal_pass() {
  static const int n = test_env("AVIORA_TEST_FATAL");
  return n;
}

bool is_simulator() { return hl_program == PROGRAM_SIMULATOR; }

// The pacing in force: scripted runs and runs that end after a number of
// passes keep the full rate.
mnw_pacing pacing() {
  if (g.scripted || test_passes() > 0 || test_fatal_pass() > 0) return MNW_PACE_FREE;
  return g.pacing;
}

// The simulator's frame rate: the display's refresh.
double target_hz() {
  const double hz = g_pace.refresh_hz();
  return hz > 0.0 ? hz : DISPLAY_HZ_UNKNOWN;
}

// AVIORA_PASS_LOG=FILE: once a second the file is replaced by one line, the
// full passes so far and the pass clock, for a benchmark that watches a
// program left alone (the file is its only reader).
void pass_log(long passes) {
  static const char* const path = std::getenv("AVIORA_PASS_LOG");
  if (!path || !*path || !mnw.puff1) return;
  const std::string file = path, part = file + ".part";
  std::FILE* f = std::fopen(part.c_str(), "w");
  if (!f) return;
  // The simulator's frame-rate target after them (0 for a companion).
  const double hz = pacing() == MNW_PACE_DISPLAY ? target_hz() : 0.0;
  std::fprintf(f, "%ld %.4f %.1f\n", passes, (double)mnw.real_time, hz);
  if (std::fclose(f) == 0) std::rename(part.c_str(), file.c_str());
}

// AVIORA_START_LOG=FILE: each start-up screen message appends a line, the
// pass clock, 1 when the screen was drawn for it (0 when only the bar moved)
// and the message, for the tests that count the start's drawings.
void start_log(float now, bool drawn, const std::string& message) {
  static const char* const path = std::getenv("AVIORA_START_LOG");
  if (!path || !*path) return;
  std::FILE* f = std::fopen(path, "a");
  if (!f) return;
  std::fprintf(f, "%.4f %d %s\n", (double)now, drawn ? 1 : 0, message.c_str());
  std::fclose(f);
}

// A resting companion waits, before its pass, for input or for the rest
// period since its last pass. The wait is not pass time: the governor's
// periods leave it out, as they leave out time spent in another window.
void rest_before_pass() {
  if (pacing() != MNW_PACE_REST || !g.have_done_first_update) return;
  const double now = g_pace.now();
  if (!g.pace_started) {
    g.pace_started = true;
    g.awake_at = g.input_at = now;
  }
  const double due = g.pass_began_at + REST_PERIOD_SEC;
  if (now - g.awake_at < REST_AFTER_SEC || now >= due) {
    g.pass_began_at = now;
    return;
  }
  g_pace.wait_input(due - now);
  const double after = g_pace.now();
  g.last_time_FM += (float)(after - now);
  g.last_time_UI += (float)(after - now);
  // A rest pass counts from when it was due: a wake-up a little late does
  // not slow the rate, one far behind starts the count afresh.
  g.pass_began_at = (after >= due && after < due + REST_PERIOD_SEC) ? due : after;
}

// After its swap, a simulator pass that came back early waits out the rest
// of the display's period.
void pace_after_swap() {
  if (pacing() != MNW_PACE_DISPLAY) return;
  const double period = 1.0 / target_hz();
  double now = g_pace.now();
  // Less than half a millisecond short is on time: a swap that waited for
  // the display comes back within that of its period.
  if (g.pace_started && now - g.swapped_at < period - 0.0005) {
    g_pace.sleep(period - (now - g.swapped_at));
    now = g_pace.now();
  }
  g.pace_started = true;
  g.swapped_at = now;
}

// Input, a drag, a held key or a recording keep a companion at its full rate.
void note_awake_state() {
  if (mnw.now_dragging || mnw.any_key_is_down || mnw.movie_in_prog) MNW_keep_awake();
}

// The pointer in the current window's units, from window pixels.
void pointer_to_window() {
  mnw.mx = (float)g.pointer_x / mnw.xy_scale - mnw.win_x - mnw.x_off;
  mnw.my = (float)(mnw.y_res_now - g.pointer_y) / mnw.xy_scale - mnw.win_y;
}

void pointer_at(int x, int y) {
  g.have_pointer = true;
  g.pointer_x = x;
  g.pointer_y = y;
  pointer_to_window();
}

bool frame_window(int w) { return w >= 996 && w <= 999; }

void profile(const char* label, int is_last) {
  if (mnw.track_cpu) profile_chart(label, is_last);
}

void interval_flags() {
  for (int k = 0; k < PUFFS; k++) {
    int fire = (g.ot[k] + puff_interval[k] < mnw.real_time) ? 1 : 0;
    if (fire) g.ot[k] = mnw.real_time;
    *puff_flag[k] = fire;
  }
}

// The flight-model period follows the measured time per main-view pass, the
// window period the time per window pass; each every tenth pass of its kind.
void governor() {
  if (mnw.top_win == 0) {
    if (g.cntr_FM % 10 == 0) {
      mnw.rt_rat_FM = fltlim((mnw.real_time - g.last_time_FM) * 0.1f / mnw.prd_FM, 0.5f, 1.5f);
      mnw.prd_FM = fltlim(mnw.prd_FM * std::pow(mnw.rt_rat_FM, 0.25f), 0.001f, 0.08f);
      g.last_time_FM = mnw.real_time;
    }
    g.cntr_FM++;
    g.last_time_UI = mnw.real_time;
  } else {
    if (g.cntr_UI % 10 == 0) {
      mnw.rt_rat_UI = fltlim((mnw.real_time - g.last_time_UI) * 0.1f / mnw.prd_UI, 0.5f, 1.5f);
      mnw.prd_UI = fltlim(mnw.prd_UI * std::pow(mnw.rt_rat_UI, 0.25f), 0.0001f, 9999.9f);
      g.last_time_UI = mnw.real_time;
    }
    g.cntr_UI++;
    g.last_time_FM = mnw.real_time;
  }
}

void mouse_state() {
  mnw.delay_dragging = (mnw.now_dragging && mnw.real_time > mnw.m_down_time + 0.25f) ? 1 : 0;
  mnw.mouse_double_clicked =
      (mnw.mouse_clicked && mnw.real_time < mnw.m_down_time + 0.25f) ? 1 : 0;
  if (mnw.mouse_clicked) {
    mnw.now_dragging = 1;
    mnw.m_move_time = mnw.m_down_time = mnw.real_time;
  }
  if (mnw.mouse_lifted) {
    mnw.now_dragging = 0;
    mnw.delay_dragging = 0;
  }
  float dx = flt_abs(mnw.mx - g.prev_mx), dy = flt_abs(mnw.my - g.prev_my);
  bool moved = is_simulator() ? (dx >= 0.5f || dy >= 0.5f) : (dx > 0.5f || dy > 0.5f);
  if (moved) {
    mnw.m_move_time = mnw.real_time;
    g.prev_mx = mnw.mx;
    g.prev_my = mnw.my;
  }
}

// Blinking elements draw in colours 71 to 74, which swing with this.
float pulse() {
  float p = 0.7f + 0.3f * std::sin(15.0f * mnw.real_time);
  OGL_assigncolor(71, p, p, p);
  OGL_assigncolor(72, p, 0.2f * p, 0.2f * p);
  OGL_assigncolor(73, p, p, 0.2f * p);
  OGL_assigncolor(74, 0.2f * p, p, 0.2f * p);
  return p;
}

void frame_rate_check() {
  if (g.cntr_FM == 5) g.time1 = mnw.real_time;
  if (g.cntr_FM == 6 && mnw.real_time - g.time1 < 0.4f) mnw.framerateOK = 1;
}

// Moving along the menu bar with a menu open switches menus without a click.
void menu_hover() {
  if (mnw.menu_up < 0) return;
  for (int m = 0; m < 1520; m++) {
    if (mnw.menu_prnt[m] != -1 || m == mnw.menu_up) continue;
    if (flt_box(mnw.mx, mnw.my, mnw.menux1[m], mnw.menuy1[m], mnw.menux2[m], mnw.menuy2[m]))
      MACIBM_handleclick(0);
  }
}

void help_balloon() {
  if (stl.help_message.empty() || mnw.real_time - mnw.m_move_time <= 1.0f) return;
  int len = (int)stl.help_message.size();
  float h = fltlim((float)((len / 50) * 10 + 20), 60.0f, 200.0f);
  float x = fltlim(mnw.mx - 400.0f, 10.0f - mnw.win_x, 1014.0f - mnw.win_x - 400.0f);
  float y = fltlim(mnw.my, 10.0f - mnw.win_y, 748.0f - mnw.win_y - h);
  BTN_frame2(14, x - 10.0f, y - 10.0f, 420.0f, h + 20.0f, "");
  OGL_string(42, x + 3.0f, y + h - 10.0f, stl.help_message, 394.0f, 100);
}

void cursor() {
  if (mnw.real_time - mnw.m_move_time > 10.0f) mnw.cursor_type = 1;
  if (mnw.cursor_type != 0 && g.OS_mouse_showing) {
    OS_show_cursor(false);
    g.OS_mouse_showing = 0;
  }
  if (mnw.cursor_type == 0 && !g.OS_mouse_showing) {
    OS_show_cursor(true);
    g.OS_mouse_showing = 1;
  }
  if (mnw.cursor_type < 2 || mnw.cursor_type > 11) return;
  static const int cell[10][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}, {2, 1},
                                  {3, 1}, {2, 0}, {3, 0}, {4, 1}, {4, 0}};
  int c = cell[mnw.cursor_type - 2][0], r = cell[mnw.cursor_type - 2][1];
  if (mnw.cursor_type >= 10 && mnw.now_dragging) c = 5;
  float s1 = (32.0f * c + 200.0f) / 512.0f, t1 = (32.0f * r + 293.0f) / 512.0f;
  float s2 = s1 + 30.0f / 512.0f, t2 = t1 + 30.0f / 512.0f;
  float x1 = mnw.mx - 15.0f, y1 = mnw.my - 15.0f, x2 = mnw.mx + 15.0f, y2 = mnw.my + 15.0f;
  OGL_2dquad(468, 45, 1.0f, x1, y1, s1, t1, x1, y2, s1, t2, x2, y2, s2, t2, x2, y1, s2, t1, 1, 5);
}

}  // namespace

void MNW_set_clock(mnw_clock clock) { g_clock = clock ? clock : time_sec; }

void MNW_set_pass_hook(mnw_pass_hook hook) { g_pass_hook = hook; }

void MNW_reset_pass_state() { g = pass_state(); }

void MNW_set_close_hook(mnw_close_hook hook) { g_close_hook = hook; }

void MNW_set_pacing(mnw_pacing pacing) { g.pacing = pacing; }

void MNW_set_scripted(bool scripted) { g.scripted = scripted; }

void MNW_keep_awake() {
  if (g.pacing == MNW_PACE_REST) g.awake_at = g_pace.now();
}

void MNW_caret_blinks() {
  if (g.pacing != MNW_PACE_REST) return;
  const double now = g_pace.now();
  if (now - g.input_at < CARET_BLINK_SEC) g.awake_at = now;
}

void MNW_set_pace_io(const mnw_pace_io* io) { g_pace = io ? *io : platform_pace_io; }

void MACIBM_run_pass() {
  MACIBM_event_proc();
  if (!g.close_asked || g_done) return;
  g.close_asked = 0;
  if (!g_close_hook) {
    g_done = 1;
    return;
  }
  g_in_close_hook = true;
  g_close_hook();
  g_in_close_hook = false;
}

void MACIBM_event_proc() {
  rest_before_pass();
  if (g_pass_hook) g_pass_hook();
  interval_flags();
  profile("init", 0);

  return_hit = 0;
  mnw.mouse_clicked = 0;
  mnw.mouse_lifted = 0;
  mnw.key_hit = 0;
  stl.help_message.clear();
  if (mnw.top_win == -1) mnw.top_win = 0;

  OS_set_window_proc(IBM_handlewin);
  OS_pump_events();
  if (is_simulator()) {
    // Datagrams are announced to the window procedure as they would arrive,
    // one notification each, while one waits; a flood is left for the next
    // pass so that the pass still ends.
    for (int n = 0; n < 200 && APP_net_waiting(); n++) {
      os_event ev;
      ev.type = OS_EV_SOCKET;
      ev.param = 1;
      IBM_handlewin(ev);
    }
    APP_net_apply();
    if (mnw.mouse_clicked) APP_click_sound();
  }
  // Until the window has been painted once, passes only pump messages.
  if (!g.have_done_first_update) return;
  // The close a test asked for after its last full pass is answered at once:
  // a further frame would never be looked at.
  if (g.close_asked && test_passes() > 0 && g.full_passes >= test_passes()) return;

  profile("event", 0);
  if (!g.start_taken) {
    g.start_time = g_clock();
    g.start_taken = true;
  }
  mnw.real_time = g_clock() - g.start_time;

  governor();
  mouse_state();
  float p = pulse();
  frame_rate_check();
  mnw.cursor_type = 0;
  mnw.pulse_alpha = p;
  menu_hover();

  // A minimised window shows nothing: the pass runs all of its drawing with
  // the rasteriser left out, and nothing is swapped.
  g.drew_nothing = pacing() != MNW_PACE_FREE && !mnw.movie_in_prog && OS_window_minimised();
  if (g.drew_nothing) TEST_thin_drawing(true);

  profile("menu", 0);
  if (!frame_window(mnw.top_win)) {
    APPLICATION_update();
    mnw.first_miss_cycle = 0;
  }
  profile("fill", 0);
  MACIBM_draw_menus();
  help_balloon();
  profile("help", 0);
  cursor();
  OGL_sbuf();
  if (g.drew_nothing) TEST_thin_drawing(false);
  if (mnw.movie_in_prog) MOV_addframe();
  APP_pass_end();
  note_awake_state();
  pass_log(++g.passes_done);
  pace_after_swap();
  profile("end", 1);

  if (test_passes() > 0 || test_fatal_pass() > 0) {
    ++g.full_passes;
    if (g.full_passes == test_passes()) OS_post_quit();
    if (g.full_passes == test_fatal_pass())
      APP_alert("A fatal alert asked for by the test.", "", "", "", ALERT_FATAL);
  }
}

void IBM_handlewin(const os_event& ev) {
  const bool sim = is_simulator();
  if (ev.type >= OS_EV_KEYDOWN && ev.type <= OS_EV_TEXT && g.pacing == MNW_PACE_REST)
    g.awake_at = g.input_at = g_pace.now();
  switch (ev.type) {
    case OS_EV_CREATE:
      g.have_created_ibm_win = 1;
      break;
    case OS_EV_DESTROY:
      if (g_close_hook) {
        // The program decides, from its own loop, once any modal window is
        // gone: an alert, prompt or file dialog that is up ends as cancelled.
        // A second request while the program is asking only cancels its question.
        if (frame_window(mnw.top_win)) MACIBM_startwind(0, "from update event");
        if (!g_in_close_hook) g.close_asked = 1;
        break;
      }
      // Without a program's own answer closing the window ends the program:
      // the loop stops and the program shuts down as after a quit command.
      MACIBM_startwind(0, "from update event");
      g_done = 1;
      break;
    case OS_EV_PAINT:
      if (!mnw.paused) {
        MACIBM_startwind(mnw.top_win, "from update event");
        g.have_done_first_update = 1;
      }
      break;
    case OS_EV_KEYDOWN:
      if (!sim || APP_key_hook(0x100, ev.vkey)) {
        MACIBM_handlekey((unsigned)ev.vkey);
        mnw.key_hit = 1;
        mnw.any_key_is_down = 1;
      }
      break;
    case OS_EV_KEYUP:
      if (!sim || APP_key_hook(0x101, ev.vkey)) {
        mnw.any_key_is_down = 0;
        APP_key_up();
      }
      break;
    case OS_EV_MOUSEMOVE:
      pointer_at(ev.x, ev.y);
      break;
    case OS_EV_LBUTTONDOWN:
    case OS_EV_RBUTTONDOWN:
      // A click counts where it happens, even when no move came first (a
      // window that opened under a resting pointer).
      pointer_at(ev.x, ev.y);
      if (!sim || APP_click_hook((int)mnw.mx, (int)mnw.my, 1)) {
        mnw.mouse_clicked = 1;
        MACIBM_handleclick(0);
      }
      break;
    case OS_EV_LBUTTONUP:
    case OS_EV_RBUTTONUP:
      if (!sim || APP_click_hook((int)mnw.mx, (int)mnw.my, 0)) mnw.mouse_lifted = 1;
      break;
    case OS_EV_MOUSEWHEEL:
      mnw.mouse_wheel += ev.wheel / 120;
      break;
    case OS_EV_SOCKET:
      if (sim && (ev.param == 1 || ev.param == 2)) APP_net_receive(ev.param);
      break;
    default:
      break;
  }
}

int MACIBM_setres(int init_call) {
  if (mnw.set_res_now == 0) return 1;
  if (init_call == 0) {
    OS_restore_display_mode();
    return 1;
  }
  int w = 0, h = 0, bits = 0;
  if (OS_display_mode_now(&w, &h, &bits) && w == mnw.x_res_now && h == mnw.y_res_now &&
      bits == mnw.col_res_now)
    return 1;
  int n = OS_display_mode_count();
  for (int i = 0; i < n; i++) {
    if (!OS_display_mode(i, &w, &h, &bits)) break;
    if (w == mnw.x_res_now && h == mnw.y_res_now && bits == mnw.col_res_now) {
      if (!OS_switch_display_mode(i)) return 0;
      break;
    }
  }
  return 1;
}

int MACIBM_getcontext() {
  OS_set_window_proc(IBM_handlewin);
  if (!OS_create_window(FRAME_program.name, mnw.x_res_now, mnw.y_res_now, mnw.col_res_now)) return 0;
  // The window announces itself through the procedure before anything else.
  OS_pump_events();
  if (!g.have_created_ibm_win) return 0;
  OS_show_window();
  if (!OS_make_gl_current()) return 0;
  return 1;
}

void MACIBM_finishup(int is_normal_exit) {
  const bool sim = is_simulator();
  THREAD_Cleanup();
  MOV_close();
  if (is_normal_exit) {
    handle_prefs(0, 7, res_path);
    if (FRAME_program.main_prefs_at_exit) handle_prefs(1, 7, gen_path);
  }
  APP_stop_plugins();
  APP_close_console();
  MACIBM_setres(0);
  APP_stop_devices();
  OS_destroy_window();
  FILE** streams[3] = {&xer, &cyc, &dat};
  for (FILE** s : streams) {
    if (!sim && s != &xer) continue;
    if (*s) std::fclose(*s);
    *s = nullptr;
  }
}

namespace {

// What the background texture last got. The same image unchanged, with the
// same filter, is not sent again: a start asked for it several times, and
// each sending is a fresh 4 MB texture the software renderer clears and
// fills. A fingerprint of its bytes tells an unchanged image.
struct background_sent {
  const unsigned char* image = nullptr;  // none sent yet
  std::size_t print = 0;
  bool smooth = false;
} g_back;

void send_background() {
  ren.tex_dx_tot[480] = ren.tex_dy_tot[480] = 1024.0f;
  unsigned char* image = APP_background_image();
  const std::size_t print =
      image ? std::hash<std::string_view>{}(std::string_view((const char*)image, IMAGE_BUFFER_BYTES)) : 0;
  const bool smooth = mnw.xy_scale > 1.01f;  // the texture's filter follows the window's scale
  if (image && g_back.image == image && g_back.print == print && g_back.smooth == smooth) return;
  OGL_background_loaded(image);
  OGL_load_tex("background texture", 480, 0, -107, GL_RGBA, image);
  g_back = {image, print, smooth};
}

}  // namespace

void MACIBM_startwind(int new_top_win, const std::string& from_str) {
  const int old_win = mnw.top_win;
  plot_init_lights = 1;
  g.startup_drawn = false;  // a new window's first message is shown at once
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  APP_window_switching(old_win, new_top_win, from_str);

  mnw.win_dx = (float)mnw.x_res_now;
  mnw.win_dy = (float)mnw.y_res_now;
  std::string title;
  float dx = 0.0f, dy = 0.0f;
  if (FRAME_window_entry(new_top_win, &title, &dx, &dy)) {
    stl.win_name = title;
    if (dx > 0.0f && dy > 0.0f) {
      mnw.win_dx = dx;
      mnw.win_dy = dy;
    }
  }
  mnw.entry_field = -1;
  mnw.menu_up = -1;
  mnw.top_win = new_top_win;

  // Centred on the design area; the simulator keeps the corner on it, the
  // companion programs only its height (their main view starts at the
  // screen's left edge).
  mnw.win_x = (float)intround((1024.0f - mnw.win_dx) * 0.5f);
  mnw.win_y = (float)intround((768.0f - mnw.win_dy) * 0.5f);
  if (is_simulator()) mnw.win_x = fltmax2(mnw.win_x, 0.0f);
  mnw.win_y = fltmax2(mnw.win_y, 0.0f);
  // The pointer has not moved, but the window under it has.
  if (g.have_pointer) pointer_to_window();

  mnw.now_dragging = 0;
  mnw.mouse_clicked = 0;
  mnw.mouse_wheel = 0;
  mnw.mouse_is_joy = 0;
  mnw.menux1[MENU_POPUP] = mnw.menuy1[MENU_POPUP] = -1.0f;
  mnw.menux2[MENU_POPUP] = mnw.menuy2[MENU_POPUP] = -1.0f;

  // The window's background: plain window colour, or the start-up picture.
  if (!is_simulator() || new_top_win != 0) {
    const unsigned char fill[4] = {(unsigned char)(col_rgb[30][0] * 255.0f),
                                   (unsigned char)(col_rgb[30][1] * 255.0f),
                                   (unsigned char)(col_rgb[30][2] * 255.0f), 255};
    // One row texel by texel, then copied down the image row by row.
    const size_t row = 1024 * 4;
    for (size_t i = 0; i < row; i += 4) std::memcpy(scratch_array + i, fill, 4);
    for (size_t at = row; at < (size_t)IMAGE_BUFFER_BYTES; at += row)
      std::memcpy(scratch_array + at, scratch_array, std::min(row, (size_t)IMAGE_BUFFER_BYTES - at));
  }
  if (new_top_win == -1) OGL_texbmp(-102, 0, -107, "intro.bmp");
  send_background();
}

void MACIBM_update_back_texes() {
  // The start-up screen's picture was sent when the screen opened and stays
  // its background until the first window opens: what the loading leaves in
  // the image buffer meanwhile is not for showing.
  if (mnw.top_win == -1) return;
  send_background();
}

void MACIBM_showinit(const std::string& init_string) { MACIBM_showinit_steps(init_string, 1); }

void MACIBM_showinit_steps(const std::string& init_string, int calls) {
  if (!plot_init_lights || calls < 1) return;
  // Every message moves the bar on, but the screen is drawn again only a
  // fifth of a second after it last was: a start names some fifty steps,
  // most of them milliseconds apart, and each drawing is a whole frame the
  // rasteriser fills and the display takes in (some forty frames were a
  // sixth of a start's processor time).
  const int counter_now = g.counter_now + calls - 1;
  g.counter_now += calls;
  const float now = g_clock();
  const bool draw =
      !g.startup_drawn || now < g.startup_drawn_at || now - g.startup_drawn_at >= STARTUP_REDRAW_SEC;
  start_log(now, draw, init_string);
  if (!draw) return;
  g.startup_drawn = true;
  g.startup_drawn_at = now;
  if (mnw.top_win == -1) {
    OGL_plot_background();
  } else {
    OGL_setstate(1, 0, 3, 4, 9, 11);
    OGL_setcolorINDEX(30, 1.0f);
    glBegin(GL_QUADS);
    glVertex2f(mnw.x1_pix, mnw.y1_pix);
    glVertex2f(mnw.x1_pix, mnw.y2_pix);
    glVertex2f(mnw.x2_pix, mnw.y2_pix);
    glVertex2f(mnw.x2_pix, mnw.y1_pix);
    glEnd();
  }
  // Positions on the design area: the window's corner is taken off.
  const float ox = -mnw.win_x, oy = -mnw.win_y;
  BTN_frame2(15, ox + 10.0f, oy + 31.0f, 310.0f, 206.0f, "");
  OGL_string(45, ox + 22.0f, oy + 215.0f, ALERT_startup_credit, 280.0f, 100);
  if (is_simulator()) {
    OGL_string(45, ox + 22.0f, oy + 185.0f, stl.text[385], 280.0f, 100);
    OGL_string(51, ox + 22.0f, oy + 155.0f, stl.text[406], 280.0f, 100);
    OGL_string(51, ox + 22.0f, oy + 105.0f, stl.text[407], 280.0f, 100);
  }
  float r = fltlim((float)counter_now / 100.0f, 0.02f, 1.0f);
  float e = 8.0f + 1008.0f * r;
  BTN_frame1(4, ox + 512.0f, oy + 15.0f, 1008.0f, 0);
  BTN_frame1(5, ox + (8.0f + e) / 2.0f, oy + 15.0f, e - 8.0f, 0);
  OGL_string(57, ox + 22.0f, oy + 65.0f, init_string, 280.0f, 100);
  OGL_sbuf();
}
