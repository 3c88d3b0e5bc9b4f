// The simulator's preference, situation and replay files, and the resolution
// and end-user-terms files every program shares.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/io_utils.h"
#include "platform/testkit/testkit.h"
#include "platform/tests/file_fixtures.h"
#include "simulator/ui/set_struct.h"


namespace {

enum field_kind { I, F, S };

// One entry of the main field list: where it lies in the file, which memory
// it comes from, and whether a situation or replay stores it when read.
struct field {
  // Counted from the start of the file, so the five header bytes are included and the first entry
  // lies at 5.
  int offset;
  const char* name;
  // Points at the live global record, not at a copy. For arrays it is the first element, and the
  // rest must follow without gaps, since the helpers step through memory from here.
  void* mem;
  field_kind kind;
  int count;  // elements
  int dim;    // characters of one string element
  // True if reading a situation or replay stores the entry too; false if those files carry it but
  // the value in memory is kept.
  bool every_kind;
  // Integers and floats take 4 bytes each. For the 40 address strings of 16 characters it gives
  // 640, which leads from offset 5290 to the next entry at 5930.
  int width() const { return count * (kind == S ? dim : 4); }
};

constexpr bool E = true, P = false;  // stored from every kind / from the main preference file only

// The single forms take the address of the variable; the array forms rely on the array turning
// into a pointer. The text of the argument becomes the entry's name, which int_value compares, so
// renaming a limited field means changing it there as well.
#define FI(off, f, e) {off, #f, &(f), I, 1, 0, e}
#define FF(off, f, e) {off, #f, &(f), F, 1, 0, e}
#define AI(off, f, n, e) {off, #f, (f), I, n, 0, e}
#define AF(off, f, n, e) {off, #f, (f), F, n, 0, e}
#define ST(off, f, n, d, e) {off, #f, (f), S, n, d, e}

// The simulator's main field list as the file format states it.
std::vector<field> main_list() {
  // clang-format off
  return {
      ST(5, veh[0].name, 1, 500, E),
      ST(505, veh[0].path, 1, 500, E),
      ST(1005, msc.apt_id_str, 1, 5, E),
      ST(1010, msc.log_pilot, 1, 40, E),
      FI(1050, msc.lcl_rwy_ram, E),
      FI(1054, msc.backwards, E),
      FI(1058, msc.show_hotspots, E),
      FF(1062, mnw.zulu_time, E),
      FI(1066, mnw.locl_date_jan1, E),
      FI(1070, mnw.use_sys_time, P),
      FF(1074, mnw.sys_offset_hours, P),
      FI(1078, mnw.sound_on, P),
      FI(1082, mnw.voice_on, P),
      FI(1086, mnw.headset_on, P),
      FI(1090, mnw.radio_chatter_on, P),
      FF(1094, mnw.vol_rat, P),
      FI(1098, mnw.movie_dx, P),
      FI(1102, mnw.movie_dy, P),
      FF(1106, mnw.movie_framerate, P),
      FF(1110, ren.FOV, P),
      FF(1114, ren.off_lat_rat, P),
      FF(1118, ren.off_vrt_rat, P),
      FF(1122, ren.off_lat_deg, P),
      FF(1126, ren.off_vrt_deg, P),
      FF(1130, ren.sel_cld_num_rat, P),
      FF(1134, ren.sel_cld_rad_rat, P),
      FI(1138, ren.sel_plot_shadows, P),
      FI(1142, ren.elum_renders, P),
      FI(1146, ren.elum_dx, P),
      FI(1150, ren.elum_dy, P),
      FF(1154, ren.elum_ref_psi, P),
      FF(1158, ren.elum_ref_the, P),
      FF(1162, ren.elum_ref_phi, P),
      FF(1166, ren.off_phi_deg, P),
      FI(1170, ren.aglevel, P),
      FI(1174, ren.agdist, P),
      AI(1178, mnw.Binet, 200, P),
      AI(1978, mnw.Bdisk, 200, P),
      AI(2778, mnw.Bgraf, 200, P),
      AI(3578, mnw.Breal, 200, P),
      AI(4378, mnw.Psumm, 3, P),
      AF(4390, mnw.console_cal_min, 9, P),
      AF(4426, mnw.console_cal_max, 9, P),
      AI(4462, mnw.joy_AXIS_use, 15, P),
      AI(4522, mnw.joy_BUTN_use, 96, P),
      AI(4906, mnw.joy_rev_axis, 15, P),
      AF(4966, mnw.lo_raw_dat, 15, P),
      AF(5026, mnw.hi_raw_dat, 15, P),
      AF(5086, mnw.joy_null_rat, 3, P),
      AF(5098, mnw.joy_power_rat, 3, P),
      AF(5110, mnw.damp_rat, 3, P),
      FI(5122, net.ser_com, P),
      FF(5126, net.data_rate, P),
      AI(5130, net.use_ip, 40, P),
      ST(5290, net.their_ip_str[0], 40, 16, P),
      ST(5930, net.their_port_str[0], 40, 6, P),
      AI(6170, atm.cld_type, 2, E),
      AF(6178, atm.tops_h_MSL, 2, E),
      AF(6186, atm.base_h_MSL, 2, E),
      AF(6194, atm.set_wind_alt_mtrs, 3, E),
      AF(6206, atm.set_wind_dir_mag, 3, E),
      AF(6218, atm.set_wind_spd_kts, 3, E),
      AF(6230, atm.set_shear_dir, 3, E),
      AF(6242, atm.set_shear_spd_kts, 3, E),
      AF(6254, atm.set_turb_inc, 3, E),
      FI(6266, atm.download_lwf, P),
      FI(6270, atm.use_lwf, P),
      FF(6274, atm.lwf_check_minutes, P),
      FF(6278, atm.lwf_max_vis_nm, P),
      FF(6282, atm.rain_set, E),
      FF(6286, atm.tstm_set, E),
      FF(6290, atm.wind_tbl, E),
      FF(6294, atm.burst_prob, E),
      FF(6298, atm.vis_rep, E),
      FF(6302, atm.wave_amp, E),
      FF(6306, atm.wave_length, E),
      FF(6310, atm.wave_speed, E),
      FI(6314, atm.wave_dir, E),
      FI(6318, atm.meteorite_code, E),
      FI(6322, atm.rway_fric_code, E),
      FI(6326, atm.rway_patchy, E),
      FF(6330, atm.therm_prt, E),
      FF(6334, atm.therm_vvi_fpm, E),
      FI(6338, atm.plot_aurora, E),
      FF(6342, con.sl_P_pas, E),
      FF(6346, con.sl_T_cel, E),
      FF(6350, con.sl_r_met, E),
      FF(6354, con.planet_rad, E),
      FF(6358, con.planet_mu_air, E),
      FF(6362, con.planet_rho_water, E),
      FF(6366, con.planet_mu, E),
      FI(6370, con.metric_temp, E),
      FI(6374, con.metric_press, E),
      FI(6378, set.text_out, P),
      FI(6382, set.warn_frame, P),
      FI(6386, set.warn_oV, P),
      FI(6390, set.warn_oG, P),
      FI(6394, set.warn_oVfe, P),
      FI(6398, set.warn_oVle, P),
      FI(6402, set.warn_bb, P),
      FI(6406, set.drawtexlites, P),
      FI(6410, set.draw_g_load, P),
      FI(6414, set.numacf, P),
      FI(6418, set.drawtlines, P),
      FI(6422, set.drawfires, P),
      FI(6426, set.drawboats, P),
      FI(6430, set.drawobjects, P),
      FI(6434, set.drawvectors, P),
      FI(6438, set.drawcars, P),
      FI(6442, set.start_running, P),
      FI(6446, set.auto_coord_helos, P),
      FI(6450, set.reset_on_crash, P),
      FI(6454, set.start_ramp, P),
      FI(6458, set.warn_text, P),
      ST(6462, set.acf_path_shuttle, 1, 500, P),
      ST(6962, set.acf_path_tow, 1, 500, P),
      ST(7462, set.acf_path_ref_airforce, 1, 500, P),
      ST(7962, set.acf_path_ref_navy, 1, 500, P),
      ST(8462, set.acf_path_carry, 1, 500, P),
      FF(8962, set.ref_v_ktas, P),
      FF(8966, set.ref_alt_ft, P),
      FF(8970, set.ref_psi_true, P),
      FF(8974, set.car_v_ktas, P),
      FF(8978, set.car_alt_ft, P),
      FF(8982, set.car_psi_true, P),
      FI(8986, set.mapW_tab, P),
      FI(8990, set.draw_apt_acf, P),
      FI(8994, nav.mode_thro, E),
      FI(8998, nav.mode_hdng, E),
      FI(9002, nav.mode_alt_, E),
      FI(9006, nav.mode_hnav, E),
      FI(9010, nav.mode_vnav, E),
      FI(9014, nav.loc_is_back, E),
      FF(9018, nav.asi_hold_kts_mac, E),
      FF(9022, nav.hdg_hold_mag, E),
      FF(9026, nav.vvi_hold_fpm, E),
      FF(9030, nav.alt_hold_ft_dial, E),
      FF(9034, nav.alt_hold_ft_use, E),
      FF(9038, nav.syn_hold_deg, E),
      FI(9042, set.battery, E),
      FI(9046, set.avionics, E),
      FI(9050, set.fuel_tank_sel, E),
      AI(9054, nav.Nfreq, 6, E),
      AI(9078, nav.NfreqSTDBY, 6, E),
      AI(9102, nav.Cfreq, 6, E),
      AI(9126, nav.CfreqSTDBY, 6, E),
      AF(9150, nav.OBS_mag, 6, E),
      FI(9174, nav.transponder, E),
      FI(9178, nav.gps_type, E),
      FI(9182, nav.gps_use_index, E),
      FI(9186, nav.gps_apt_index, E),
      FI(9190, nav.gps_vor_index, E),
      FI(9194, nav.gps_ndb_index, E),
      FI(9198, nav.gps_fix_index, E),
      FF(9202, nav.baro_setting_HG, E),
      FI(9206, nav.km_is_mach, E),
      FF(9210, mnw.prd_max, P),
      FI(9214, mnw.eq_ped_nobrk, P),
      FI(9218, mnw.eq_ped_wibrk, P),
      FI(9222, mnw.eq_collective_box, P),
      FI(9226, mnw.eq_radio_stack, P),
      FI(9230, mnw.eq_throttle_box, P),
      FI(9234, mnw.eq_seat_device, P),
      FI(9238, mnw.eq_rcjoy, P),
      FI(9242, mnw.eq_extra_device, P),
      FI(9246, mnw.eq_console_yoke, P),
      FI(9250, mnw.eq_console_pedals, P),
      FI(9254, mnw.eq_console_quadrant, P),
      FI(9258, mnw.eq_console_centre, P),
      FI(9262, mnw.eq_console_switches, P),
      FI(9266, mnw.eq_console_brake_toggle, P),
      // 9270: one reserved int
      FI(9274, mnw.start_qfl, P),
      FI(9278, mnw.track_net, P),
      FI(9282, mnw.track_cpu, P),
      FI(9286, mnw.tex_res, P),
      FI(9290, env.planet, P),
      FF(9294, rel.real_MTBF_hours, P),
      FI(9298, net.auto_set_mp, P),
      AI(9302, net.mp_dig, 4, P),
      // 9318: 95 reserved ints, to the end at 9698
  };
  // clang-format on
}

// A value for element e of entry k, different for each pattern and each
// element, and within the range the file allows.
int int_value(const field& f, int k, int e, int pattern) {
  // These four are limited or refused by the reader, so their patterns must stay in range: axes 0
  // to 26, buttons 0 to 117, aircraft 3 or 4 and planet 0 or 1 for patterns 1 and 2. A general
  // value would come back changed or have the file turned down.
  const std::string name = f.name;
  if (name == "mnw.joy_AXIS_use") return (k + e + pattern) % 27;
  if (name == "mnw.joy_BUTN_use") return (k + e + pattern) % 118;
  if (name == "set.numacf") return 2 + pattern;
  if (name == "env.planet") return pattern - 1;
  // The longest array has 200 elements, so steps of 300 keep entries apart, and the pattern's
  // 100000 lies above them all. Entry 36, element 5 in pattern 1 is 100000 + 10800 + 5 = 110805.
  return pattern * 100000 + k * 300 + e;
}
float flt_value(int k, int e, int pattern) {
  // Quarters are exact in a float, so the text compared later has no rounding in it. Pattern 2,
  // entry 10, element 3 gives 2010.75.
  return (float)(pattern * 1000 + k) + (float)e * 0.25f;
}
std::string str_value(const field& f, int k, int e, int pattern) {
  // Pattern 1 starts with B. The cut leaves room for the terminator: entry 55, element 12 makes
  // B55_12, and a port field of 6 characters keeps B55_1.
  std::string s =
      std::string(1, (char)('A' + pattern)) + std::to_string(k) + "_" + std::to_string(e);
  return s.substr(0, (std::size_t)f.dim - 1);
}

void fill(const std::vector<field>& list, int pattern) {
  for (int k = 0; k < (int)list.size(); k++) {
    const field& f = list[k];
    for (int e = 0; e < f.count; e++) {
      if (f.kind == I) static_cast<int*>(f.mem)[e] = int_value(f, k, e, pattern);
      if (f.kind == F) static_cast<float*>(f.mem)[e] = flt_value(k, e, pattern);
      if (f.kind == S) {
        char* s = static_cast<char*>(f.mem) + (std::size_t)e * f.dim;
        // Clears what an earlier fill left and supplies the terminator, as the copy below brings
        // the characters alone.
        std::memset(s, 0, (std::size_t)f.dim);
        std::string v = str_value(f, k, e, pattern);
        std::memcpy(s, v.data(), v.size());
      }
    }
  }
}

// Which entries hold pattern `pattern` (checked element by element).
void expect_pattern(const std::vector<field>& list, int pattern, bool every_kind_only, int other) {
  for (int k = 0; k < (int)list.size(); k++) {
    const field& f = list[k];
    // With every_kind_only set, entries marked P are expected to hold the other pattern. After a
    // situation of pattern 1 is read over pattern 2, the transponder must show 1 and the sound
    // switch still 2.
    const int want = (!every_kind_only || f.every_kind) ? pattern : other;
    for (int e = 0; e < f.count; e++) {
      std::string got, expected;
      if (f.kind == I) {
        got = std::to_string(static_cast<int*>(f.mem)[e]);
        expected = std::to_string(int_value(f, k, e, want));
      } else if (f.kind == F) {
        got = std::to_string(static_cast<float*>(f.mem)[e]);
        expected = std::to_string(flt_value(k, e, want));
      } else {
        // Strings are compared up to their terminator, not over the full width of the field.
        got = static_cast<char*>(f.mem) + (std::size_t)e * f.dim;
        expected = str_value(f, k, e, want);
      }
      EXPECT_EQ(got, expected) << f.name << "[" << e << "]";
    }
  }
}

void fill_snapshot(snap_struct& s, int seed, bool recorded) {
  // Clears the padding between members too, so that no stray bytes are left in the record.
  std::memset((void*)&s, 0, sizeof s);
  for (int i = 0; i < 2; i++) s.lcl_tot_time[i] = (float)(seed + i);
  for (int i = 0; i < 3; i++) s.lat_lon_ele[i] = seed * 1.5 + i;
  for (int i = 0; i < 9; i++) s.pln_vel_angs[i] = (float)(seed * 2 + i);
  for (int i = 0; i < 10; i++) s.hi_defs[i] = (float)(seed * 3 + i);
  for (int i = 0; i < 2; i++) s.radio_frqs[i] = seed * 4 + i;
  // The top bit is set so that a value passed through a signed type on its way would be noticed.
  s.int_sit = 0x80000000u + (unsigned)seed;
  for (int i = 0; i < 4; i++) s.boat_loc[i] = (float)(seed * 5 + i);
  for (int i = 0; i < 122; i++) s.chr_dat[i] = (char)(seed + i);
  // These two come after the loop because it has already written to both places. A situation whose
  // second character is not 0 is refused, as the damaged files below show.
  s.chr_dat[0] = recorded ? 1 : 0;
  s.chr_dat[1] = 0;  // the user's aircraft
}

// The 258 bytes a snapshot has in a file, field by field.
std::string snapshot_bytes(const snap_struct& s) {
  // The widths add up to 258, whereas the structure itself is larger in memory because its doubles
  // need alignment. Copying it whole would therefore not match the file. int_sit begins at byte
  // 116 and chr_dat at byte 136.
  std::string b;
  auto put = [&b](const void* p, std::size_t n) { b.append(static_cast<const char*>(p), n); };
  put(s.lcl_tot_time, 8);
  put(s.lat_lon_ele, 24);
  put(s.pln_vel_angs, 36);
  put(s.hi_defs, 40);
  put(s.radio_frqs, 8);
  put(&s.int_sit, 4);
  put(s.boat_loc, 16);
  put(s.chr_dat, 122);
  return b;
}

std::string raw(const void* p, std::size_t n) {
  return std::string(static_cast<const char*>(p), n);
}

// The file's bytes as the ordinary "od" hex dump shows them.
std::vector<unsigned char> od_dump(const std::string& path) {
  const std::string out = path + ".od";
  // With -v od prints repeated lines in full instead of replacing them by a star, so no bytes are
  // missing from the result. The offsets are asked for in decimal.
  const std::string cmd = "od -A d -t x1 -v '" + path + "' > '" + out + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::istringstream dump(fixtures::read_file(out));
  std::vector<unsigned char> bytes;
  std::string line;
  while (std::getline(dump, line)) {
    std::istringstream words(line);
    std::size_t offset;
    words >> offset;
    // The offset at the start of a line must equal the bytes gathered so far. The last line of the
    // dump is an offset alone, which checks the total length in the same way.
    EXPECT_EQ(offset, bytes.size());
    std::string hex;
    while (words >> hex) bytes.push_back((unsigned char)std::stoi(hex, nullptr, 16));
  }
  return bytes;
}

// Stops at the end of the data, so a file that is too short gives a shorter string and a failed
// comparison instead of a read past the end.
std::string hex_at(const std::vector<unsigned char>& bytes, std::size_t offset, std::size_t n) {
  std::string s;
  // Room for a blank, two hex digits and the terminator.
  char buf[4];
  for (std::size_t i = offset; i < offset + n && i < bytes.size(); i++) {
    std::snprintf(buf, sizeof buf, "%s%02x", s.empty() ? "" : " ", bytes[i]);
    s += buf;
  }
  return s;
}

class Prefs : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fixtures::test_folder();
    zero_records();
  }
  // The records are globals shared by the tests in this program, so values from one test would
  // otherwise reach the next. Tests that need contents fill them afterwards.
  static void zero_records() {
    std::memset(veh[0].name, 0, sizeof veh[0].name);
    std::memset(veh[0].path, 0, sizeof veh[0].path);
    std::memset((void*)&flt[0], 0, sizeof flt[0]);
    std::memset((void*)&mnw, 0, sizeof mnw);
    std::memset((void*)&ren, 0, sizeof ren);
    std::memset((void*)&msc, 0, sizeof msc);
    std::memset((void*)&nav, 0, sizeof nav);
    std::memset((void*)&rel, 0, sizeof rel);
    std::memset((void*)&atm, 0, sizeof atm);
    std::memset((void*)&con, 0, sizeof con);
    std::memset((void*)&env, 0, sizeof env);
    std::memset((void*)&net, 0, sizeof net);
    std::memset((void*)&set, 0, sizeof set);
    std::memset((void*)&pat, 0, sizeof pat);
  }
  // The path in the program's own form.
  std::string stl(const std::string& name) const { return dir_ + name; }
  std::string dir_;
};

TEST_F(Prefs, MainFileHoldsEveryFieldAtItsOffset) {
  const std::vector<field> list = main_list();
  fill(list, 1);
  // The weather server is not in the field list, so fill does not touch it and it is set by hand.
  std::strcpy(set.lwf_server, "wx.example.net:8080");
  // The first argument picks the kind of file: 0 resolution, 1 main preferences, 2 situation, 3
  // replay, 4 end-user terms. The second is 7 to write and 6 to read. The result is 1 on success
  // and 0 otherwise.
  ASSERT_EQ(handle_prefs(1, 7, stl("main.prf")), 1);
  const std::string file = fixtures::read_file(dir_ + "main.prf");
  ASSERT_EQ(file.size(), 9698u + 500u);
  // The letter and the version as a little-endian integer make five bytes, which is why the first
  // field lies at 5.
  EXPECT_EQ(file.substr(0, 5), "i" + fixtures::le32(740));
  int end = 5;
  for (const field& f : list) {
    // Each entry follows the last without a gap, except for the reserved ints.
    if (f.offset == 9274) {
      EXPECT_EQ(file.substr(9270, 4), std::string(4, '\0'));
      end += 4;
    }
    // Offset and running end must agree, so an entry with a wrong count or width is caught at the
    // one that follows it.
    EXPECT_EQ(f.offset, end) << f.name;
    EXPECT_EQ(file.substr((std::size_t)f.offset, (std::size_t)f.width()),
              raw(f.mem, (std::size_t)f.width()))
        << f.name;
    end = f.offset + f.width();
  }
  EXPECT_EQ(end, 9318);
  // 95 reserved integers of 4 bytes fill the space from 9318 to 9698, where the part that depends
  // on the kind of file begins.
  EXPECT_EQ(file.substr(9318, 380), std::string(380, '\0'));
  // after every older field: the weather server, 500 characters
  EXPECT_EQ(file.substr(9698), raw(set.lwf_server, 500));
  EXPECT_TRUE(testkit::alerts().empty());
}

// A main file written before the weather server was added ends where the
// older fields end: it reads whole and leaves the server as it was.
TEST_F(Prefs, AFileWithoutTheWeatherServerReadsAsBefore) {
  const std::vector<field> list = main_list();
  fill(list, 1);
  // Remembered before the records are filled with pattern 2, so the final checks compare with what
  // went into the file.
  const int transponder = nav.transponder;
  const float vis = atm.vis_rep;
  std::strcpy(set.lwf_server, "written.example");
  ASSERT_EQ(handle_prefs(1, 7, stl("new.prf")), 1);
  const std::string file = fixtures::read_file(dir_ + "new.prf");
  // The stream is a temporary and closes at the end of the statement, so the shortened file is
  // complete before it is read.
  std::ofstream(dir_ + "old.prf", std::ios::binary) << file.substr(0, 9698);
  fill(list, 2);
  std::strcpy(set.lwf_server, "kept.example");
  ASSERT_EQ(handle_prefs(1, 6, stl("old.prf")), 1);
  EXPECT_EQ(std::string(set.lwf_server), "kept.example");
  EXPECT_EQ(nav.transponder, transponder);
  EXPECT_EQ(atm.vis_rep, vis);
  // The uncut file does replace the server, which shows that the value kept above was due to the
  // missing tail.
  ASSERT_EQ(handle_prefs(1, 6, stl("new.prf")), 1);
  EXPECT_EQ(std::string(set.lwf_server), "written.example");
  EXPECT_TRUE(testkit::alerts().empty());
}

// The user's aircraft is kept relative to the program folder, so that a
// moved or copied folder still flies it; one outside the folder, or kept
// absolute by an older file, stays as it is.
TEST_F(Prefs, TheAircraftMovesWithTheProgramFolder) {
  const std::string kept_app = app_path;
  // Written with colons between the folders, the form in which the program keeps its paths.
  const std::string rel = "Aircraft:General Aviation:Trainer Four:Trainer Four.acf";
  const struct {
    std::string path;    // veh[0].path when written
    std::string stored;  // in the file
    std::string read;    // when read by a program in /moved/here/
  } cases[] = {
      {"/old/place/" + rel, rel, "/moved/here/" + rel},
      {"/elsewhere/x.acf", "/elsewhere/x.acf", "/elsewhere/x.acf"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    app_path = "/old/place/";
    std::memset(veh[0].path, 0, sizeof veh[0].path);
    std::memcpy(veh[0].path, c.path.data(), c.path.size());
    ASSERT_EQ(handle_prefs(1, 7, stl("main.prf")), 1);
    // Making the path relative must happen on the way to the file alone: the running program goes
    // on using the full one.
    EXPECT_EQ(std::string(veh[0].path), c.path) << "the record keeps its path";
    const std::string file = fixtures::read_file(dir_ + "main.prf");
    // The path field starts at 505, and reading it as a C string stops at its terminator, so the
    // zeros after it are left out.
    EXPECT_EQ(std::string(file.c_str() + 505), c.stored);
    app_path = "/moved/here/";
    std::memset(veh[0].path, 0, sizeof veh[0].path);
    ASSERT_EQ(handle_prefs(1, 6, stl("main.prf")), 1);
    EXPECT_EQ(std::string(veh[0].path), c.read);
  }
  app_path = kept_app;
}

TEST_F(Prefs, HexDumpShowsTheFieldsWhereTheFormatPutsThem) {
  std::strcpy(veh[0].name, "C172.acf");
  mnw.zulu_time = 0.5f;
  mnw.sound_on = 1;
  mnw.joy_AXIS_use[14] = 26;
  std::strcpy(net.their_port_str[0], "49000");
  con.metric_press = 1;
  set.numacf = 10;
  set.fuel_tank_sel = 4;
  nav.transponder = 7700;
  mnw.tex_res = 3;
  env.planet = 1;
  rel.real_MTBF_hours = 1000.0f;
  // The snapshot written to a situation is the one at cntr_record, so the marked values have to go
  // into slot 5.
  pat.cntr_record = 5;
  pat.snap[5].int_sit = 0x01020304u;
  pat.snap[5].chr_dat[0] = 1;
  ASSERT_EQ(handle_prefs(2, 7, stl("dump.sit")), 1);
  const std::vector<unsigned char> b = od_dump(dir_ + "dump.sit");
  // The field list up to 9698 and one snapshot of 258 bytes. The weather server of the main file
  // has no place here.
  ASSERT_EQ(b.size(), 9956u);
  EXPECT_EQ(hex_at(b, 0, 5), "69 e4 02 00 00");
  EXPECT_EQ(hex_at(b, 5, 9), "43 31 37 32 2e 61 63 66 00");
  // 0.5 is 3f000000 as a float, and the low byte comes first in the file.
  EXPECT_EQ(hex_at(b, 1062, 4), "00 00 00 3f");
  EXPECT_EQ(hex_at(b, 1078, 4), "01 00 00 00");
  // The last of the 15 axes lies at 4462 + 56 = 4518; 26 is 1a in hex.
  EXPECT_EQ(hex_at(b, 4462 + 14 * 4, 4), "1a 00 00 00");
  EXPECT_EQ(hex_at(b, 5930, 6), "34 39 30 30 30 00");
  EXPECT_EQ(hex_at(b, 6374, 4), "01 00 00 00");
  EXPECT_EQ(hex_at(b, 6414, 4), "0a 00 00 00");
  EXPECT_EQ(hex_at(b, 9050, 4), "04 00 00 00");
  // 7700 is 1e14 in hex, stored low byte first.
  EXPECT_EQ(hex_at(b, 9174, 4), "14 1e 00 00");
  EXPECT_EQ(hex_at(b, 9286, 4), "03 00 00 00");
  EXPECT_EQ(hex_at(b, 9290, 4), "01 00 00 00");
  EXPECT_EQ(hex_at(b, 9294, 4), "00 00 7a 44");
  EXPECT_EQ(hex_at(b, 9698 + 116, 4), "04 03 02 01");  // the snapshot's int_sit
  EXPECT_EQ(hex_at(b, 9698 + 136, 1), "01");           // its chr_dat[0]
}

TEST_F(Prefs, SituationRestoresTheSituationAndLeavesTheSettings) {
  const std::vector<field> list = main_list();
  fill(list, 1);
  pat.cntr_record = 7;
  fill_snapshot(pat.snap[7], 40, true);
  // A copy, because slot 7 and slot 0 are different places and the comparison after reading must
  // not depend on the live record.
  const snap_struct written = pat.snap[7];
  ASSERT_EQ(handle_prefs(2, 7, stl("flight.sit")), 1);
  const std::string file = fixtures::read_file(dir_ + "flight.sit");
  ASSERT_EQ(file.size(), 9956u);
  EXPECT_EQ(file.substr(9698), snapshot_bytes(written));

  fill(list, 2);
  // Slot 0 gets other contents first, so a match afterwards can come from the file alone.
  fill_snapshot(pat.snap[0], 90, true);
  pat.cntr_record = 3;
  ASSERT_EQ(handle_prefs(2, 6, stl("flight.sit")), 1);
  expect_pattern(list, 1, true, 2);  // the settings keep what they held
  EXPECT_EQ(snapshot_bytes(pat.snap[0]), snapshot_bytes(written));
  // Reading puts the snapshot in slot 0 but leaves the counter where it was, at 3.
  EXPECT_EQ(pat.cntr_record, 3);

  // The main preference file stores everything it holds.
  fill(list, 1);
  ASSERT_EQ(handle_prefs(1, 7, stl("main.prf")), 1);
  // Every entry now differs from the file, so one that the main preferences failed to store would
  // still show pattern 2.
  fill(list, 2);
  ASSERT_EQ(handle_prefs(1, 6, stl("main.prf")), 1);
  expect_pattern(list, 1, false, 0);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(Prefs, ReplayCarriesEverySlotAndTheEarliestTime) {
  fill_snapshot(pat.snap[0], 50, true);
  // Seed 1 gives this slot a time of 2, less than any recorded one, so a reader that forgot to
  // look at the recorded mark would return 2.
  fill_snapshot(pat.snap[3], 1, false);  // an empty slot's time does not count
  fill_snapshot(pat.snap[5], 30, true);
  fill_snapshot(pat.snap[11999], 40, true);
  std::vector<std::string> written;
  for (const snap_struct& s : pat.snap) written.push_back(snapshot_bytes(s));
  ASSERT_EQ(handle_prefs(3, 7, stl("flight.smo")), 1);
  const std::string file = fixtures::read_file(dir_ + "flight.smo");
  // 12000 slots of 258 bytes after the 9698 bytes of fields: 3096000 + 9698 = 3105698. Empty slots
  // take their full space.
  ASSERT_EQ(file.size(), 3105698u);
  EXPECT_EQ(file.substr(9698 + 5 * 258, 258), written[5]);
  EXPECT_EQ(file.substr(file.size() - 258), written[11999]);

  std::memset((void*)&pat, 0, sizeof pat);
  // Far above the times in the file, so 31 has to come from reading it. The recorded slots hold
  // 51, 31 and 41, and the least is taken.
  mnw.totl_time = 1.0e6f;
  ASSERT_EQ(handle_prefs(3, 6, stl("flight.smo")), 1);
  // Slots 1 and 6 were not filled and slot 3 is not marked as recorded, yet they must come back
  // byte for byte like the others.
  for (int i : {0, 1, 3, 5, 6, 11999}) EXPECT_EQ(snapshot_bytes(pat.snap[i]), written[i]) << i;
  EXPECT_FLOAT_EQ(mnw.totl_time, 31.0f);  // lcl_tot_time[1] of the snapshot at 5
}

TEST_F(Prefs, JoystickAssignmentsAreLimitedAsTheyPass) {
  // One value above its range and one below, so both ends of the limit are tried.
  mnw.joy_AXIS_use[2] = 40;
  mnw.joy_BUTN_use[7] = -3;
  ASSERT_EQ(handle_prefs(1, 7, stl("main.prf")), 1);
  // Writing also limits the values in memory, but after they have gone out: the file still has 40
  // where memory now holds 26.
  EXPECT_EQ(mnw.joy_AXIS_use[2], 26);
  EXPECT_EQ(mnw.joy_BUTN_use[7], 0);
  std::string file = fixtures::read_file(dir_ + "main.prf");
  EXPECT_EQ(file.substr(4462 + 2 * 4, 4), fixtures::le32(40));  // written as it was

  // Button 7 lies at 4522 + 28 = 4550. The 500 put there is brought down to 117 on reading, and
  // the 40 still in the file becomes 26 again.
  file.replace(4522 + 7 * 4, 4, fixtures::le32(500));
  fixtures::write_file(dir_ + "main.prf", file);
  ASSERT_EQ(handle_prefs(1, 6, stl("main.prf")), 1);
  EXPECT_EQ(mnw.joy_AXIS_use[2], 26);
  EXPECT_EQ(mnw.joy_BUTN_use[7], 117);
}

TEST_F(Prefs, ADamagedFileChangesNothingAndIsReported) {
  const std::vector<field> list = main_list();
  fill(list, 1);
  pat.cntr_record = 0;
  fill_snapshot(pat.snap[0], 10, true);
  ASSERT_EQ(handle_prefs(2, 7, stl("good.sit")), 1);
  ASSERT_EQ(handle_prefs(1, 7, stl("good.prf")), 1);
  const std::string sit = fixtures::read_file(dir_ + "good.sit");
  const std::string prf = fixtures::read_file(dir_ + "good.prf");
  // Overwrites bytes in place without changing the length, so the damage lies in the contents
  // alone. The text is taken by value, which leaves the good file intact for the next case.
  auto with = [](std::string s, std::size_t at, const std::string& bytes) {
    return s.replace(at, bytes.size(), bytes);
  };

  // Strings given with a length include their terminator, as in 8 for the seven characters of
  // a/b.acf, so they are well formed and refused for what they say. The two strings without an end
  // fill their fields to the last byte. Byte 9698 + 137 is chr_dat[1], which must be 0 in a
  // situation.
  struct Case {
    const char* name;
    int prf;
    std::string bytes;
  } cases[] = {
      {"one_byte_short", 1, prf.substr(0, prf.size() - 1)},
      {"cut_in_a_string", 1, prf.substr(0, 300)},
      {"header_cut_short", 1, prf.substr(0, 3)},
      {"letter_alone", 1, prf.substr(0, 1)},
      {"one_byte_long", 1, prf + "x"},
      {"name_without_end", 1, with(prf, 5, std::string(500, 'x'))},
      {"port_without_end", 1, with(prf, 5930 + 3 * 6, "123456")},
      {"name_with_a_folder", 1, with(prf, 5, std::string("a/b.acf", 8))},
      {"name_that_climbs", 1, with(prf, 5, std::string("..", 3))},
      {"path_that_climbs", 1, with(prf, 505, std::string("Aircraft:..:..:x.acf", 21))},
      {"special_path_that_climbs", 1, with(prf, 6962, std::string("../x.acf", 9))},
      {"no_such_planet", 1, with(prf, 9290, fixtures::le32(2))},
      {"too_many_aircraft", 1, with(prf, 6414, fixtures::le32(11))},
      {"situation_cut_in_its_snapshot", 2, sit.substr(0, 9800)},
      {"situation_for_another_aircraft", 2, with(sit, 9698 + 137, std::string(1, (char)10))},
      {"situation_for_a_peer", 2, with(sit, 9698 + 137, std::string(1, (char)1))},
      {"situation_path_that_climbs", 2, with(sit, 505, std::string("..:x.acf", 9))},
  };
  for (const Case& c : cases) {
    const std::string path = std::string(c.name) + (c.prf == 1 ? ".prf" : ".sit");
    fixtures::write_file(dir_ + path, c.bytes);
    // Fields and snapshot are filled afresh for each case and differ from the file, so even a
    // partly stored file would be seen.
    fill(list, 2);
    fill_snapshot(pat.snap[0], 77, true);
    const std::string snap_before = snapshot_bytes(pat.snap[0]);
    testkit::clear_alerts();
    EXPECT_EQ(handle_prefs(c.prf, 6, stl(path)), 0) << c.name;
    expect_pattern(list, 2, false, 0);
    EXPECT_EQ(snapshot_bytes(pat.snap[0]), snap_before) << c.name;
    // Exactly one alert: the fault must not be reported again as reading is abandoned.
    ASSERT_EQ(testkit::alerts().size(), 1u) << c.name;
    EXPECT_EQ(testkit::alerts()[0].type, ALERT_MESSAGE) << c.name;
    EXPECT_NE(testkit::alerts()[0].line[1].find(path), std::string::npos) << c.name;
    // The program's own preferences would be overwritten at quit: the
    // damaged file is kept whole beside them. A situation stays where it is.
    if (c.prf == 1) {
      // The reading helper returns this text for a file that does not exist, so here it means the
      // damaged file was moved and not just copied.
      EXPECT_EQ(fixtures::read_file(dir_ + path), "<missing>") << c.name;
      EXPECT_EQ(fixtures::read_file(dir_ + path + ".damaged"), c.bytes) << c.name;
      EXPECT_NE(testkit::alerts()[0].line[2].find(path + ".damaged"), std::string::npos)
          << c.name;
    } else {
      EXPECT_EQ(fixtures::read_file(dir_ + path), c.bytes) << c.name;
    }
  }

  // A file that is no preference file at all is kept aside and reported the
  // same way; one of ours of another version is turned down quietly, and an
  // empty or missing one is a first start.
  const struct {
    const char* name;
    std::string bytes;
    bool kept;
  } other[] = {
      {"other_letter.prf", "x" + prf.substr(1), true},
      {"random_bytes.prf", std::string("\x93\x11\xfe\x00\x7a", 5) + prf.substr(5), true},
      {"other_version.prf", with(prf, 1, fixtures::le32(739)), false},
      {"empty.prf", "", false},
  };
  for (const auto& c : other) {
    fixtures::write_file(dir_ + c.name, c.bytes);
    fill(list, 2);
    testkit::clear_alerts();
    EXPECT_EQ(handle_prefs(1, 6, stl(c.name)), 0) << c.name;
    expect_pattern(list, 2, false, 0);
    EXPECT_EQ(testkit::alerts().size(), c.kept ? 1u : 0u) << c.name;
    EXPECT_EQ(fixtures::read_file(dir_ + c.name + ".damaged"), c.kept ? c.bytes : "<missing>") << c.name;
  }
  // A missing file gives 0 like a refused one, so the caller cannot tell them apart by the result;
  // the difference is that nothing is reported.
  testkit::clear_alerts();
  EXPECT_EQ(handle_prefs(1, 6, stl("missing.prf")), 0);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(Prefs, AWriteThatCannotBeMadeIsReported) {
  // The colon separates folder and file, as the slash in the last check shows. The folder is not
  // created for the sake of the write.
  EXPECT_EQ(handle_prefs(1, 7, stl("no_such_folder:main.prf")), 0);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  EXPECT_EQ(fixtures::read_file(dir_ + "no_such_folder/main.prf"), "<missing>");
}

// ---- the resolution file and the end-user-terms marker ----------------------------

void resolution_defaults() {
  mnw.x_res_req = 1024;
  mnw.y_res_req = 768;
  mnw.col_res_req = 32;
  mnw.set_res_req = 1;
  mnw.lang = -1;
  mnw.keylist_up = 1;
  mnw.prd_FM = 0.02f;
  mnw.prd_UI = 0.02f;
}

TEST_F(Prefs, ResolutionFileIsOneLineOfBlankSeparatedValues) {
  resolution_defaults();
  ASSERT_EQ(handle_prefs(0, 7, stl("res.prf")), 1);
  // Each whole number is a blank and at least 5 characters, each fraction a blank and at least 11.
  // A wider value pushes the rest along instead of joining its neighbour, so the line is read by
  // words and not by columns.
  EXPECT_EQ(fixtures::read_file(dir_ + "res.prf"),
            "I\n740 version\n  1024   768    32     1    -1     1    0.020000    0.020000");

  // Values as wide as their fields still keep a blank before them.
  mnw.col_res_req = 123456;
  mnw.set_res_req = -100000;
  mnw.prd_FM = 100000.0f;
  ASSERT_EQ(handle_prefs(0, 7, stl("res.prf")), 1);
  EXPECT_EQ(fixtures::read_file(dir_ + "res.prf"),
            "I\n740 version\n  1024   768 123456 -100000    -1     1 100000.000000    0.020000");
  // Puts back the ordinary requests, so the wide values checked below can come from the file
  // alone.
  resolution_defaults();
  ASSERT_EQ(handle_prefs(0, 6, stl("res.prf")), 1);
  EXPECT_EQ(mnw.col_res_now, 123456);
  EXPECT_EQ(mnw.set_res_now, -100000);
  EXPECT_FLOAT_EQ(mnw.prd_FM, 100000.0f);
}

// Width and height accept 1024 and 768 up to 9999. Beyond either end the result is the least
// value, not the nearest one, so 10000 becomes 1024.
TEST_F(Prefs, ResolutionRequestsOutsideTheRangeBecomeTheLeast) {
  const struct {
    int x, y, want_x, want_y;
  } cases[] = {{800, 600, 1024, 768},
               {9999, 9999, 9999, 9999},
               {10000, 10000, 1024, 768},
               {1023, 767, 1024, 768},
               {1280, 1024, 1280, 1024}};
  for (const auto& c : cases) {
    // Carriage returns and single blanks are used on purpose: the reader has to take the values
    // whatever the line ends and spacing.
    fixtures::write_file(dir_ + "res.prf", "I\r\n740 version\r\n" + std::to_string(c.x) + " " +
                                               std::to_string(c.y) + " 16 0 3 0 0.01 0.04\r\n");
    resolution_defaults();
    ASSERT_EQ(handle_prefs(0, 6, stl("res.prf")), 1);
    EXPECT_EQ(mnw.x_res_now, c.want_x) << c.x;
    EXPECT_EQ(mnw.y_res_now, c.want_y) << c.y;
    EXPECT_EQ(mnw.col_res_now, 16);
    EXPECT_EQ(mnw.set_res_now, 0);
    EXPECT_EQ(mnw.lang, 3);
    EXPECT_FLOAT_EQ(mnw.prd_UI, 0.04f);
  }
}

TEST_F(Prefs, ALanguageOutsideTheListIsNoLanguage) {
  // The list runs from 0 to 6. The cases take both ends, the first number past the end, a large
  // one and a negative one other than -1.
  const std::pair<int, int> cases[] = {{0, 0}, {6, 6}, {7, -1}, {99999, -1}, {-7, -1}};
  for (const auto& [stored, want] : cases) {
    fixtures::write_file(dir_ + "res.prf",
                         "I\n740 version\n  1280  1024    32     1 " + std::to_string(stored) +
                             "     1    0.020000    0.020000");
    resolution_defaults();
    // Differs from the -1 of the defaults, so a -1 afterwards shows that the reader set it.
    mnw.lang = 2;
    EXPECT_EQ(handle_prefs(0, 6, stl("res.prf")), 1) << stored;
    EXPECT_EQ(mnw.lang, want) << stored;
    EXPECT_EQ(mnw.x_res_req, 1280) << stored;  // the rest of the file is taken
  }
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(Prefs, AnEmptyResolutionFileIsLikeNone) {
  fixtures::write_file(dir_ + "res.prf", "");
  resolution_defaults();
  // The result is 0 but nothing is reported, unlike a file that has some text and breaks off.
  EXPECT_EQ(handle_prefs(0, 6, stl("res.prf")), 0);
  EXPECT_EQ(mnw.lang, -1);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(Prefs, AShortResolutionFileKeepsTheDefaults) {
  // The number beside each text is the count of alerts expected, and also says whether a .damaged
  // copy is kept. The version with eleven digits does not fit a 32-bit integer, so it cannot be
  // read as a number.
  const std::pair<const char*, int> cases[] = {
      {"I\n740 version\n  1280  1024    16     0     3", 1},  // five values of eight
      {"I\n740 version\n  1280  1024    16     0     3     0  fast  0.02", 1},
      {"I\n", 1},
      {"I\n740 version\n  1280", 1},
      {"I\n99999999999 version\n", 1},
      {"I\n700 version\n  1280  1024    16     0     3     0    0.02    0.02", 0},  // quietly
      {"\x05\xf0 random", 1},
  };
  for (const auto& [text, reported] : cases) {
    fixtures::write_file(dir_ + "res.prf", text);
    resolution_defaults();
    // Cleared so that 1024 below must have been set by this call.
    mnw.x_res_now = 0;
    testkit::clear_alerts();
    EXPECT_EQ(handle_prefs(0, 6, stl("res.prf")), 0) << text;
    EXPECT_EQ(mnw.x_res_req, 1024) << text;
    // Several of the texts hold a readable 3 in the language's place. It must not be taken, since
    // a line that breaks off or has a bad word is dropped as a whole.
    EXPECT_EQ(mnw.lang, -1) << text;
    EXPECT_EQ(mnw.x_res_now, 1024) << text;  // the current values follow the requests all the same
    EXPECT_EQ(mnw.y_res_now, 768) << text;
    EXPECT_EQ(mnw.col_res_now, 32) << text;
    EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), reported) << text;
    EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0) << text;
    // Kept whole beside it, since the defaults are written over it at quit.
    EXPECT_EQ(fixtures::read_file(dir_ + "res.prf.damaged"), reported ? std::string(text) : "<missing>")
        << text;
    // Removed so that a copy from one case cannot answer for the next, in particular for the one
    // that expects none.
    std::remove((dir_ + "res.prf.damaged").c_str());
  }
}

TEST_F(Prefs, EndUserTermsMarkerIsTheHeaderAlone) {
  // With no file yet the terms count as not accepted, and no alert is raised.
  EXPECT_EQ(handle_prefs(4, 6, stl("eula.prf")), 0);
  ASSERT_EQ(handle_prefs(4, 7, stl("eula.prf")), 1);
  EXPECT_EQ(fixtures::read_file(dir_ + "eula.prf"), "I\n1 version\n");
  EXPECT_EQ(handle_prefs(4, 6, stl("eula.prf")), 1);
  // The marker has a version of its own, 1; the 740 of the other files is not accepted in its
  // place.
  fixtures::write_file(dir_ + "eula.prf", "I\n740 version\n");
  EXPECT_EQ(handle_prefs(4, 6, stl("eula.prf")), 0);
  EXPECT_TRUE(testkit::alerts().empty());
}

// Covers a kind past the last, a negative one and an unknown operation. The result is 0 and no
// file is created, even where the kind is valid.
TEST_F(Prefs, UnknownKindsAndOperationsDoNothing) {
  EXPECT_EQ(handle_prefs(5, 7, stl("x.prf")), 0);
  EXPECT_EQ(handle_prefs(-1, 7, stl("x.prf")), 0);
  EXPECT_EQ(handle_prefs(1, 8, stl("x.prf")), 0);
  EXPECT_EQ(fixtures::read_file(dir_ + "x.prf"), "<missing>");
}

// ---- the field routines on their own (the flight-plan file uses them) ------------

TEST_F(Prefs, FieldRoutinesOnATextFile) {
  int i = -42;
  unsigned u = 4000000000u;
  float f = 2.5f;
  double d = -0.125;
  char c = 'Q';
  char word[8] = "KSEA";
  ASSERT_TRUE(ouf_open(stl("plan.fms"), 0, 740));
  int_io(1, &i, 7);
  uin_io(1, &u, 7);
  flt_io(1, &f, 7);
  dob_io(1, &d, 7);
  // The number routines put their own blank in front, but the character and string routines do
  // not, so the blanks around them are written here.
  ouf << ' ';
  chr_io(1, &c, 7);
  ouf << ' ';
  str_io(1, word, 7, sizeof word);
  ouf << " LONGERWORD";
  // Closing flushes the stream; without it the file could still be incomplete when it is read
  // back.
  ASSERT_TRUE(ouf.close());
  EXPECT_EQ(fixtures::read_file(dir_ + "plan.fms"),
            "I\n740 version\n   -42 4000000000    2.500000   -0.125000 Q KSEA LONGERWORD");

  int i2 = 0;
  unsigned u2 = 0;
  float f2 = 0;
  double d2 = 0;
  char c2 = 0;
  // w3 has 5 characters, the last for the terminator, so LONGERWORD is cut to LONG and nothing is
  // written past the field.
  char w2[8] = "", w3[5] = "old", w4[8] = "keep";
  ASSERT_TRUE(inf_open(stl("plan.fms"), 0, 740, 0));
  int_io(1, &i2, 6);
  uin_io(1, &u2, 6);
  flt_io(1, &f2, 6);
  // A first argument of 0 still consumes the number, so the next read finds the Q in its place
  // while d2 stays 0.
  dob_io(0, &d2, 6);  // read and dropped
  chr_io(1, &c2, 6);
  str_io(1, w2, 6, sizeof w2);
  str_io(1, w3, 6, sizeof w3);  // a word wider than its field keeps its first 4 characters
  EXPECT_EQ(i2, -42);
  EXPECT_EQ(u2, 4000000000u);
  EXPECT_EQ(f2, 2.5f);
  EXPECT_EQ(d2, 0.0);
  EXPECT_EQ(c2, 'Q');
  EXPECT_STREQ(w2, "KSEA");
  EXPECT_STREQ(w3, "LONG");
  EXPECT_TRUE(testkit::alerts().empty());
  // Past the end of the file a number cannot be read: the scanners' fatal alert.
  EXPECT_THROW(int_io(1, &i2, 6), XException);
  EXPECT_EQ(testkit::alerts().back().line[0], "File-scanning error!");
  // 9 is neither 6 nor 7, so the routine returns without touching the stream, although that has
  // already failed.
  str_io(1, w4, 9, sizeof w4);  // any other operation does nothing
  EXPECT_STREQ(w4, "keep");
  inf[inf_use].close();

  unsigned char b[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // Reverses the eight bytes in place. The comparison gives the length because it is about bytes,
  // not a terminated string.
  rev_byte_order8(b);
  EXPECT_EQ(raw(b, 8), raw("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
}

// Needs no folder or records, so it does without the fixture. Dots are refused when they are the
// whole name but allowed inside one, and all three separators count: slash, backslash and the
// program's own colon.
TEST(PlainNames, OnlyALastPartOfAPath) {
  const std::pair<const char*, int> cases[] = {
      {"C172.acf", 1}, {"my plane..acf", 1}, {"", 0},    {".", 0},   {"..", 0},
      {"a/b", 0},      {"a\\b", 0},          {"a:b", 0}, {"/etc", 0}};
  for (const auto& [name, want] : cases) EXPECT_EQ(prf_is_plain_name(name), want) << name;
}

}  // namespace
