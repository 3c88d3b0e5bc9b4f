// The panel editor's box: the palette over the instrument image folders,
// the fields of one selected instrument, the defaults and import buttons,
// the box's move and its minimised form.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "apps/hullwright/tests/hw_panel_editor_drive.h"
#include "platform/linux/os_files.h"

// The file dialog of the import, answered by the test: the next name and
// path, or a cancel when none is queued.
std::vector<std::string> g_import_choice;
int panel_dialog(int, int, char*, char*) __asm__("__wrap__Z15dialog_opensaveiiPcS_");
int panel_dialog(int, int, char* file, char* path) {
  if (g_import_choice.empty()) return 0;
  std::snprintf(file, 500, "%s", g_import_choice[0].c_str());
  std::snprintf(path, 500, "%s", g_import_choice[1].c_str());
  g_import_choice.clear();
  return 1;
}

namespace {

using hw_panel_drive::Drive;
using Steps = std::vector<std::string>;

class PanelBox : public Drive {
 protected:
  void SetUp() override {
    Drive::SetUp();
    ins_ref_path = ins_wrk_path = "";
    ins_list_loc = 0;
  }
  // The box's anchor as the frame leaves it.
  static float ix() { return set.interface_x; }
  static float iy() { return set.interface_y; }
  static void click(float x, float y) { drag(x, y, x, y); }
  static std::string shown() {
    return ins_list_loc >= 0 && ins_list_loc < G_FILE_MAX ? g_file[ins_list_loc] : "";
  }
};

TEST_F(PanelBox, PaletteFollowsAClickedInstrumentIntoItsFolder) {
  put(0, 555, 200, 200);  // cockpit:HUD:HUD_airspeed.png
  click(200, 200);
  EXPECT_EQ(ins_wrk_path.substr(ins_wrk_path.size() - 12), "cockpit/HUD/");
  EXPECT_EQ(shown(), "HUD_airspeed");
  frame();  // the highlighted entry gives the same type back
  EXPECT_EQ(ins_type_glo, 555);
}

TEST_F(PanelBox, FolderUpReturnsToTheParentAndIsDisabledAtTheRoot) {
  frame();
  const std::string root = ins_wrk_path;
  int hud = -1;
  for (int i = 0; i < G_FILE_MAX && hud < 0; i++)
    if (g_file[i] == "HUD") hud = i;
  ASSERT_GE(hud, 0);
  ins_list_loc = hud;
  click(ix() + 60, iy() + 133);  // the list's middle row: the highlighted folder
  frame();
  EXPECT_EQ(ins_wrk_path, root + "HUD/");
  click(ix() + 286, iy() + 287);
  EXPECT_EQ(ins_wrk_path.size(), root.size());
  EXPECT_EQ(ins_wrk_path.substr(ins_wrk_path.size() - 8), "cockpit/");
  click(ix() + 286, iy() + 287);
  EXPECT_EQ(ins_wrk_path.size(), root.size());
}

// A folder of its own: image endings in either case go from the names, and
// the palette type is the type whose image path matches, else 0.
TEST_F(PanelBox, ListedNamesAndTheTypesTheyGive) {
  const std::string saved_bmp = bmp_path, saved_path = ins_path[5];
  bmp_path = testkit::scratch_folder();
  const std::string dir = bmp_path + "cockpit/G/";
  OS_make_folders(dir);
  for (const char* f : {"A.PNG", "b.bmp", "lone.png"}) {
    FILE* out = std::fopen((dir + f).c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fclose(out);
  }
  ins_path[5] = "cockpit:G:a.png";
  ins_wrk_path = ins_ref_path = bmp_path + "cockpit/";
  ins_wrk_path += "G/";
  const struct {
    int loc;
    const char* name;
    int type;
  } cases[] = {{0, "A", 5}, {1, "b", 0}, {2, "lone", 0}};
  for (const auto& c : cases) {
    ins_type_glo = 77;
    ins_list_loc = c.loc;
    frame();
    EXPECT_EQ(shown(), c.name);
    EXPECT_EQ(ins_type_glo, c.type) << c.name;
  }
  bmp_path = saved_bmp;
  ins_path[5] = saved_path;
  ins_ref_path = ins_wrk_path = "";
}

TEST_F(PanelBox, OneSelectedShowsItsFieldsTwoTheButtons) {
  put(0, 90, 200, 200);
  put(1, 90, 400, 200);
  put(40, 94, 100, 300);
  veh[0].ins_size[0] = 0.3f;
  glo_ins_sel = {0};
  // The size field's first digit, lower half: one down, kept at 0.25.
  click(ix() + 59 + 5, iy() + 284 - 5);
  EXPECT_FLOAT_EQ(veh[0].ins_size[0], 0.25f);
  EXPECT_EQ(UNDO_undo_names(), Steps{"Nudge or Resize Instrument"});
  EXPECT_EQ(veh[0].ins_type[40], 94);  // no defaults button there

  glo_ins_sel = {0, 1};
  veh[0].cockpit_type = 4;
  click(ix() + 150, iy() + 287);
  EXPECT_EQ(veh[0].ins_type[22], 25);  // the helicopter layout's last slot
  EXPECT_EQ(veh[0].ins_type[40], -1);
}

TEST_F(PanelBox, BoxMovedOffScreenComesBack) {
  const struct {
    float x, y, ix, iy;
  } cases[] = {{-500, -500, hw_panel_drive::IMG_W, 0}, {3000, 3000, 1024 - 332, 768 - 312},
               {400, 300, 400 - 100, 300 - 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    set.interface_x = 692;
    set.interface_y = 456;
    down_at(692 + 100, 456 + 30 + 256);
    move_to(c.x, c.y + 256);
    up_at(c.x, c.y + 256);
    EXPECT_FLOAT_EQ(ix(), c.ix);
    EXPECT_FLOAT_EQ(iy(), c.iy);
  }
}

TEST_F(PanelBox, MinimisedBoxLeavesThePanelClickableAndKeepsTheFields) {
  put(0, 90, 800, 500);  // under the box
  click(800, 500);
  EXPECT_TRUE(sel().empty());
  click(ix() + 306, iy() + 287);
  EXPECT_EQ(set.show_editor, 0);
  click(800, 500);
  EXPECT_EQ(sel(), std::set<int>{0});
  click(ix() + 124 + 5, iy() + 284 + 5);  // the x field's first digit, up
  EXPECT_FLOAT_EQ(veh[0].ins_x[0], 1800);
  click(ix() + 306, iy() + 287);
  EXPECT_EQ(set.show_editor, 1);
}

// The import takes the slots, the custom gauges and the cockpit fields of
// the chosen design; one Undo brings all of them back.
TEST_F(PanelBox, ImportIsOneStepThatUndoTakesBack) {
  put(0, 90, 200, 200);
  veh[0].cockpit_type = 5;
  veh[0].cus_rnd_use[3] = 7;
  veh[0].HUD_ctr_x = 123;
  glo_ins_sel = {};
  g_import_choice = {"Trainer Four.acf", "Aircraft/General Aviation/Trainer Four/Trainer Four.acf"};
  click(ix() + 200, iy() + 287);
  ASSERT_EQ(UNDO_undo_names(), Steps{"Undo Import."});
  for (int n = 0; n < 300; n++) {
    ASSERT_EQ(veh[0].ins_type[n], veh[1].ins_type[n]);
    ASSERT_EQ(veh[0].ins_x[n], veh[1].ins_x[n]);
  }
  EXPECT_EQ(veh[0].cockpit_type, veh[1].cockpit_type);
  EXPECT_EQ(veh[0].cus_rnd_use[3], veh[1].cus_rnd_use[3]);
  EXPECT_NE(veh[1].ins_type[1], -1);
  UNDO_Undo();
  EXPECT_EQ(veh[0].ins_type[0], 90);
  EXPECT_EQ(veh[0].ins_type[1], -1);
  EXPECT_EQ(veh[0].cockpit_type, 5);
  EXPECT_EQ(veh[0].cus_rnd_use[3], 7);
  EXPECT_FLOAT_EQ(veh[0].HUD_ctr_x, 123);
  // A cancelled dialog changes nothing and records nothing.
  click(ix() + 200, iy() + 287);
  EXPECT_EQ(UNDO_undo_names().size(), 0u);
}

}  // namespace
