// The calibration files and the closing stretch of the aircraft load: the
// panel images each view is composed from, the instrument layers, the
// scroll limits and the sound slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "frame/hl_init.h"
#include "platform/hl_grids.h"
#include "platform/hl_types.h"
#include "platform/testkit/testkit.h"
#include "simulator/aircraft/acf_panel.h"
#include "simulator/panel/panel.h"

namespace {

using slot_sound = std::pair<int, std::string>;
using slot_list = std::vector<slot_sound>;
using event_list = std::vector<std::pair<int, long>>;

struct texbmp_call {
  int type, index;
  std::string path;
};
std::vector<texbmp_call> texbmp_calls;
// Which image files "exist", and the height of the panel images.
std::function<bool(const std::string&)> image_exists = [](const std::string&) { return false; };
float panel_height = 768;

slot_list sounds;
std::vector<int> sound_switches;
event_list events;
int geo_builds = 0;

void set_path(const std::string& p) {
  std::memset(veh[0].path, 0, sizeof veh[0].path);
  std::strncpy(veh[0].path, p.c_str(), sizeof veh[0].path - 1);
}

}  // namespace

extern "C" int __wrap__Z10OGL_texbmpiiiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    int type, int index, int, const std::string& path) {
  texbmp_calls.push_back({type, index, path});
  if (!image_exists(path)) return 0;
  if (type == -102) ren.tex_dy_vis[0] = panel_height;
  // A whole image read leaves its mark where the loaders write: the path's
  // length in the first texel, and the last texel opaque.
  if (type == -102 && scratch_array) {
    scratch_array[0] = (unsigned char)path.size();
    scratch_array[IMAGE_BUFFER_BYTES - 1] = 255;
  }
  return 1;
}
extern "C" void __wrap__Z14load_plane_geoiiii(int, int, int, int) { geo_builds++; }
extern "C" void __wrap__Z24MACIBM_update_back_texesv() {}
extern "C" void __wrap__Z16SOUND_start_stopi(int start) { sound_switches.push_back(start); }
extern "C" int __wrap__Z12AVPEventHookiffll(int type, float, float, long p, long) {
  events.push_back({type, p});
  return 1;
}
extern "C" void __wrap__Z17SOUND_fill_bufferiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES6_(
    int slot, const std::string& folder, const std::string& name) {
  sounds.push_back({slot, folder + name});
}

namespace {

// ---- calibration files --------------------------------------------------------------

class CalibrationFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    app_path = std::filesystem::current_path().string() + "/";
    own = testkit::scratch_folder();
    set_path(own + "plane.acf");
    testkit::clear_alerts();
  }
  void write_own(const std::string& rel, const std::string& text) {
    std::string p = own + rel;
    for (char& c : p)
      if (c == ':') c = '/';
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::vector<float> per_type() {
    std::vector<float> all;
    for (const float* d : {cus_dat_1, cus_dat_2, cus_dat_3, cus_dat_4, cus_dat_5, cus_dat_6, cus_dat_7, cus_dat_8})
      all.insert(all.end(), d, d + 611);
    return all;
  }
  std::string own;
};

TEST_F(CalibrationFiles, TheGeneratedSetLoadsWhole) {
  init_tapes_specs();
  EXPECT_TRUE(testkit::alerts().empty());
  EXPECT_FLOAT_EQ(v_top_tape[1][0], 400);
  EXPECT_FLOAT_EQ(misc1_tape[6][1], 24);
  EXPECT_FLOAT_EQ(s_rgt_scroll[0][12], 12);
  EXPECT_EQ(big_tic_scroll[10], 500);
  EXPECT_GT(sma_tic_scroll[13], 0);
  EXPECT_FLOAT_EQ(cus_dat_1[101], 34);
  EXPECT_EQ(TAPE_COUNT + SCROLL_COUNT + CUS_FILE_COUNT, 146);
}

TEST_F(CalibrationFiles, AnAircraftsOwnFileReplacesOnlyItsType) {
  init_tapes_specs();
  const std::vector<float> defaults = per_type();
  const std::string hsi = "cockpit:standard six:HSIs:HSI_1_GA.txt";

  write_own(hsi, "A\n751\nnot for this version\n9 9\n9 9\n9 9\n9 9\n");
  init_tapes_specs();
  EXPECT_EQ(per_type(), defaults);

  write_own(hsi, "A\r\n750\r\nmine\r\n1 2  first\r\n3 4\r\n5 6\r\n7 8");
  init_tapes_specs();
  const std::vector<float> mine = per_type();
  for (size_t k = 0; k < mine.size(); k++) {
    if (k % 611 == 110)
      EXPECT_FLOAT_EQ(mine[k], (float)(k / 611 + 1));
    else
      EXPECT_EQ(mine[k], defaults[k]) << k;
  }
  // The next aircraft has no such file: nothing of it stays.
  set_path(testkit::scratch_folder() + "other.acf");
  init_tapes_specs();
  EXPECT_EQ(per_type(), defaults);
  EXPECT_TRUE(testkit::alerts().empty());
}

TEST_F(CalibrationFiles, ATapeFileEndingAfterItsLastNumberIsWhole) {
  write_own("cockpit:standard six:airspeed:ASI_linear.txt", "A\n750\n\n10 20 30 40");
  init_tapes_specs();
  EXPECT_TRUE(testkit::alerts().empty());
  EXPECT_FLOAT_EQ(v_top_tape[1][0], 40);
}

// A number far beyond any instrument's (which the drawers turn into ints)
// is dropped for 0 with one message for the file, naming it and the place
// of the first such number; the file's other numbers are taken.
using HugeNumbers = CalibrationFiles;

TEST_F(HugeNumbers, ACalibrationFileDropsThemNamingFileAndPlace) {
  const struct {
    const char* rel;
    const char* text;
    const char* where;
  } rows[] = {
      {"cockpit:standard six:HSIs:HSI_1_GA.txt", "A\n750\nmine\n1e30 2\n3 -1e30\n5 6\n7 8\n",
       "Line 4, number 1, is 1e+30; 0 is used in its place."},
      {"cockpit:standard six:airspeed:ASI_linear.txt", "A\n750\n\n10 20 -1e30 40\n",
       "Line 4, number 3, is -1e+30; 0 is used in its place."},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.rel);
    std::filesystem::remove_all(own + "cockpit");
    write_own(r.rel, r.text);
    testkit::clear_alerts();
    init_tapes_specs();
    ASSERT_EQ(testkit::alerts().size(), 1u);
    const alert_record& a = testkit::alerts()[0];
    EXPECT_EQ(a.type, ALERT_MESSAGE);
    EXPECT_EQ(a.line[1], r.rel);
    EXPECT_EQ(a.line[2], r.where);
  }
  // the HSI's numbers but the two out of range, the tape's but its third
  EXPECT_EQ(v_bot_tape[1][0], 0.0f);
  EXPECT_EQ(v_top_tape[1][0], 40.0f);
  std::filesystem::remove_all(own + "cockpit");
  write_own(rows[0].rel, rows[0].text);
  init_tapes_specs();
  EXPECT_EQ(cus_dat_1[110], 0.0f);
  EXPECT_EQ(cus_dat_2[110], 2.0f);
  EXPECT_EQ(cus_dat_3[110], 3.0f);
  EXPECT_EQ(cus_dat_4[110], 0.0f);
  EXPECT_EQ(cus_dat_8[110], 8.0f);
}

TEST_F(CalibrationFiles, AMissingCounterFileStopsTheLoadNamingIt) {
  const std::string rel = "cockpit:pressurization:set_alt.txt";
  const std::string file = "Resources/bitmaps/cockpit/pressurization/set_alt.txt";
  ASSERT_EQ(std::rename(file.c_str(), (file + ".away").c_str()), 0);
  const std::vector<std::string> lines = testkit::fatal_lines([] { init_tapes_specs(); });
  std::rename((file + ".away").c_str(), file.c_str());
  EXPECT_EQ(lines, (std::vector<std::string>{"File-scanning error!", "", "file:", rel}));
}

// ---- the closing stretch of the load ----------------------------------------------------

class PanelLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    MACIBM_init_buffers();
    texbmp_calls.clear();
    sounds.clear();
    sound_switches.clear();
    events.clear();
    geo_builds = 0;
    panel_height = 768;
    image_exists = [](const std::string&) { return false; };
    app_path = std::filesystem::current_path().string() + "/";
    bmp_path = app_path + "Resources:bitmaps:";
    set_path(app_path + "Aircraft:Test:plane.acf");
    // The aircraft's own images are looked for only where it has a cockpit folder.
    std::filesystem::create_directories("Aircraft/Test/cockpit");
    veh[0].cockpit_type = 1;
    for (int n = 0; n < 300; n++) {
      veh[0].ins_type[n] = -1;
      veh[0].ins_y[n] = 0;
    }
    for (float& h : veh[0].HUD_ctr_y) h = 100;
    veh[0].yawstring_y = 50;
    veh[0].big_panel_pix_default = 0;
    veh[0].num_engines = veh[0].num_thrustpoints = 0;
    mnw.y_res_now = 768;
    mnw.xy_scale = 1;
    testkit::clear_alerts();
  }
  static std::vector<texbmp_call> of_type(int type) {
    std::vector<texbmp_call> got;
    for (const texbmp_call& c : texbmp_calls)
      if (c.type == type) got.push_back(c);
    return got;
  }
};

TEST_F(PanelLoad, AnOwnBitmapIsThePanelWithNothingBlended) {
  image_exists = [](const std::string& p) { return p.find("plane_panel.bmp") != std::string::npos; };
  veh[0].ins_type[3] = 110;
  load_plane_panel_and_sounds(0);
  EXPECT_EQ(ren.view_bmp_avail[0], 1);
  EXPECT_EQ(ren.view_bmp_avail[1], 0);
  EXPECT_TRUE(of_type(-103).empty());
  ASSERT_EQ(of_type(-104).size(), 1u);
  EXPECT_EQ(of_type(-104)[0].path, app_path + "Aircraft:Test:plane_panel-1.png");
}

TEST_F(PanelLoad, OtherwiseTheCockpitTypesDefaultWithTheInstrumentsBlended) {
  image_exists = [](const std::string& p) {
    return p == "cockpit:-panels-:Panel_Airliner.png" || p.rfind("Resources:bitmaps:cockpit:standard six") != std::string::npos;
  };
  veh[0].ins_type[3] = 110;
  veh[0].ins_type[4] = 170;  // drawn at run time: no static image
  load_plane_panel_and_sounds(0);
  std::vector<std::string> tried;
  for (const texbmp_call& c : of_type(-102)) tried.push_back(c.path);
  ASSERT_GE(tried.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(tried.begin(), tried.begin() + 3),
            (std::vector<std::string>{app_path + "Aircraft:Test:plane_panel.bmp",
                                      app_path + "Aircraft:Test:cockpit:-PANELS-:panel.png",
                                      "cockpit:-panels-:Panel_Airliner.png"}));
  EXPECT_EQ(ren.view_bmp_avail[0], 0);
  const auto blends = of_type(-103);
  ASSERT_EQ(blends.size(), 2u);  // the aircraft's folder, then the program's
  EXPECT_EQ(blends[0].path, app_path + "Aircraft:Test:cockpit:standard six:HSIs:HSI_1_GA.png");
  EXPECT_EQ(blends[1].path, bmp_path + "cockpit:standard six:HSIs:HSI_1_GA.png");
  EXPECT_EQ(blends[1].index, 7942 + 3);
  ASSERT_EQ(of_type(-104).size(), 1u);
  EXPECT_EQ(of_type(-104)[0].path, "cockpit:-panels-:Panel_Airliner-1.png");
}

// Each view's panel lands in that view's own buffer; a view without an image
// leaves its buffer clear, also when an earlier aircraft had one there, and
// the scratch image is left holding the last view's panel, or clear.
TEST_F(PanelLoad, EachViewIsComposedInItsOwnBuffer) {
  const auto mark = [](int view) { return cockpit_array[view][0]; };
  const auto clear = [](const unsigned char* b) {
    return std::all_of(b, b + IMAGE_BUFFER_BYTES, [](unsigned char c) { return c == 0; });
  };
  unsigned char* const scratch = scratch_array;
  image_exists = [](const std::string& p) {
    return p.find("plane_panel.bmp") != std::string::npos || p.find("plane_panel_R.bmp") != std::string::npos ||
           p.find("plane_panel_LIT.bmp") != std::string::npos;
  };
  load_plane_panel_and_sounds(0);
  EXPECT_EQ(scratch_array, scratch) << "the scratch image is given back";
  const std::string stem = app_path + "Aircraft:Test:plane";
  EXPECT_EQ(mark(0), (unsigned char)(stem + "_panel.bmp").size());
  EXPECT_EQ(mark(2), (unsigned char)(stem + "_panel_R.bmp").size());
  EXPECT_EQ(mark(8), (unsigned char)(stem + "_panel_LIT.bmp").size());
  EXPECT_TRUE(clear(cockpit_array[1]));
  EXPECT_EQ(std::memcmp(scratch, cockpit_array[8], IMAGE_BUFFER_BYTES), 0) << "the last view's panel";

  // The next aircraft brings only its forward panel.
  image_exists = [](const std::string& p) { return p.find("plane_panel.bmp") != std::string::npos; };
  load_plane_panel_and_sounds(0);
  EXPECT_EQ(mark(0), (unsigned char)(stem + "_panel.bmp").size());
  for (int view : {2, 8}) EXPECT_TRUE(clear(cockpit_array[view])) << view;
  EXPECT_TRUE(clear(scratch)) << "no last view's panel";
}

TEST_F(PanelLoad, ATallPanelShiftsTheInstrumentsAndSetsTheScroll) {
  for (float height : {1024.0f, 768.0f}) {
    SetUp();
    panel_height = height;
    image_exists = [](const std::string& p) { return p.find("Panel_Airliner.png") != std::string::npos; };
    veh[0].ins_type[5] = 110;
    veh[0].ins_y[5] = 40;
    load_plane_panel_and_sounds(0);
    const float shift = height - 768;
    EXPECT_FLOAT_EQ(veh[0].ins_y[5], 40 + shift) << height;
    EXPECT_FLOAT_EQ(veh[0].yawstring_y, 50 + shift) << height;
    EXPECT_FLOAT_EQ(veh[0].HUD_ctr_y[0], 100 + shift) << height;
    EXPECT_FLOAT_EQ(mnw.look_up_UP[0], shift) << height;
  }
}

TEST_F(PanelLoad, LayersLoadPerSlotAndLayer) {
  veh[0].ins_type[5] = 106;
  load_plane_panel_and_sounds(0);
  const auto layers = of_type(-100);
  ASSERT_EQ(layers.size(), 8u);  // four layers, own folder then the program's
  EXPECT_EQ(layers[4].index, 8547);
  EXPECT_EQ(layers[5].path, bmp_path + "cockpit:compass:compass_GA-3.png");
}

// An aircraft without a cockpit folder brings no instrument images: only
// the program's are tried, for the panel and for the layers alike.
TEST_F(PanelLoad, WithoutACockpitFolderOnlyTheProgramsImagesAreTried) {
  std::filesystem::remove_all("Aircraft/Test/cockpit");
  image_exists = [](const std::string& p) { return p == "cockpit:-panels-:Panel_Airliner.png"; };
  veh[0].ins_type[3] = 110;
  veh[0].ins_type[5] = 106;
  load_plane_panel_and_sounds(0);
  const auto blends = of_type(-103), layers = of_type(-100);
  ASSERT_EQ(blends.size(), 2u);
  ASSERT_EQ(layers.size(), 8u);  // two types, four layers each
  for (const auto& calls : {blends, layers})
    for (const texbmp_call& c : calls) EXPECT_EQ(c.path.rfind(bmp_path, 0), 0u) << c.path;
}

// A gauge repeated for each engine is one instrument type in several slots:
// its layers are read once, and every slot of the type draws with the
// first slot's textures; the next aircraft's slots start from their own.
TEST_F(PanelLoad, SlotsOfOneTypeShareTheLayersOfTheFirst) {
  veh[0].ins_type[5] = 106;
  veh[0].ins_type[9] = 106;
  veh[0].ins_type[12] = 110;
  load_plane_panel_and_sounds(0);
  const auto layers = of_type(-100);
  ASSERT_EQ(layers.size(), 16u);  // two types, four layers each, own folder then the program's
  for (const texbmp_call& c : layers) EXPECT_NE((c.index - 7942) % 300, 9) << c.path;
  struct Row {
    int slot, shows;
  } rows[] = {{5, 5}, {9, 5}, {12, 12}, {0, 0}};
  for (const Row& r : rows) {
    EXPECT_EQ(panel_layer_slot(r.slot), r.shows) << r.slot;
    ins_index = r.slot;
    EXPECT_EQ(layer_tex(3), 8542 + r.shows) << r.slot;
  }

  SetUp();
  veh[0].ins_type[9] = 110;
  load_plane_panel_and_sounds(0);
  EXPECT_EQ(panel_layer_slot(9), 9);
  EXPECT_EQ(panel_layer_slot(12), 12);
}

TEST_F(PanelLoad, SoundSlotsFollowEngineAndRotorKinds) {
  veh[0].num_engines = veh[0].num_thrustpoints = 2;
  veh[0].engn_type[0] = 2;  // turboprop
  veh[0].prop_type[0] = 0;
  veh[0].engn_type[1] = 3;  // electric, driving a rotor
  veh[0].prop_type[1] = 7;
  load_plane_panel_and_sounds(0);
  ASSERT_GE(sounds.size(), 6u);
  EXPECT_EQ(slot_list(sounds.begin(), sounds.begin() + 6),
            (slot_list{{0, "engine:ENGINE_TURBOPROP.wav"},
                                                      {8, "engine:PROPELLER_OF_AIRPLANE.wav"},
                                                      {16, "engine:STARTER_TURBOPROP.WAV"},
                                                      {1, "engine:ENGINE_ELECTRIC.wav"},
                                                      {9, "engine:PROPELLER_OF_HELO.wav"},
                                                      {24, "engine:AFTERBURNER.WAV"}}));
  EXPECT_EQ(sounds.size(), 5u + 47u);
  EXPECT_EQ(sounds.back(), (slot_sound(26, "weather:wind.wav")));
  EXPECT_EQ(sound_switches, (std::vector<int>{0, 1}));
  EXPECT_EQ(events, (event_list{{3, 0}}));
  EXPECT_EQ(geo_builds, 1);
}

TEST_F(PanelLoad, OtherAircraftGetTheirGeometryAndTheEventOnly) {
  load_plane_panel_and_sounds(2);
  EXPECT_TRUE(texbmp_calls.empty());
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(events, (event_list{{3, 2}}));
  EXPECT_EQ(geo_builds, 1);
}

TEST(PanelPath, KindsAndViews) {
  struct row {
    std::string acf;
    int kind, view, cockpit;
    std::string want;
  };
  const row rows[] = {
      {"F:Sub:N.acf", 0, 0, 0, "F:Sub:N_panel.bmp"},
      {"F:Sub:N.acf", 0, 5, 0, "F:Sub:N_panel_LB.bmp"},
      {"F:Sub:N.acf", 0, 8, 0, "F:Sub:N_panel_LIT.bmp"},
      {"F:Sub:N.acf", 0, 9, 0, "F:Sub:N"},
      {"F/Sub\\N.acf", 1, 0, 0, "F/Sub\\cockpit:-PANELS-:panel.png"},
      {"N.ac", 0, 0, 0, "N.ac_panel.bmp"},
      {"Nacf", 1, 0, 0, "Ncockpit:-PANELS-:panel.png"},
      {"F:N.acf", 2, 0, 6, "cockpit:-panels-:Panel_General_IFR.png"},
      {"F:N.acf", 2, 0, 8, "unchanged"},
      {"F:N.acf", 3, 0, 0, "unchanged"},
  };
  for (const row& r : rows) {
    set_path(r.acf);
    veh[0].cockpit_type = r.cockpit;
    std::string got = "unchanged";
    panel_path(r.kind, r.view, &got);
    EXPECT_EQ(got, r.want) << r.acf << " kind " << r.kind << " view " << r.view;
  }
}

}  // namespace
