// The frame's record: window and resolution, the virtual screen, windows,
// mouse and keys, timers, joystick and equipment settings, data-output switches.
#pragma once

struct mnw_struct {
  // requested and current display mode
  int x_res_req, y_res_req, col_res_req, set_res_req;
  int x_res_now, y_res_now, col_res_now, set_res_now;
  int tex_res;     // texture-resolution setting, 0..4
  int lang;        // language, -1 before one is chosen
  int keylist_up;  // show the key list at start

  // flight-model, interface and maximum frame periods (s)
  float prd_FM, prd_UI, prd_max;

  // the 1024 x 768 virtual screen inside the window
  float xy_scale, x_off, y_off;
  float x1_pix, x2_pix, y1_pix, y2_pix;
  float win_x, win_y;  // current window's corner

  // windows: -1 before the first, 0 the main view, 996..999 frame windows
  int top_win;
  int first_miss_cycle;
  int entry_field;  // text-entry focus
  float win_dx, win_dy;  // current window's size
  int menu_up;           // open menu, -1 none
  int menu_prnt[1520];   // -1 a menu on the bar, else the menu holding its parent item
  float menux1[1520], menuy1[1520], menux2[1520], menuy2[1520];  // title boxes
  int item_code[1520][300];  // the command an item sends
  int is_korean[1520][300];  // 1: the item text is in the Korean glyph encoding
  float itemx1[1520][300], itemy1[1520][300], itemx2[1520][300], itemy2[1520][300];  // item boxes
  int cursor_type;       // cursor wanted in this pass: 0 arrow, 1 none, 2..11 sprites
  int paused;            // the simulation is paused
  int replay_mode;       // a replay plays (0 none)

  // the panel background's vertical scroll (units): now, the step wanted
  // (0 up, 1 centre, 2 down) and each of the nine panel views' three offsets
  float look_up;
  int look_up_mode;
  float look_up_UP[9], look_up_CTR[9], look_up_DN[9];

  // mouse and keys, set by the window procedure and the pass
  float mx, my;  // mouse relative to the current window's corner
  int mouse_clicked, mouse_lifted, mouse_double_clicked;
  int now_dragging, delay_dragging;
  int mouse_wheel;  // wheel notches accumulated
  int mouse_is_joy;
  int key_hit, any_key_is_down;
  int key_pressed;  // character of the last key
  float m_move_time, m_down_time;

  // the pass clock, interval flags and frame-period governor
  float real_time;  // seconds since the first full pass
  int puff01, puff02, puff05, puff1, puff2, puff5, puff10, puff20, puff40;
  float rt_rat_FM, rt_rat_UI;
  float pulse_alpha;
  int framerateOK;

  // clock and date
  float zulu_time;
  int locl_date_jan1;
  int use_sys_time;
  float sys_offset_hours;
  float totl_time, locl_time;
  float timr_time;    // the stopwatch, 0..3,600 s
  int timer_running;  // the stopwatch runs

  // sound
  int sound_on, voice_on, headset_on, radio_chatter_on;
  int sound_avail, voice_avail;
  float vol_rat;

  // movie
  int movie_dx, movie_dy;
  float movie_framerate;
  int movie_in_prog;
  int has_QT_movie, movie_take;

  // data output
  int Binet[200], Bdisk[200], Bgraf[200], Breal[200];
  int Psumm[3];
  int disk_out;
  float dis_travelled;

  // joysticks and cockpit hardware
  float console_cal_min[9], console_cal_max[9];
  int joy_AXIS_use[15];
  int joy_BUTN_use[96];
  int joy_rev_axis[15];
  float lo_raw_dat[15], hi_raw_dat[15];
  float joy_null_rat[3], joy_power_rat[3], damp_rat[3];
  int eq_ped_nobrk, eq_ped_wibrk, eq_collective_box, eq_radio_stack, eq_throttle_box, eq_seat_device, eq_rcjoy,
      eq_extra_device, eq_console_yoke, eq_console_pedals, eq_console_quadrant, eq_console_centre,
      eq_console_switches, eq_console_brake_toggle;
  int start_qfl, track_net, track_cpu;
  int bps_rcv, bps_snd;  // datagram bytes received and sent since the last network report
  int fire_key_is_down;

  // 2-D map
  float map_zoom, map_pix_per_meter, map_os_x, map_os_z;
  float map_x1_pix, map_y1_pix, map_x2_pix, map_y2_pix;  // the map rectangle, window-relative
  int search_type;

  int cyc_out;  // dump the next flight-model sub-step to the cycle dump
  // the key map: the key letter of each of the 97 command slots
  signed char key[97];
  int typing_message;  // a chat message is being typed
  float miss_time;     // elapsed mission time (s)
  float YK_ptch, YK_roll, YK_hdng;  // the keyboard yoke, -1 to 1
  float AS_ptch, AS_roll, AS_hdng;  // the artificial stability's outputs, control units
  // joystick functions 1..26 moved in this poll, and their values
  int assigned[27];
  float axis[27];
  // read and written by plug-ins; zero until the devices set them
  int has_joy;
  float joy_raw_dat[15];            // this pass's raw value of each joystick axis
  int n_button_pressed[96];         // this pass's joystick button slots, non-zero while down
  int o_button_pressed[96];         // the previous pass's
  int dump_parts_props, dump_parts_wings, dump_parts_vstabs;
  int system_window;
};
