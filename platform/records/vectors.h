// Element types of the navigation and object vectors. A reader grows a
// vector by appending a copy of the matching prototype (zero_apt and so on)
// and then fills the new last element in place.
#pragma once

#include <string>
#include <vector>

struct vec_rwy_struct {
  float lat, lon;
  char num_str[3];  // designator characters
  int code;         // lighting code
};
struct vec_sta_struct {};
struct vec_soc_struct {};

struct vec_apt_struct {
  char apt_id[5];
  std::string apt_name;
  float h;  // elevation, metres
  float twr_lat, twr_lon;
  std::vector<vec_rwy_struct> rwy;
  std::vector<vec_sta_struct> sta;
  std::vector<vec_soc_struct> soc;
};

struct vec_nav_struct {
  int type;
  float lat, lon;
  char nav_id[5];
  std::string nav_name;
};

struct vec_fix_struct {
  float lat, lon;
  char fix_name[6];
};

struct vec_awy_struct {};

struct vec_rwy_pol_struct {};
struct vec_apt_lit_struct {};
struct vec_rwy_geo_struct {
  std::vector<vec_rwy_pol_struct> vec_rwy_pol;
  std::vector<vec_apt_lit_struct> vec_apt_lit;
};

struct vec_act_struct {};
struct vec_lod_struct {
  std::vector<vec_act_struct> vec_act;
};
struct vec_mod_struct {
  std::string path;
  int mod_type;
  int tex1, tex2;
  std::vector<vec_lod_struct> vec_lod;
};

struct vec_any_car_struct {};
struct vec_puf_struct {};
struct vec_bro_struct {};

struct vec_lin_struct {
  float v[12];  // one line segment
};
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
