// The console code's shared state: the link's buffers and the panel's state
// that the output side shows.
#pragma once

namespace console {

inline constexpr int kInputBytes = 200;
inline constexpr int kOutputBytes = 100;

// 0 until the start-up records have been built; the avionics master switch
// clears it so that they go out again.
extern int panel_inited;
extern unsigned char ser_new[kOutputBytes], ser_old[kOutputBytes], ser_res[kOutputBytes];

// The panel's state shown by the displays.
struct panel_state {
  int adf_ant = 1, adf_bfo = 0;
  int adf_timer_running = 0, adf_timer_showing = 0;
  float adf_timer_sec = 0.0f;
  int show_rad1 = 0, show_rad2 = 0;
  int flash = 0;
  float last_flash_time = 0.0f;
};
extern panel_state panel;

// Any console part declared.
bool any_part();
// The switch panel's, radios' and autopilot panel's commands (after the
// flight controls, when the switch panel is declared).
void panel_bytes(unsigned char command, unsigned char value);
// The open port's descriptor, -1 while closed (tests).
int link_descriptor();
// Everything back to a fresh start, the link closed (tests).
void reset_for_test();
void reset_panel_for_test();
void reset_input_for_test();

}  // namespace console
