// Loading the plug-in manager and forwarding to it: with no manager every
// forwarder answers as if there were no plug-ins; with a recording manager
// each hook arrives as the simulator offers it, and entry points a manager
// leaves out answer their defaults.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/testkit/testkit.h"
#include "simulator/io/plugins.h"
#include "simulator/io/plugins/data_refs.h"
#include "simulator/io/plugins/tests/test_manager.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/sim_hooks.h"

namespace {

// The number of data items the simulator has: every table up to its end.
template <typename T>
int rows(const T* table) {
  int n = 0;
  while (table[n].name) n++;
  return n;
}
int item_count() {
  return rows(gIntItems) + rows(gFloatItems) + rows(gDoubleItems) + rows(gFloatArrayItems) +
         rows(gIntArrayItems) + rows(gByteArrayItems) + rows(gOffsetFloatItems) + rows(gOffsetIntItems) +
         rows(gCustomIntItems) + rows(gCustomFloatItems) + rows(gCustomDoubleItems) +
         rows(gCustomFloatArrayItems);
}

TEST(PluginForwarders, WithoutAManagerEveryForwarderAnswersAsIfThereWereNoPlugins) {
  const std::string folder = testkit::scratch_folder();
  AVPInitializePlugins(folder.c_str());
  for (int phase = 1; phase <= 18; phase++) EXPECT_EQ(AVPDoDrawingHook(phase), 1) << phase;
  EXPECT_EQ(AVPMouseClickHook(10, 10, 1), 1);
  EXPECT_EQ(AVPKeyPressHook(0x100, 0x42, 0), 1);
  EXPECT_EQ(AVPHandleMenu(-122002), 1);
  int state = -1;
  EXPECT_EQ(AVPCheckMenu(3, 4, &state), 1);
  EXPECT_EQ(state, -1);
  EXPECT_EQ(AVPMenuItemEnabled(3, 4), 1);
  EXPECT_EQ(AVPGetNumberPlanesToHandle(7, 1), 7);
  EXPECT_EQ(AVPEventHook(0, 1.0f, 0.0f, 0, 0), 1);
  float c[7] = {1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(AVPCameraHook(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]), 1);
  char name[500] = "a.acf", path[500] = "b:a.acf";
  AVPUpdatePlaneNameAndPath(0, name, path);
  EXPECT_STREQ(name, "a.acf");
  AVPShutdownPlugins();
  OS_remove_tree(folder);
}

// A program folder whose plug-ins folder holds `manager` as the manager.
class PluginManager : public ::testing::Test {
 protected:
  void start(const char* manager) {
    folder = testkit::scratch_folder();
    const std::string plugins = folder + "Resources/plugins/";
    std::filesystem::create_directories(plugins);
    std::filesystem::copy_file(manager, plugins + "AVLM.so");
    mnw.top_win = 0;
    mnw.menu_up = -1;
    mnw.y_off = 0.0f;
    AVPInitializePlugins(folder.c_str());
    // The same library again: the record of the manager the host loaded.
    handle = AVLoadDLL((plugins + "AVLM.so").c_str());
    ASSERT_NE(handle, nullptr);
    const auto get = reinterpret_cast<test_manager_record_f>(AVFindSymbol(handle, "test_manager_record_get"));
    ASSERT_NE(get, nullptr);
    rec = get();
  }
  void TearDown() override {
    AVPShutdownPlugins();
    AVUnloadDLL(handle);
    if (!folder.empty()) OS_remove_tree(folder);
  }
  std::string folder;
  void* handle = nullptr;
  test_manager_record* rec = nullptr;
};

TEST_F(PluginManager, StartsWithTheWholeHookTableAndEveryDataItem) {
  start(TEST_MANAGER);
  EXPECT_EQ(rec->calls[0], 1);
  EXPECT_EQ(std::string(rec->folder), folder);
  ASSERT_NE(rec->hooks, nullptr);
  EXPECT_EQ(rec->hooks->version, 2);
  EXPECT_EQ(rec->hooks->structSize, 416);
  void* const* fields = reinterpret_cast<void* const*>(reinterpret_cast<const char*>(rec->hooks) + 8);
  for (int k = 0; k < 51; k++) EXPECT_NE(fields[k], nullptr) << "field " << k + 1;
  EXPECT_EQ(rec->items, item_count());
  EXPECT_EQ(rec->calls[8], 0) << "items are never unregistered";
}

TEST_F(PluginManager, AMissingEntryAnswersItsDefaultAndTheOthersStillWork) {
  start(TEST_MANAGER_PARTIAL);
  // no start entry: no table and no items, but the entries found are called
  EXPECT_EQ(rec->hooks, nullptr);
  EXPECT_EQ(rec->items, 0);
  rec->draw_answer[2] = 0;
  EXPECT_EQ(AVPDoDrawingHook(2), 1) << "no drawing entry: every pass drawn";
  rec->mouse_answer = 0;
  EXPECT_EQ(AVPMouseClickHook(100, 100, 1), 0);
  EXPECT_EQ(rec->n_clicks, 1);
  AVPShutdownPlugins();
  EXPECT_EQ(rec->calls[1], 1);
  // after the shutdown nothing reaches the unloaded manager
  EXPECT_EQ(AVPMouseClickHook(100, 100, 1), 1);
}

TEST_F(PluginManager, OnlyAGuardPhaseCanSkipItsPassAndTheClosingPhaseIsStillSent) {
  start(TEST_MANAGER);
  for (int phase = 1; phase <= 18; phase++) rec->draw_answer[phase] = 0;
  const bool guard[19] = {0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0};
  for (int phase = 1; phase <= 18; phase++)
    EXPECT_EQ(AVPDoDrawingHook(phase), guard[phase] ? 0 : 1) << "phase " << phase;
  EXPECT_EQ(rec->n_phases, 18);
}

// Whether the simulator alone draws (and may skip pixels its later passes
// cover): a manager whose plug-ins hold no drawing callback says so; one
// that holds any, or cannot say, may draw at every phase.
TEST_F(PluginManager, NothingButTheSimulatorDrawsOnlyWhileTheManagerCountsNoDrawingCallback) {
  start(TEST_MANAGER);
  rec->drawing_callbacks = 1;
  EXPECT_EQ(AVPOnlyOwnDrawing(13), 0);
  rec->drawing_callbacks = 0;
  EXPECT_EQ(AVPOnlyOwnDrawing(13), 1);
  AVPSilenceDrawingHook(13, true);
  EXPECT_EQ(AVPOnlyOwnDrawing(13), 0) << "a silenced phase draws nothing of its own";
  AVPSilenceDrawingHook(13, false);
}

TEST_F(PluginManager, AManagerWithoutADrawingEntryNeverDraws) {
  start(TEST_MANAGER_PARTIAL);
  EXPECT_EQ(AVPOnlyOwnDrawing(13), 1);
}

TEST_F(PluginManager, WhileAWindowIsOpenOnlyEventsArrive) {
  start(TEST_MANAGER);
  rec->draw_answer[2] = rec->mouse_answer = rec->key_answer = 0;
  mnw.top_win = 3;
  EXPECT_EQ(AVPDoDrawingHook(2), 1);
  EXPECT_EQ(AVPMouseClickHook(100, 100, 1), 1);
  EXPECT_EQ(AVPKeyPressHook(0x100, 0x42, 0), 1);
  AVPEventHook(7, 1.0f, 0.0f, 0, 0);
  EXPECT_EQ(rec->n_phases + rec->n_clicks + rec->n_keys, 0);
  ASSERT_EQ(rec->n_events, 1);
  EXPECT_EQ(rec->events[0], 7);
  mnw.top_win = 0;
  EXPECT_EQ(AVPKeyPressHook(0x101, 0x42, 0), 0) << "a key taken by a plug-in";
  ASSERT_EQ(rec->n_keys, 1);
  EXPECT_EQ(rec->keys[0][0], 0x101);
  EXPECT_EQ(rec->keys[0][1], 0x42);
}

TEST_F(PluginManager, APressAPlugInTookIsReleasedOnTheMenuBarLineAndOtherMenuClicksNeverArrive) {
  start(TEST_MANAGER);
  mnw.y_off = 12.0f;
  const int bar = 12 + 750;
  rec->mouse_answer = 0;
  EXPECT_EQ(AVPMouseClickHook(300, 400, 1), 0);
  EXPECT_EQ(AVPMouseClickHook(310, bar + 9, 0), 0);
  ASSERT_EQ(rec->n_clicks, 2);
  EXPECT_EQ(rec->clicks[1][1], bar) << "dragged into the menu bar, released on its line";
  // nobody owns the mouse now: a press in the menu bar is the frame's
  EXPECT_EQ(AVPMouseClickHook(310, bar + 9, 1), 1);
  EXPECT_EQ(rec->n_clicks, 2);
  // an open menu: two items with a gap between them; its whole box is the menu's
  mnw.menu_up = 5;
  stl.item_name[5][0] = "First";
  stl.item_name[5][1] = "Second";
  const float boxes[2][4] = {{100, 700, 200, 720}, {100, 660, 200, 680}};
  for (int k = 0; k < 2; k++) {
    mnw.itemx1[5][k] = boxes[k][0], mnw.itemy1[5][k] = boxes[k][1];
    mnw.itemx2[5][k] = boxes[k][2], mnw.itemy2[5][k] = boxes[k][3];
  }
  for (int y : {710, 690, 665}) EXPECT_EQ(AVPMouseClickHook(150, y, 1), 1) << y;
  EXPECT_EQ(rec->n_clicks, 2);
  EXPECT_EQ(AVPMouseClickHook(250, 690, 1), 0) << "beside the menu";
  EXPECT_EQ(rec->n_clicks, 3);
  stl.item_name[5][0].clear();
  stl.item_name[5][1].clear();
  mnw.menu_up = -1;
}

TEST_F(PluginManager, ACameraPlacedByAPlugInStandsAndTheCockpitLookIsCentred) {
  start(TEST_MANAGER);
  float c[7] = {1, 2, 3, 4, 5, 6, 7};
  ren.cock_the = 12.0f;
  ren.cock_psi = -30.0f;
  EXPECT_EQ(AVPCameraHook(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]), 1);
  EXPECT_EQ(ren.cock_the, 12.0f) << "the simulator's own camera";
  rec->camera_answer = 0;
  const float placed[7] = {100, 200, 300, 10, 20, 30, 2};
  std::memcpy(rec->camera, placed, sizeof placed);
  EXPECT_EQ(AVPCameraHook(&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]), 0);
  for (int k = 0; k < 7; k++) EXPECT_EQ(c[k], placed[k]);
  EXPECT_EQ(ren.cock_the, 0.0f);
  EXPECT_EQ(ren.cock_psi, 0.0f);
}

TEST_F(PluginManager, TheAircraftCountAManagerAnswersIsHeldToOneUpToTheConfigured) {
  start(TEST_MANAGER);
  const struct {
    int answer, max, want;
  } cases[] = {{-1, 5, 5}, {3, 5, 3}, {0, 5, 1}, {-1000, 5, 1}, {99, 5, 5}, {4, 10, 4}};
  for (const auto& c : cases) {
    rec->planes_answer = c.answer;
    EXPECT_EQ(AVPGetNumberPlanesToHandle(c.max, 0), c.want) << c.answer;
  }
}

TEST_F(PluginManager, MenuAnswersAndEventsPassThrough) {
  start(TEST_MANAGER);
  rec->menu_answer = 0;
  EXPECT_EQ(AVPHandleMenu(-122002), 0);
  rec->check_answer = 0;
  rec->check_state = 1;
  int state = -1;
  EXPECT_EQ(AVPCheckMenu(1220, 0, &state), 0);
  EXPECT_EQ(state, 1);
  rec->enabled_answer = 0;
  EXPECT_EQ(AVPMenuItemEnabled(1220, 0), 0);
  AVPEventHook(3, 2.0f, 0.0f, 4, 0);
  ASSERT_EQ(rec->n_events, 1);
  EXPECT_EQ(rec->events[0], 3);
  EXPECT_EQ(rec->event_arg[0], 4);
  char name[500] = "a.acf", path[500] = "b:a.acf";
  AVPUpdatePlaneNameAndPath(0, name, path);
  EXPECT_EQ(rec->name_calls, 1);
  // what the manager leaves in the two fields is still a text of each
  rec->overfill_name = 1;
  AVPUpdatePlaneNameAndPath(0, name, path);
  EXPECT_EQ(strnlen(name, sizeof name), 499u);
  EXPECT_EQ(strnlen(path, sizeof path), 499u);
}

}  // namespace
