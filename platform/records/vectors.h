// Element types of the navigation and object vectors. A reader grows a
// vector by appending a copy of the matching prototype (zero_apt and so on)
// and then fills the new last element in place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One runway, taxiway ("x..") or helipad ("H..") of an airport. Lengths
// and widths are metres in the simulator and the file's feet in the companion
// programs; disp and blast always hold the file's packed feet.
struct vec_rwy_struct {
  int geo_ind;        // index into vec_rwy_geo, set by the region loader
  float lat, lon;     // centre of the pavement, degrees
  char num_str[3];    // designator characters, NUL-padded, no terminator when full
  float psi_true;     // true heading seen from the designator's own end, degrees
  float len, width;
  float disp, blast;  // packed: whole feet at the own end, fraction x 10000 at the other
  int code;           // lighting code: own end code / 1000, other end code % 1000
  int surf_tex;       // surface as the runway texture that shows it; 0 none given
  int shoulder;       // 0..2
  int markings;       // 0 none .. 3 full
  float roughness;    // 0..1
  signed char dis_left;  // 1 with distance-remaining signs
};

// A ramp start.
struct vec_sta_struct {
  float lat, lon;
  float psi;  // heading, degrees, within 0..360
  std::string sta_name;
};

// A windsock.
struct vec_soc_struct {
  float lat, lon;
  signed char lit;
};

// One airport. Elevation and tower height are metres in the simulator and
// feet in the companion programs. Frequencies are hundredths of a megahertz;
// 0 or less means the airport has no such facility.
struct vec_apt_struct {
  signed char inreg;  // 1 while a local airport of the loaded region
  int apt_type;       // 1 airport, 16 seaplane base, 17 heliport, 20 raised heliport
  char apt_id[5];     // NUL-padded, no terminator when all five are used
  std::string apt_name;
  float h;  // field elevation
  signed char atc_twr, def_bld, twr_vis;
  float twr_lat, twr_lon, twr_hgt;  // tower viewpoint; both 0 when none
  float bcn_lat, bcn_lon;           // rotating beacon; both 0 when none
  int bcn_typ;
  int int_AWOS;
  std::string str_AWOS;
  int int_unicom;
  std::string str_unicom;
  int int_clearance;
  std::string str_clearance;
  int int_ground;
  std::string str_ground;
  int int_tower;
  std::string str_tower;
  int int_approach;
  std::string str_approach;
  int int_departure;
  std::string str_departure;
  std::vector<vec_rwy_struct> rwy;
  std::vector<vec_sta_struct> sta;
  std::vector<vec_soc_struct> soc;
};

// One radio navaid. Elevation is metres in the simulator and feet in the
// companion programs; sqr_range_deg holds (range / 40)^2 x 1.5 in the
// simulator and the file's range in nautical miles in the companions.
struct vec_nav_struct {
  int type;  // 2 NDB, 3 VOR, 4 and 5 localizer, 6 glide slope, 7-9 markers, 12 DME
  float lat, lon;
  float h;
  int frq;  // kHz for an NDB, hundredths of a MHz for the VHF kinds; markers 0 in the simulator
  float sqr_range_deg;
  float psi_true;  // per kind; a glide slope keeps its code 100000 x angle + course
  char nav_id[6];  // at most five characters and the terminator
  std::string nav_name;
  signed char inreg;
};

struct vec_fix_struct {
  float lat, lon;
  char fix_name[6];  // at most five characters and the terminator
  signed char inreg;
};

// One airway segment between two fixes (the fix names are not kept).
struct vec_awy_struct {
  float lat[2], lon[2];
  std::string awy_name;
  signed char lohi;  // 1 low, 2 high
  signed char inreg;
};

// One cross-section of a runway's pavement strip: the quad from here to the
// next element is drawn with texture tex (the last element starts no quad).
// Point 0 lies on the left edge, point 1 on the right edge, left and right
// as seen along the runway's own heading; local-frame metres.
struct vec_rwy_pol_struct {
  int32_t tex;
  float xyz[2][3];
};
// One airport light: its kind (k), or 1000 + k when it faces the approach to
// the runway's own end, 2000 + k when it faces the reciprocal end's; its
// position in local-frame metres.
struct vec_apt_lit_struct {
  int32_t color;
  float xyz[3];
};
// The drawable geometry of one runway record: entry geo_ind of vec_rwy_geo.
// Both vectors stay empty while the ground is not shown.
struct vec_rwy_geo_struct {
  std::vector<vec_rwy_pol_struct> vec_rwy_pol;
  std::vector<vec_apt_lit_struct> vec_apt_lit;
};

// One command of an object model: its code and up to six operands.
struct vec_act_struct {
  int act;
  float dat[6];
};
// One level of detail: its day and night display lists, the band of squared
// viewing distances it is drawn at, and its commands.
struct vec_lod_struct {
  int dl_day, dl_nit;
  float dis_near_sqr, dis_far_sqr;
  std::vector<vec_act_struct> vec_act;
};
struct vec_mod_struct {
  std::string path;
  int mod_type;
  int tex1, tex2;
  std::vector<vec_lod_struct> vec_lod;
};

// One vehicle to draw in this scenery pass: its shape (0..11), position in
// local metres, heading in degrees and squared horizontal distance from the
// viewpoint; lights on (1) or parked (0); braking; blinker 0 left, 1 none,
// 2 right.
struct vec_any_car_struct {
  int32_t type;
  float xyzpsidissqr[5];
  signed char lites, brakes, blinker;
};
// A smoke, dust or spray puff; a slot whose in_play is 0 is free.
struct vec_puf_struct {
  signed char in_play;
  float s_x, s_y, s_z;     // position, local frame, m
  float s_vx, s_vy, s_vz;  // own velocity through the air, m/s
  float s_miny;            // ground height under the spawn point, m
  float s_size;            // half the square's width, m
  float s_dsize;           // growth of s_size per metre travelled through the air
  int s_color;             // colour number, which is also the puff's kind
  float s_alpha;           // opacity; above 1 allowed, dies below 0.004
  float s_rot;             // spin about the line of sight, degrees
};
// A bullet or rocket in flight, fired by a gun or rocket launcher.
struct vec_bro_struct {
  int type;                // the launcher's weapon type (3 bullet, 4 rocket); 0: slot free
  int i, j;                // terrain-cell hint of the ground test
  float S;                 // drag area, m2
  float mass;              // kg
  float burn_duration[3];  // s left in each motor stage
  float burn_thrust[3];    // N of each stage
  float ratx, raty, ratz;  // unit thrust direction (the launch direction), world frame
  float vx, vy, vz, x, y, z;  // m/s and m, world frame
};

// One point of a linear feature in its cell: left edge (0..2), right edge
// (3..5), heading to the next point (6), texture span (7), kind (8: 1
// ordinary, 2 bridge, 3 before a bridge, -999 chain end, 0 disabled) and the
// surface normal (9..11). A power-line tower keeps its foot in 0..2 and the
// next tower's cell i, j and index in 9..11.
struct vec_lin_struct {
  float data[12];
};
// A highway car: the road element its piece starts at, the position along
// the piece (0..1) and its signed speed factor (+ along the chain).
struct vec_hwy_car_struct {
  int r;
  float s, dir;
};
struct vec_ins_struct {
  int mod;
  float xyzpsi[4];
};

// The per-cell buckets of the region grid: linear features and object instances.
struct buc_struct {
  std::vector<vec_lin_struct> vec_roads, vec_trail, vec_rails, vec_power, vec_taxis, vec_river;
  std::vector<vec_hwy_car_struct> vec_hwy_car;
  std::vector<vec_ins_struct> vec_ins;
};
