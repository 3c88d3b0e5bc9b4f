// Weapon files: the layout as an outside reader sees it, both byte orders,
// the simulator's units and body measure, where a weapon is looked for, the
// report, the editor's save that re-reads every station carrying the
// weapon, and files that must leave their station empty.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/testkit_program.h"
#include "simulator/aircraft/acf_build.h"
#include "simulator/aircraft/acf_weapon.h"
#include "simulator/aircraft/tests/acf_fixture.h"
#include "tools/bmp_image.h"
#include "tools/weapon_file.h"

namespace {

std::vector<int> g_geo_rebuilds;

}  // namespace

// The drawing geometry's rebuild, recorded instead of run (it needs a window).
extern "C" void __wrap__Z14load_plane_geoiiii(int load_tex, int, int, int) { g_geo_rebuilds.push_back(load_tex); }

namespace {

struct body_shape {
  float r;
  float X[20][18], Y[20][18], Z[20][18];
};

// A cone-nosed cylinder of radius 0.5 ft and 10 ft, nose at z 0.
void cylinder(body_shape& b) {
  std::memset(&b, 0, sizeof b);
  b.r = 0.5f;
  for (int s = 0; s < 20; s++)
    for (int r = 0; r < 18; r++) {
      const float th = 3.14159265f * (float)(r % 9) / 8.0f, sx = r < 9 ? 1.0f : -1.0f;
      const float rad = s == 0 ? 0.0f : 0.5f;
      b.X[s][r] = sx * rad * std::sin(th);
      b.Y[s][r] = rad * std::cos(th);
      b.Z[s][r] = 10.0f * (float)std::min(s, 11) / 11.0f;
    }
}

class WeaponFile : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int p = 0; p < 2; p++) acf_test::reset(p);
    con.fpmtomsc = 0.3048f / 60.0f;
    dir = testkit::scratch_folder();
    app_path = dir;
    wpn_path = dir + "Weapons:";
    std::filesystem::create_directories(dir + "Weapons");
    std::filesystem::create_directories(dir + "Aircraft/Armed");
    for (int p = 0; p < 2; p++)
      std::snprintf(veh[p].path, sizeof veh[p].path, "%s", (dir + "Aircraft:Armed:Armed.acf").c_str());
    g_geo_rebuilds.clear();
    testkit::clear_alerts();
  }

  // A file of the given record and body at a path below the scratch folder.
  void put(const std::string& relative, const wpn_struct& w, const body_shape& b, bool big = false) {
    ASSERT_TRUE(bmp_image::write_file(dir + relative, weapon_file::bytes(w, &b, big)));
  }
  // A bomb of 100 lb with a chute, a motor and a fin, in file units.
  static std::unique_ptr<wpn_struct> bomb() {
    auto w = std::make_unique<wpn_struct>();
    std::memset(w.get(), 0, sizeof *w);
    w->type = 22;
    w->x_wpn_att = 0.0f;
    w->y_wpn_att = 0.5f;
    w->z_wpn_att = 4.0f;
    w->cgY = 0.0f;
    w->cgZ = 4.0f;
    w->las_range = 100.0f;
    w->bul_muzzle_speed = 1000.0f;
    w->bul_area = 144.0f;
    w->added_mass = 10.0f;
    w->total_weapon_mass_max = 100.0f;
    w->fuel_warhead_mass_max = 50.0f;
    w->mis_drag_co = 0.3f;
    w->mis_drag_chute_S = 10.0f;
    w->mis_thrust[0] = 100.0f;
    w->mis_duration[0] = 2.0f;
    w->mis_fin_z[0] = 9.0f;
    w->mis_fin_cr[0] = 1.0f;
    w->mis_fin_semilen[0] = 1.0f;
    w->action_mode = 2;  // as a weapon saved in flight
    return w;
  }
  std::string dir;
};

// The file as an outside reader sees it: IO_wpn's write read back by
// Python's struct module at the record's offsets plus the header's 5 bytes.
TEST_F(WeaponFile, WriteReadBackByPython) {
  if (std::system((testkit::python() + " -c '' 2>/dev/null").c_str()) != 0) GTEST_SKIP() << "python3 is not installed";
  wpn_struct& w = veh[0].wpn[24];
  std::memset(&w, 0, sizeof w);
  w.type = 22;
  w.free_flyer = 1;
  w.x_wpn_att = 1.5f;
  w.total_weapon_mass_max = 250.0f;
  w.warhead_type = 4;
  w.mis_fin_dihed[3][1] = -45.0f;
  std::snprintf(w.mis_afl[2], sizeof w.mis_afl[2], "Fin foil.afl");
  w.mis_thrust[1] = 123.0f;
  w.gun_del_the_deg_max = 2.5f;
  w.psi_con = 7.0f;
  w.target_index = -3;
  w.q[3] = 0.125f;
  w.chute_vector_wrl[2] = 0.25f;
  w.xflt_overflow[965] = 9.5f;
  w.xint_overflow[999] = 77;
  w.xchr_overflow[999] = 'z';
  veh[0].body_r[24] = 2.5f;
  veh[0].body_X[24][0][0] = 1.0f;
  veh[0].body_Z[24][19][17] = -4.0f;
  const std::string file = dir + "Check.wpn";
  IO_wpn(1, 0, 24, "Check.wpn", file, 1);

  struct field {
    int at;  // file offset
    const char* fmt;
    std::string want;
  };
  const int R = 5, B = 5 + 9556;
  const field fields[] = {
      {R + 0, "i", "22"},          {R + 4, "i", "1"},           {R + 12, "f", "1.5"},
      {R + 60, "f", "250.0"},      {R + 68, "i", "4"},          {R + 192 + 28, "f", "-45.0"},
      {R + 224 + 80, "40s", "Fin foil.afl"},                    {R + 388, "f", "123.0"},
      {R + 428, "f", "2.5"},       {R + 432, "f", "7.0"},       {R + 512, "i", "-3"},
      {R + 660, "f", "0.125"},     {R + 688, "f", "0.25"},      {R + 692 + 965 * 4, "f", "9.5"},
      {R + 4556 + 999 * 4, "i", "77"},                          {R + 8556 + 999, "c", "z"},
      {B, "f", "2.5"},             {B + 4, "f", "1.0"},         {B + 4 + 2 * 1440 + 1436, "f", "-4.0"},
  };
  const std::string script = dir + "read.py";
  {
    std::FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs(
        "import struct, sys\n"
        "b = open(sys.argv[1], 'rb').read()\n"
        "print(len(b), b[0:1].decode(), struct.unpack_from('<i', b, 1)[0])\n"
        "for spec in sys.argv[2:]:\n"
        "    at, fmt = spec.split(':')\n"
        "    v = struct.unpack_from('<' + fmt, b, int(at))[0]\n"
        "    print(v.split(b'\\0')[0].decode() if isinstance(v, bytes) else v)\n",
        f);
    std::fclose(f);
  }
  std::string cmd = testkit::python() + " '" + script + "' '" + file + "'";
  for (const field& k : fields) cmd += " " + std::to_string(k.at) + ":" + k.fmt;
  std::FILE* out = popen(cmd.c_str(), "r");
  ASSERT_TRUE(out);
  std::vector<std::string> lines;
  char buf[256];
  while (std::fgets(buf, sizeof buf, out)) lines.emplace_back(buf, std::strcspn(buf, "\n"));
  ASSERT_EQ(pclose(out), 0);
  ASSERT_EQ(lines.size(), 1 + std::size(fields));
  EXPECT_EQ(lines[0], "13885 i 1");
  for (std::size_t k = 0; k < std::size(fields); k++) EXPECT_EQ(lines[k + 1], fields[k].want) << "offset " << fields[k].at;
}

// A file of a big-endian writer reads as its little-endian twin, with the
// fin airfoil names whole to their 40th byte.
TEST_F(WeaponFile, BothByteOrdersReadTheSame) {
  auto w = bomb();
  for (int f = 0; f < 4; f++) {
    std::memset(w->mis_afl[f], 'A' + f, 39);
    w->mis_afl[f][39] = 0;
  }
  w->xchr_overflow[0] = 'q';
  body_shape b;
  cylinder(b);
  put("Weapons/little.wpn", *w, b);
  put("Weapons/big.wpn", *w, b, true);
  IO_wpn(0, 0, 0, "little.wpn", "", 0);
  IO_wpn(0, 0, 1, "big.wpn", "", 0);
  const veh_struct& v = veh[0];
  EXPECT_EQ(v.wpn[1].type, 22);
  EXPECT_EQ(std::memcmp(&v.wpn[0], &v.wpn[1], sizeof v.wpn[0]), 0);
  for (int f = 0; f < 4; f++) EXPECT_EQ(std::string(v.wpn[1].mis_afl[f]), std::string(39, (char)('A' + f)));
  EXPECT_EQ(v.wpn[1].xchr_overflow[0], 'q');
  EXPECT_EQ(std::memcmp(v.body_X[0], v.body_X[1], sizeof v.body_X[0]), 0);
  EXPECT_EQ(std::memcmp(v.body_Z[0], v.body_Z[1], sizeof v.body_Z[0]), 0);
  EXPECT_EQ(v.body_r[1], 0.5f);
}

// The simulator's units: every conversion and the fresh weapon full.
TEST_F(WeaponFile, UnitsAndBody) {
  auto w = bomb();
  body_shape b;
  cylinder(b);
  put("Weapons/bomb.wpn", *w, b);
  acf_test::printout out;
  IO_wpn(0, 1, 3, "bomb.wpn", "", 0);  // another aircraft: converted, no report
  EXPECT_EQ(out.take(), "");
  const wpn_struct& g = veh[1].wpn[3];
  const float ft = 0.3048f;
  struct value {
    const char* what;
    float got, want;
  } values[] = {
      {"total now", g.total_weapon_mass_now, 45.36f},
      {"total max", g.total_weapon_mass_max, 45.36f},
      {"warhead now", g.fuel_warhead_mass_now, 22.68f},
      {"added", g.added_mass, 4.536f},
      {"cgZ", g.cgZ, 4.0f * ft},
      {"attach y from the CG", g.y_wpn_att, 0.5f * ft},
      {"attach z from the CG", g.z_wpn_att, 0.0f},
      {"laser", g.las_range, 100.0f * ft},
      {"muzzle", g.bul_muzzle_speed, 1000.0f * ft},
      {"round area", g.bul_area, ft * ft},
      {"chute", g.mis_drag_chute_S, 10.0f * ft * ft},
      {"thrust", g.mis_thrust[0], 100.0f * con.lbstontn},
      {"fin z from the CG", g.mis_fin_z[0], 5.0f * ft},
      {"fin chord", g.mis_fin_cr[0], ft},
      {"nose from the CG", veh[1].body_Z[3][0][0], -4.0f * ft},
      {"body radius kept", veh[1].body_r[3], 0.5f},
  };
  for (const value& k : values) EXPECT_NEAR(k.got, k.want, 1e-3f * std::max(1.0f, std::fabs(k.want))) << k.what;
  EXPECT_EQ(g.action_mode, 0);
  EXPECT_EQ(g.free_flyer, 1);
  // The body measured: areas, and unit-mass moments about a cylinder's axes.
  EXPECT_GT(g.s_frn, 0.0f);
  EXPECT_GT(g.s_sid, g.s_frn);
  EXPECT_GT(g.Jxx_unitmass, g.Jzz_unitmass);
  EXPECT_NEAR(g.Jxx_unitmass, g.Jyy_unitmass, 1e-3f);
}

// A gun hangs by its centre of gravity and has no body to measure; for the
// user's aircraft it writes no report either.
TEST_F(WeaponFile, GunHasNoBody) {
  auto w = bomb();
  w->type = 3;
  w->cgY = 9.0f;  // replaced by the attach point
  w->s_frn = 0.25f;
  body_shape b;
  cylinder(b);
  put("Weapons/gun.wpn", *w, b);
  acf_test::printout out;
  IO_wpn(0, 0, 0, "gun.wpn", "", 0);
  EXPECT_EQ(out.take(), "");
  const wpn_struct& g = veh[0].wpn[0];
  EXPECT_EQ(g.y_wpn_att, 0.0f);
  EXPECT_EQ(g.z_wpn_att, 0.0f);
  EXPECT_EQ(g.s_frn, 0.25f);  // as the file holds it
  EXPECT_EQ(g.s_sid, 0.0f);
  EXPECT_EQ(g.Jxx_unitmass + g.Jyy_unitmass + g.Jzz_unitmass, 0.0f);
  EXPECT_EQ(g.free_flyer, 0);
}

TEST_F(WeaponFile, ReportForTheUsersAircraft) {
  auto w = bomb();
  body_shape b;
  cylinder(b);
  put("Weapons/bomb.wpn", *w, b);
  acf_test::printout out;
  IO_wpn(0, 0, 2, "bomb.wpn", "", 0);
  const std::string text = out.take();
  const wpn_struct& g = veh[0].wpn[2];
  const std::string bar(100, '\xA5');
  char expect[2048];
  std::snprintf(expect, sizeof expect,
                "\n%s\nWeaapon %s:\n%s\n"
                "The frontal area                is %8.3g square meters.\n"
                "The side area                   is %8.3g square meters.\n"
                "The top area                    is %8.3g square meters.\n"
                "The longitudinal centroid       is %8.3g meters from the CG OF THE WEAPON.\n"
                "The lateral      centroid       is %8.3g meters from the CG OF THE WEAPON.\n"
                "The vertical     centroid       is %8.3g meters from the CG OF THE WEAPON.\n"
                "The radius of gyration in roll  is %7.2g meters.\n"
                "The radius of gyration in pitch is %7.2g meters.\n"
                "The radius of gyration in yaw   is %7.2g meters.\n\n",
                bar.c_str(), (wpn_path + "bomb.wpn").c_str(), bar.c_str(), g.s_frn, g.s_sid, g.s_top, g.Z_body_aero,
                g.X_body_aero, g.Y_body_aero, std::sqrt(g.Jzz_unitmass), std::sqrt(g.Jxx_unitmass),
                std::sqrt(g.Jyy_unitmass));
  EXPECT_EQ(text, expect);
  // A cylinder of 10 ft: its centroid near the middle, 5 ft behind the nose,
  // which is 1 ft behind the CG.
  EXPECT_NEAR(g.Z_body_aero, 0.3048f, 0.1f);
}

// The design's own "weapons" folder is looked at first.
TEST_F(WeaponFile, DesignFolderFirst) {
  auto w = bomb();
  body_shape b;
  cylinder(b);
  put("Weapons/bomb.wpn", *w, b);
  w->total_weapon_mass_max = 200.0f;
  std::filesystem::create_directories(dir + "Aircraft/Armed/weapons");
  put("Aircraft/Armed/weapons/bomb.wpn", *w, b);
  std::string path;
  get_wpn_path(0, "bomb.wpn", &path);
  EXPECT_EQ(path, dir + "Aircraft:Armed:weapons\\bomb.wpn");
  IO_wpn(0, 0, 0, "bomb.wpn", "", 0);
  EXPECT_NEAR(veh[0].wpn[0].total_weapon_mass_max, 90.72f, 0.01f);
  std::filesystem::remove_all(dir + "Aircraft/Armed/weapons");
  get_wpn_path(0, "bomb.wpn", &path);
  EXPECT_EQ(path, wpn_path + "bomb.wpn");
  IO_wpn(0, 0, 0, "bomb.wpn", "", 0);
  EXPECT_NEAR(veh[0].wpn[0].total_weapon_mass_max, 45.36f, 0.01f);
}

// The editor's save: every station that carries the weapon reads it again,
// the drawing geometry is rebuilt with its textures.
TEST_F(WeaponFile, SaveReReadsEveryStationCarryingIt) {
  auto w = bomb();
  body_shape b;
  cylinder(b);
  put("Weapons/bomb.wpn", *w, b);
  for (int s : {4, 9}) std::snprintf(veh[0].wpn_name[s], sizeof veh[0].wpn_name[s], "bomb.wpn");
  std::snprintf(veh[0].wpn_name[5], sizeof veh[0].wpn_name[5], "other.wpn");
  for (int s : {4, 5, 9}) veh[0].wpn[s].type = 99;
  std::memcpy(&veh[0].wpn[24], w.get(), sizeof *w);
  veh[0].wpn[24].type = 21;  // the edit being saved
  IO_wpn(1, 0, 24, "bomb.wpn", "", 0);
  EXPECT_EQ(veh[0].wpn[4].type, 21);
  EXPECT_EQ(veh[0].wpn[9].type, 21);
  EXPECT_EQ(veh[0].wpn[5].type, 99);
  EXPECT_EQ(g_geo_rebuilds, std::vector<int>{1});
  EXPECT_EQ(std::filesystem::file_size(dir + "Weapons/bomb.wpn"), 13885u);
}

// Files that cannot serve leave their station empty, the whole record
// cleared (so nothing of an older weapon still weighs), with a line in the
// error log naming the file; nothing else is opened.
TEST_F(WeaponFile, RefusedFilesLeaveTheStationEmpty) {
  auto w = bomb();
  body_shape b;
  cylinder(b);
  put("Weapons/good.wpn", *w, b);
  std::vector<uint8_t> good = weapon_file::bytes(*w, &b, false);
  auto nan_record = bomb();
  nan_record->mis_fin_cr[2] = NAN;
  auto inf_body = std::make_unique<body_shape>(b);
  inf_body->Y[7][3] = INFINITY;
  std::vector<uint8_t> old_version = good;
  old_version[1] = 2;
  ASSERT_TRUE(bmp_image::write_file(dir + "Weapons/short.wpn", std::vector<uint8_t>(good.begin(), good.end() - 1)));
  ASSERT_TRUE(bmp_image::write_file(dir + "Weapons/version.wpn", old_version));
  ASSERT_TRUE(bmp_image::write_file(dir + "Weapons/header.wpn", std::vector<uint8_t>(good.begin(), good.begin() + 3)));
  put("Weapons/nan.wpn", *nan_record, b);
  put("Weapons/inf.wpn", *w, *inf_body);
  put("up.wpn", *w, b);  // beside the weapons folder, reachable only by a path
  struct refused {
    const char* name;
    const char* why;
  } cases[] = {
      {"missing.wpn", "cannot be read"},
      {"short.wpn", "ends too soon"},
      {"version.wpn", "is not a weapon file of version 1"},
      {"header.wpn", "is not a weapon file of version 1"},
      {"nan.wpn", "not finite"},
      {"inf.wpn", "not finite"},
      {"../up.wpn", "is not a plain file name"},
      {"sub:good.wpn", "is not a plain file name"},
      {"sub/good.wpn", "is not a plain file name"},
  };
  for (const refused& k : cases) {
    IO_wpn(0, 0, 6, "good.wpn", "", 0);
    ASSERT_EQ(veh[0].wpn[6].type, 22);
    const std::string log = testkit::logged([&] { IO_wpn(0, 0, 6, k.name, "", 0); });
    const wpn_struct& g = veh[0].wpn[6];
    EXPECT_EQ(g.type, 0) << k.name;
    EXPECT_EQ(g.added_mass + g.total_weapon_mass_now, 0.0f) << k.name;
    EXPECT_EQ(g.free_flyer, 1) << k.name;
    EXPECT_NE(log.find(k.why), std::string::npos) << k.name << ": " << log;
    std::string shown = k.name;
    if (shown.find_first_of("/:") != std::string::npos || shown.find("..") != std::string::npos)
      EXPECT_NE(log.find(shown), std::string::npos) << log;
    else
      EXPECT_NE(log.find("Weapons/" + shown), std::string::npos) << log;
  }
  EXPECT_EQ(testkit::alerts().size(), 0u);
}

}  // namespace
