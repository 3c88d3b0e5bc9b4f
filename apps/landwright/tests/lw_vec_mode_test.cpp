// The linear-feature mode driven by pointer events posted through the
// frame's passes: new segments, inserting, deleting and moving points.
#include <gtest/gtest.h>

#include "apps/landwright/lw_modes.h"
#include "apps/landwright/tests/lw_fixture.h"

namespace {

// Checks the point-editing tools by clicking and dragging at map positions converted to pixels,
// then reading the point lists back. A list holds its chains end to end: data[0] is the latitude,
// data[1] the longitude, and data[8] is 1.0 on a point that another follows in its chain and
// -999.0 on the last one. set.vec_mode picks the tool: 7 moves, 8 inserts, 9 deletes, 10 and 12
// add a segment to lists 0 and 2. The passes start only with a window, so each test begins with
// the window check.
struct VectorMode : LandwrightFixture {
  void SetUp() override {
    LandwrightFixture::SetUp();
    setup_for_mode(2);
    view(33.5f, -118.5f, 4.0f);
    if (window) start_passes();
  }
  std::vector<vec_lin_struct>& list(int k) { return *vector_list(k); }
  void click_at(float lat, float lon) { click(ret_x_pix(lon, lat), ret_y_pix(lat)); }
  void chain(int k, std::initializer_list<std::pair<float, float>> points) {
    int n = 0;
    for (const auto& p : points) {
      vec_lin_struct v = {};
      v.data[0] = p.first;
      v.data[1] = p.second;
      // n is raised before the comparison, so three points get 1.0, 1.0 and -999.0. A second call
      // on the same list appends a separate chain.
      v.data[8] = ++n == (int)points.size() ? -999.0f : 1.0f;
      list(k).push_back(v);
    }
  }
};

TEST_F(VectorMode, NewSegmentAndInsertOnTheEastSideOnly) {
  TESTKIT_NEED_WINDOW(window);
  // East of the upper point inserts the midpoint; west of it nothing.
  struct { float dlon; size_t points; } cases[] = {{0.01f, 3}, {-0.01f, 2}};
  for (const auto& c : cases) {
    list(2).clear();
    set.vec_mode = 12;
    click_at(33.5f, -118.5f);
    ASSERT_EQ(list(2).size(), 2u);
    EXPECT_EQ(list(2)[0].data[1], list(2)[1].data[1]);
    EXPECT_NEAR(list(2)[0].data[0] - list(2)[1].data[0], 0.01f, 1e-4);
    EXPECT_EQ(list(2)[0].data[8], 1.0f);
    EXPECT_EQ(list(2)[1].data[8], -999.0f);
    set.vec_mode = 8;
    click_at(list(2)[0].data[0], list(2)[0].data[1] + c.dlon);
    EXPECT_EQ(set.vec_typ_sel, 2);
    EXPECT_EQ(set.vec_ind_sel, 0);
    ASSERT_EQ(list(2).size(), c.points) << c.dlon;
    if (c.points == 3) EXPECT_NEAR(list(2)[1].data[0], 0.5f * (list(2)[0].data[0] + list(2)[2].data[0]), 1e-5);
  }
  EXPECT_EQ(set.env_dirty, 1);
}

TEST_F(VectorMode, InsertOnAWestEastChainGoesTowardsTheClickedSide) {
  TESTKIT_NEED_WINDOW(window);
  set.vec_mode = 8;
  // The chain runs from west to east. A click at -118.49 halves the stretch from -118.5 to -118.4,
  // giving -118.45 at index 2; one at -118.51 gives -118.55 at index 1 and pushes the middle point
  // back.
  struct { float dlon; float new_lon; int at; } cases[] = {{0.01f, -118.45f, 2}, {-0.01f, -118.55f, 1}};
  for (const auto& c : cases) {
    list(0).clear();
    chain(0, {{33.5f, -118.6f}, {33.5f, -118.5f}, {33.5f, -118.4f}});
    click_at(33.5f, -118.5f + c.dlon);
    ASSERT_EQ(list(0).size(), 4u);
    EXPECT_NEAR(list(0)[c.at].data[1], c.new_lon, 1e-5) << c.dlon;
    EXPECT_EQ(list(0)[c.at].data[8], 1.0f);
    EXPECT_EQ(list(0)[3].data[8], -999.0f);
  }
}

TEST_F(VectorMode, PointsStayInsideTheSquare) {
  TESTKIT_NEED_WINDOW(window);
  view(33.98f, -118.5f, 4.0f);
  chain(5, {{33.95f, -118.5f}, {33.9f, -118.5f}});
  set.vec_mode = 7;
  // The drag ends at 34.05, past the edge, and the point must stop at exactly 34.0.
  drag(ret_x_pix(-118.5f, 33.95f), ret_y_pix(33.95f), ret_x_pix(-118.5f, 34.05f), ret_y_pix(34.05f), 5);
  EXPECT_EQ(list(5)[0].data[0], 34.0f);
  // A new segment clicked beside the north edge is moved in whole.
  set.vec_mode = 10;
  click_at(33.998f, -118.45f);
  ASSERT_EQ(list(0).size(), 2u);
  EXPECT_LE(list(0)[0].data[0], 34.0f);
  EXPECT_NEAR(list(0)[0].data[0] - list(0)[1].data[0], 0.01f, 1e-4);
}

TEST_F(VectorMode, DeletingKeepsChainsApartAndAnEmptyListIsLeftAlone) {
  TESTKIT_NEED_WINDOW(window);
  chain(1, {{33.5f, -118.6f}, {33.5f, -118.55f}, {33.5f, -118.5f}});
  chain(1, {{33.45f, -118.5f}, {33.45f, -118.4f}});
  set.vec_mode = 9;
  // This removes index 2, the end of the first chain. Its end mark has to pass to index 1, or the
  // first chain would run on into the second.
  click_at(33.5f, -118.5f);
  ASSERT_EQ(list(1).size(), 4u);
  EXPECT_EQ(list(1)[1].data[8], -999.0f) << "the chain before stays apart";
  EXPECT_EQ(list(1)[2].data[8], 1.0f);
  while (!list(1).empty()) {
    const size_t n = list(1).size();
    click_at(list(1)[0].data[0], list(1)[0].data[1]);
    // Stopping here on a click that deletes nothing also keeps the loop from running forever.
    ASSERT_EQ(list(1).size(), n - 1);
  }
  // The selection now names no point: nothing happens, nothing breaks.
  for (int tool : {7, 8, 9}) {
    set.vec_mode = tool;
    click_at(33.5f, -118.5f);
    EXPECT_TRUE(list(1).empty());
  }
  // On an empty map tool 7 selects and moves nothing.
  set.vec_typ_sel = 3;
  set.vec_ind_sel = 5;
  set.vec_mode = 7;
  drag(ret_x_pix(-118.5f, 33.5f), ret_y_pix(33.5f), ret_x_pix(-118.45f, 33.5f), ret_y_pix(33.5f), 4);
  EXPECT_EQ(set.vec_typ_sel, 3);
  EXPECT_EQ(set.vec_ind_sel, 5);
}

}  // namespace
