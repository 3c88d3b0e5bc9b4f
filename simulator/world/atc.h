// Air traffic control: the controllers' phrases, the active runway, the
// terminal information broadcast and the random calls on the frequency.
// Every builder appends one spoken element to a phrase; numbers a controller
// reads digit by digit are written as spaced digits ("2 7 0"), a digit
// outside 0..9 as '0'. Main thread only.
#pragma once

#include <string>

// The traffic-control module's own timers and flags, beside atc and fpl.
struct atc_module_state {
  float time_next_vec = 0.0f;      // s: earliest next approach vector
  int old_hdg_des_ma = 0;          // degrees magnetic: last vector heading
  int old_alt_des_ft = 0;          // feet: last vector altitude
  float handoff_time = 0.0f;       // s: the pending hand-off to the centre
  float time_next_trans = 9.9e9f;  // s: earliest next en-route transmission
  int on_random = 0;               // 1 after a random call vectored the user
};
extern atc_module_state atc_mod;
// Back to the values above (program start).
void reset_atc_module();

// The request a pilot's call text carries: 3 vectors, 4 landing, 5 ILS,
// 6 localizer, 7 precision radar, 8 taxi, 9 take-off (each "request XXX"
// and a facility name), 10 wind, 11 altimeter, 12 missed approach,
// 13 emergency, 14 carrier, 15 frigate, 16 tanker, 17 brighter and
// 18 dimmer runway lights (three letters); 19 anything else.
int request_code(const std::string& text);
// The facility a "request XXX" text names: everything after its 11 characters.
std::string facility_name(const std::string& text);

// The user's spoken callsign from the design's file name: without its
// extension (its last 4 characters when they begin with a dot) up to its first
// blank ("Sky Kite.acf" gives "Sky").
std::string callsign_from_file_name(const std::string& name);

// Replaces *input with the spoken word of a digit or capital letter; any
// other character leaves it.
void get_phonetic(char w, std::string* input);
// A random aircraft type fitting an altitude z (feet above sea level).
void app_rand_plane(std::string* input, float z);
// "1 1 8 point 3 0" for f1 118, f2 30.
void app_freq(std::string* input, int f1, int f2);
// Four random octal digits, spaced.
void app_squawk(std::string* input);
// "runway " and the spoken active runway end of the airport; nothing for an
// airport without runways.
void app_current_rway_string(std::string* input, int apt_wrl_use, int check_lwf);
// A heading rounded to hownear degrees, 360 for north, as three spaced digits.
void app_heading_string(std::string* input, int h, int hownear);
// "altimeter 2992" or, with metric pressure, "area QNH 1013".
void app_altimeter_string(std::string* input, float baro_inhg);
// The wind phrase: calm, light and variable, or direction and speed with a
// variation range above 10 degrees and a gust from 6 kt.
void app_wind_string(std::string* input, int wnd_dir, int wnd_spd, int shr_dir, int shr_spd);
// Opens a transmission: us != 0 replaces *input with the user's callsign and
// spoken registration; us 0 appends a random other aircraft's registration.
void start_command_string(std::string* input, int us);

// The runway in use at an airport and from which end (direction 1 its own
// end, -1 the reciprocal): a localizer within 5 nm decides, else the wind
// above 5 kt with a bonus for length; else runway 0 from its own end.
// ILS_to_use is written only when ils_loc_found becomes 1. check_lwf lets
// the airport's weather report give the wind when real weather is in use.
void get_active_rway(int apt_wrl_use, int* rwy_wrl_use, int* direction, int* ils_loc_found,
                     int* ILS_to_use, int check_lwf);

// Builds, shows and speaks the airport's terminal information broadcast.
void get_ATIS(int apt_wrl_use);

// One call on the frequency to another aircraft or, as the flags allow, to
// the user: 1 when it just vectored the user around traffic, else 0.
int make_random_call(int can_be_us, int can_change_frq);

// What the controllers need from the layers above: the tanker's loading and
// placing (slot, pitch, heading, roll, local x, y, z, speed, mode) and the
// flight-plan window's opening. The program supplies them at start; a
// missing one does nothing.
struct atc_hooks {
  int (*load_plane)(int p) = nullptr;
  void (*place_aircraft)(int p, float the, float psi, float phi, float x, float y, float z,
                         float v_msc, int mode) = nullptr;
};
void ATC_set_hooks(const atc_hooks& h);

// The wind phrase of the first wind layer, each value cut to whole numbers.
void app_first_layer_wind(std::string* input);
// "turn left heading " or "turn right heading " toward a magnetic heading
// from the user's, no turn at all counting as left.
void app_turn_phrase(std::string* input, int heading_mag);

// One approach-vector computation: the joining circle beside a final course
// loc_heading (true, whole degrees) ending at a navaid at (x_dest, z_dest)
// with elevation h_dest (metres), and the heading and altitude that lead the
// user's aircraft onto it.
struct approach_solution {
  double dis_to_field = 0.0;  // m
  float deg_off_loc = 0.0f;   // bearing to the navaid less the course, -180..180
  double circ_rad = 0.0;      // m
  double center_x = 0.0, center_z = 0.0;
  int true_heading = 0;  // 0..359
  int hdg_des_ma = 0;    // magnetic, a multiple of 5
  int alt_des_ft = 0;    // a multiple of 500
};
approach_solution approach_vector(double x_dest, double z_dest, double h_dest, int loc_heading);

// Metres from the destination at which the centre hands a flight at this
// height (local frame, metres) to approach: 20 nm on the ground, 100 nm at
// 30,000 ft, growing linearly beyond.
double descent_distance_m(double height_m);

// One step of the filed flight plan's dialogue; ack 1 right after the
// pilot's check-in call, 0 for the controller's own periodic step.
void handle_plan(int ack);
// The controller's answer to a pilot's request text.
void controller_respond(std::string request);
// The landing signal officer's calls on a carrier approach, judged from the
// user's aircraft; called every five seconds.
void LSO_respond();
