// A program folder of its own with a weather file, airports filled in code,
// and the reader's fifteen outputs preset to values no report gives, so a
// test sees which ones a report wrote.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "simulator/world/metar.h"
#include "simulator/world/nav_db.h"

namespace metar_fixture {

inline constexpr float kUnset = -777.0f;

struct outputs {
  float z_time = kUnset;
  int cld_type[2] = {-7, -7};
  float cld_base[2] = {kUnset, kUnset}, cld_tops[2] = {kUnset, kUnset};
  float vis = kUnset;
  int obs_vis = -7, obs_den = -7;
  float temp = kUnset, dewp = kUnset, dir = kUnset, spd = kUnset, gus = kUnset, baro = kUnset;
  int apt = -2;
};

inline void add_airport(const char* id, float lat, float lon, float h, bool runway = true) {
  vec_apt_struct a = zero_apt;
  std::memcpy(a.apt_id, id, std::min(sizeof a.apt_id, std::strlen(id)));
  a.apt_name = std::string("Test field ") + id;
  a.h = h;
  if (runway) {
    vec_rwy_struct r = zero_rwy;
    r.lat = lat;
    r.lon = lon;
    a.rwy.push_back(r);
  }
  vec_apt.push_back(a);
  rebuild_apt_hash();
}

class MetarFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The unit factors as the frame sets them at start-up.
    con.fttomtrs = 0.3048f;
    con.mtrstoft = 1.0f / con.fttomtrs;
    con.nmtomtrs = con.fttomtrs * 6076.1155f;
    con.sm_to_nm = 1.0f / 1.1507795f;
    con.milto_hg = 0.029528745f;
    dir_ = OS_make_temp_dir();
    ASSERT_FALSE(dir_.empty());
    app_path = dir_ + "/";
    vec_apt.clear();
    apt_hash.clear();
  }
  void TearDown() override {
    vec_apt.clear();
    apt_hash.clear();
    OS_remove_tree(dir_);
  }
  void write(const std::string& text) {
    std::ofstream(dir_ + "/metar.lwf", std::ios::binary) << text;
  }
  outputs read_at(float lat, float lon) {
    outputs o;
    o.apt = get_METAR(lat, lon, &o.z_time, o.cld_type, o.cld_base, o.cld_tops, &o.vis, &o.obs_vis,
                      &o.obs_den, &o.temp, &o.dewp, &o.dir, &o.spd, &o.gus, &o.baro);
    return o;
  }
  // One station "TST1" at (34, -117) of elevation h, one report line.
  outputs decode(const std::string& groups, float h = 0.0f) {
    vec_apt.clear();
    add_airport("TST1", 34.0f, -117.0f, h);
    write("METAR TST1 " + groups + "\n");
    return read_at(34.0f, -117.0f);
  }
  std::string dir_;
};

}  // namespace metar_fixture
