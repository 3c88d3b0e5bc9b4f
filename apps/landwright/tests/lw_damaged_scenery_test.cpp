// Damaged scenery files opened by the editor: the generated square around
// the airport and its damaged copies (the seeds of the region-file fuzz
// target), each read or refused with a notice while the map stays drawable,
// the editor going on with its passes and the file on the disk unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "apps/landwright/lw_modes.h"
#include "apps/landwright/tests/lw_fixture.h"
#include "platform/tests/file_fixtures.h"

#ifndef LW_REGION_SEEDS
#error "the folder of the region-file seeds is needed"
#endif

namespace {

// What the map was at each alert of a load: the zoom and the extent the
// drawing works from. The map is drawn there too, as an alert's passes may.
struct alert_view {
  float zoom, lo_x, hi_x, lo_z, hi_z;
};
std::vector<alert_view> g_views;
alert_handler g_recorder = nullptr;
bool g_draw = false;

void drawing_sink(const alert_record& rec) {
  g_views.push_back({mnw.map_zoom, env.lo_x, env.hi_x, env.lo_z, env.hi_z});
  if (g_draw) plot_2d_map(1);
  g_recorder(rec);
}

struct DamagedScenery : LandwrightFixture {
  std::string pkg_file() { return root + "Custom Scenery/Damaged/Earth nav data/+30-120/+34-118.env"; }
  // Opens the file at the square (34, -118) from a map in the state the
  // editor starts in: zoom 0 and no extent yet.
  void open(const std::string& bytes) {
    fixtures::write_file(pkg_file(), bytes);
    env.lo_x = env.hi_x = env.lo_z = env.hi_z = 0.0f;
    mnw.map_zoom = 0.0f;
    g_views.clear();
    g_recorder = ALERT_sink();
    g_draw = window;
    ALERT_set_sink(drawing_sink);
    testkit::clear_alerts();
    set.env_dirty = 0;  // nothing to ask about: the clicks of the last round changed nothing
    LW_forget_position();
    log = testkit::logged([] { move_to_right_file(34.5f, -117.5f); });
    ALERT_set_sink(g_recorder);
  }
  std::string log;  // what the open wrote into the error log
};

TEST_F(DamagedScenery, EachFileIsReadOrRefusedWithANoticeAndTheEditorGoesOn) {
  const std::string seeds = LW_REGION_SEEDS;
  const std::string whole = fixtures::read_file(seeds + "/whole.env");
  ASSERT_GT(whole.size(), 303515u) << seeds;
  open(whole);
  EXPECT_EQ(testkit::alerts().size(), 0u);
  EXPECT_EQ(log, "");
  const std::size_t objects = buc[0][0].vec_ins.size();
  ASSERT_GT(objects, 0u) << "the square around the airport has objects";

  const char* damaged[] = {"cut_at_10_bytes",    "cut_at_half",          "cut_after_grid",
                           "random_tail",        "random_grid_codes",    "extreme_list_codes",
                           "other_byte_order",   "objects_not_a_number", "objects_infinite",
                           "objects_1e38"};
  setup_for_mode(1);  // objects are drawn highlighted in their own mode
  for (const char* name : damaged) {
    SCOPED_TRACE(name);
    const std::string bytes = fixtures::read_file(seeds + "/" + name + ".env");
    ASSERT_FALSE(bytes.empty());
    open(bytes);
    // Whatever is wrong was said, in a notice or (for a file that names no
    // version, which is passed over as if missing) in the error log;
    // nothing ended the editor.
    EXPECT_TRUE(testkit::count_alerts(ALERT_MESSAGE) >= 1 || log.find("+34-118.env") != std::string::npos);
    EXPECT_EQ(testkit::count_alerts(ALERT_FATAL), 0);
    for (const alert_view& v : g_views) {
      EXPECT_GE(v.zoom, 1.0f) << "the map had no zoom while an alert was up";
      EXPECT_EQ(v.lo_x, -118.0f);
      EXPECT_EQ(v.hi_x, -117.0f);
      EXPECT_EQ(v.lo_z, 34.0f);
      EXPECT_EQ(v.hi_z, 35.0f);
    }
    // Every object kept stands in the square with a usable value: the bad
    // ones were left out, the file's own kept.
    for (const vec_ins_struct& in : buc[0][0].vec_ins) {
      EXPECT_TRUE(in.xyzpsi[2] >= 34.0f && in.xyzpsi[2] <= 35.0f) << in.xyzpsi[2];
      EXPECT_TRUE(in.xyzpsi[0] >= -118.0f && in.xyzpsi[0] <= -117.0f) << in.xyzpsi[0];
      EXPECT_TRUE(std::fabs(in.xyzpsi[3]) <= 100000.0f) << in.xyzpsi[3];
    }
    if (std::string(name).rfind("objects_", 0) == 0) EXPECT_EQ(buc[0][0].vec_ins.size(), objects);
    // The editor goes on drawing and taking input; the file stays as it was.
    if (window) ASSERT_TRUE(run("wait 3\nclick 600 400\nwait 3\n"));
    EXPECT_EQ(fixtures::read_file(pkg_file()), bytes);
  }
}

}  // namespace
