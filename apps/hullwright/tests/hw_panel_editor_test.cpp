// The panel editor's window under posted pointer and key messages: create
// from the palette preview, select, drag with the guides, the marquee,
// Alt-duplicate and the drop area.
#include <string>
#include <vector>

#include "apps/hullwright/tests/hw_panel_editor_drive.h"
#include "platform/hl_alert.h"

// Plays pointer and key messages through the real window procedure and checks what the editor
// leaves in the slots of veh[0], in glo_ins_sel and in the undo names. Each press, move, release
// or key runs one frame, so a test can look at the state in the middle of a drag. Most drags are
// expected to end as a single undo step, named after what the press did. The string drawing call
// is also intercepted here, and this list collects the texts for the numbering test.
std::vector<std::string> g_panel_strings;
// The linker's --wrap option sends calls of OGL_string to the __wrap_ symbol and keeps the
// original under __real_. Both labels spell out the mangled name, so a change to that function's
// parameters has to be carried into both strings.
void panel_real_string(int color, float x, float y, const std::string& input, float dx, int charset) __asm__(
    "__real__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi");
void panel_drawn_string(int color, float x, float y, const std::string& input, float dx, int charset) __asm__(
    "__wrap__Z10OGL_stringiffRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEfi");
// Every string drawn, for the numbering labels.
void panel_drawn_string(int color, float x, float y, const std::string& input, float dx, int charset) {
  // Each frame of each test adds its texts, so the list is emptied once it passes 100,000 entries.
  // A test that reads it clears it just before the frame it cares about.
  if (g_panel_strings.size() > 100000) g_panel_strings.clear();
  g_panel_strings.push_back(input);
  // The text is still drawn, so the wrapper changes nothing on the screen.
  panel_real_string(color, x, y, input, dx, charset);
}

namespace {

using hw_panel_drive::Drive;
using hw_panel_drive::VK_ALT;
using hw_panel_drive::VK_CAPS;
using hw_panel_drive::VK_SHIFT;
using Steps = std::vector<std::string>;

class PanelEditor : public Drive {};

// The preview's lower left corner: the box at (692, 456), a 100 by 40 image.
constexpr float PREVIEW_X = 602, PREVIEW_Y = 569;

// The press lands at (652, 589), the middle of the preview. The instrument exists from the press
// on, centred there, and follows the pointer; creation and drag close as one step at the release,
// so one undo frees the slot again.
TEST_F(PanelEditor, PreviewClickCreatesAnInstrumentThatFollowsAndUndoRemoves) {
  ins_type_glo = 90;
  down_at(PREVIEW_X + 50, PREVIEW_Y + 20);
  EXPECT_EQ(veh[0].ins_type[0], 90);
  EXPECT_FLOAT_EQ(veh[0].ins_size[0], 1.0f);
  EXPECT_FLOAT_EQ(veh[0].ins_x[0], PREVIEW_X + 50);
  EXPECT_FLOAT_EQ(veh[0].ins_y[0], PREVIEW_Y + 20);
  EXPECT_EQ(sel(), std::set<int>{0});
  move_to(300, 200);
  EXPECT_FLOAT_EQ(veh[0].ins_x[0], 300);
  EXPECT_FLOAT_EQ(veh[0].ins_y[0], 200);
  up_at(300, 200);
  EXPECT_EQ(UNDO_undo_names(), Steps{"Create instrument."});
  UNDO_Undo();
  EXPECT_EQ(veh[0].ins_type[0], -1);
  EXPECT_EQ(count_free_slots(), 300);
}

// With no slot free, allocate_instrument gives -1 and the press on the preview raises one alert.
// No step may be recorded, since nothing was created.
TEST_F(PanelEditor, FullPanelAlertsAndChangesNothing) {
  for (int n = 0; n < 300; n++) put(n, 94, 100, 100);
  EXPECT_EQ(allocate_instrument(3), -1);
  ins_type_glo = 90;
  drag(PREVIEW_X + 50, PREVIEW_Y + 20, 300, 300);
  ASSERT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  EXPECT_EQ(testkit::alerts().back().line[0],
            "You have too many instruments on this panel to create a new one.");
  EXPECT_EQ(testkit::alerts().back().line[1], "Delete an instrument before creating new ones.");
  for (int n = 0; n < 300; n++) ASSERT_EQ(veh[0].ins_type[n], 94);
  EXPECT_TRUE(UNDO_undo_names().empty());
}

// Images are 100 wide, so slot 3 covers x 150 to 250 and slot 7 covers 180 to 280; x 240 is in
// both. Slot 9 is higher still but lies elsewhere, which shows that only instruments under the
// pointer compete. The palette type follows the one clicked.
TEST_F(PanelEditor, ClickInAnOverlapSelectsTheHigherSlot) {
  put(3, 90, 200, 200);
  put(7, 94, 230, 200);
  put(9, 90, 600, 100);
  drag(240, 200, 240, 200);
  EXPECT_EQ(sel(), std::set<int>{7});
  EXPECT_EQ(ins_type_glo, 94);
  EXPECT_EQ(UNDO_undo_names(), Steps{"Select"});
}

TEST_F(PanelEditor, ClickOnAGroupMemberDragsTheWholeGroup) {
  put(0, 90, 100, 100);
  put(1, 90, 100, 200);
  put(2, 90, 100, 300);
  glo_ins_sel = {0, 1, 2};
  // The press is on slot 1 only, yet all three move by (50, 20): the y values 100, 200 and 300
  // become 120, 220 and 320.
  drag(100, 200, 150, 220);
  EXPECT_EQ(sel(), (std::set<int>{0, 1, 2}));
  for (int n = 0; n < 3; n++) {
    EXPECT_FLOAT_EQ(veh[0].ins_x[n], 150);
    EXPECT_FLOAT_EQ(veh[0].ins_y[n], 120 + 100 * n);
  }
  EXPECT_EQ(UNDO_undo_names(), Steps{"Select"});
}

TEST_F(PanelEditor, ShiftClickOnASelectedOneDeselectsWithoutDrag) {
  put(0, 90, 100, 100);
  put(1, 90, 300, 100);
  glo_ins_sel = {0, 1};
  hold(VK_SHIFT);
  // The pointer travels 60 pixels after the press, but slot 1, still selected, must not move: a
  // press that deselects starts no drag.
  drag(100, 100, 160, 130);
  EXPECT_EQ(sel(), std::set<int>{1});
  EXPECT_FLOAT_EQ(veh[0].ins_x[0], 100);
  EXPECT_FLOAT_EQ(veh[0].ins_x[1], 300);
  EXPECT_EQ(UNDO_undo_names(), Steps{"Deselect"});
  // Shift on an unselected one adds it and drags both.
  drag(100, 100, 110, 100);
  EXPECT_EQ(sel(), (std::set<int>{0, 1}));
  EXPECT_FLOAT_EQ(veh[0].ins_x[1], 310);
  EXPECT_EQ(UNDO_undo_names(), (Steps{"Deselect", "Toggle Select"}));
}

TEST_F(PanelEditor, ShiftLocksTheDragToOneAxis) {
  // The axis with the larger movement wins and a tie goes to y: (10, 10) moves the instrument to
  // (300, 310), while (30, 10) moves it to (330, 300).
  const struct {
    float mx, my, x, y;
  } cases[] = {{30, 10, 330, 300}, {10, 10, 300, 310}, {-5, 20, 300, 320}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mx);
    // SetUp and TearDown are called by hand in the loop, so each case starts with an empty panel
    // and nothing selected, and the held key is let go before the next one.
    SetUp();
    put(0, 90, 300, 300);
    hold(VK_SHIFT);
    down_at(300, 300);
    move_to(300 + c.mx, 300 + c.my);
    EXPECT_FLOAT_EQ(veh[0].ins_x[0], c.x);
    EXPECT_FLOAT_EQ(veh[0].ins_y[0], c.y);
    up_at(300 + c.mx, 300 + c.my);
    TearDown();
  }
}

// A left edge dropped 2 or 3 pixels right of another's right edge meets
// it, at zoom 1 and 2, with a right-edge guide there; Caps Lock turns the
// guides and the snapping off.
TEST_F(PanelEditor, EdgesSnapTogetherAtEveryZoomUnlessCapsLock) {
  const struct {
    float zoom;
    int gap;
    bool caps;
  } cases[] = {{1, 3, false}, {2, 2, false}, {1, 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << " " << c.caps);
    SetUp();
    panel_scroll_zoom = c.zoom;
    put(0, 90, 450, 384);  // panel 400..500
    put(1, 94, 600, 300);
    if (c.caps) hold(VK_CAPS);
    down_at(PANEL_TO_SCREEN_X(600), PANEL_TO_SCREEN_Y(300));
    int l0, b0, r0, t0, l1, b1, r1, t1;
    calc_instrument_position(0, &l0, &b0, &r0, &t0);
    // Where the dragged left edge lands gap pixels right of r0.
    const float target = SCREEN_TO_PANEL_X(r0 + c.gap) + 50;
    move_to(PANEL_TO_SCREEN_X(target), PANEL_TO_SCREEN_Y(300));
    // Read with the button still down, while the guides of the drag are in gXResult.
    calc_instrument_position(1, &l1, &b1, &r1, &t1);
    if (c.caps) {
      EXPECT_EQ(l1, r0 + c.gap);
      EXPECT_TRUE(gXResult.empty());
    } else {
      EXPECT_EQ(l1, r0);
      ASSERT_FALSE(gXResult.empty());
      EXPECT_EQ(gXResult[0].type, 3);
      EXPECT_FLOAT_EQ(gXResult[0].pos, r0);
    }
    up_at(PANEL_TO_SCREEN_X(target), PANEL_TO_SCREEN_Y(300));
    TearDown();
  }
}

TEST_F(PanelEditor, MarqueeTouchingACornerSelectsAndShiftTogglesLive) {
  put(0, 90, 250, 250);  // 200..300 by 230..270
  put(1, 90, 600, 100);
  down_at(100, 100);
  // The rectangle from (100, 100) meets slot 0 only at its corner (200, 230), and that is enough.
  // The selection already changes before the release.
  move_to(200, 230);
  EXPECT_EQ(sel(), std::set<int>{0});
  up_at(200, 230);
  EXPECT_EQ(UNDO_undo_names(), Steps{"Marquee Select"});

  glo_ins_sel = {0, 1};
  hold(VK_SHIFT);
  down_at(100, 100);
  move_to(220, 240);
  EXPECT_EQ(sel(), std::set<int>{1});
  // Shrinking the rectangle off slot 0 selects it again, so the toggle is worked out from the
  // selection at the press and not from the previous frame.
  move_to(150, 150);
  EXPECT_EQ(sel(), (std::set<int>{0, 1}));
  move_to(220, 240);
  up_at(220, 240);
  EXPECT_EQ(sel(), std::set<int>{1});
}

// At zoom 2 scrolled to the panel's right edge, one screen pixel is half a
// panel unit: the centre dropped at 1023.5 leaves, at 1023 it stays. An
// instrument already outside and not dragged stays too.
TEST_F(PanelEditor, DropAreaDeletesOnlyDraggedInstrumentsThatLeftIt) {
  const struct {
    float mouse_x, x;
    bool kept;
  } cases[] = {{1022, 1023, true}, {1023, 1023.5f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    SetUp();
    // Caps Lock keeps snapping from shifting the drop, which here is decided by half a panel unit.
    hold(VK_CAPS);
    panel_scroll_zoom = 2;
    panel_scroll_dx = 512;
    put(0, 90, 1000, 300);
    put(1, 90, 1100, 300);
    down_at(PANEL_TO_SCREEN_X(1000), PANEL_TO_SCREEN_Y(300));
    move_to(c.mouse_x, PANEL_TO_SCREEN_Y(300));
    EXPECT_FLOAT_EQ(veh[0].ins_x[0], c.x);
    up_at(c.mouse_x, PANEL_TO_SCREEN_Y(300));
    EXPECT_EQ(veh[0].ins_type[0], c.kept ? 90 : -1);
    EXPECT_EQ(sel(), c.kept ? std::set<int>{0} : std::set<int>{});
    EXPECT_EQ(veh[0].ins_type[1], 90);
    // In both cases one undo puts the instrument back at x 1000, so a deletion by dropping belongs
    // to the same step as its drag.
    UNDO_Undo();
    EXPECT_EQ(veh[0].ins_type[0], 90);
    EXPECT_FLOAT_EQ(veh[0].ins_x[0], 1000);
    TearDown();
  }
}

TEST_F(PanelEditor, AltDragMovesACopyThatOneUndoRemoves) {
  put(0, 90, 300, 300);
  put(1, 94, 100, 100);
  glo_ins_sel.clear();
  hold(VK_ALT);
  // Slots 0 and 1 are taken, so the copy goes to slot 2 and is the one dragged and selected; the
  // original stays at x 300. After the undo 298 slots are free again.
  drag(300, 300, 400, 300);
  EXPECT_FLOAT_EQ(veh[0].ins_x[0], 300);
  EXPECT_EQ(veh[0].ins_type[2], 90);
  EXPECT_FLOAT_EQ(veh[0].ins_x[2], 400);
  EXPECT_FLOAT_EQ(veh[0].ins_y[2], 300);
  EXPECT_EQ(sel(), std::set<int>{2});
  EXPECT_EQ(UNDO_undo_names(), Steps{"Select"});
  UNDO_Undo();
  EXPECT_EQ(veh[0].ins_type[2], -1);
  EXPECT_EQ(count_free_slots(), 298);
}

// Every slot is full, so no copy can be made: one alert appears and the drag goes on with the
// original, from x 300 to 350.
TEST_F(PanelEditor, AltDragWithoutRoomAlertsAndDragsTheOriginal) {
  for (int n = 0; n < 300; n++) put(n, 94, 900, 100);
  put(0, 90, 300, 300);
  hold(VK_ALT);
  drag(300, 300, 350, 300);
  EXPECT_EQ(testkit::count_alerts(ALERT_MESSAGE), 1);
  EXPECT_FLOAT_EQ(veh[0].ins_x[0], 350);
}

TEST_F(PanelEditor, HudHorizonReturnsToTheHudCentreAfterTheRelease) {
  veh[0].HUD_ctr_x = 512;
  veh[0].HUD_ctr_y[0] = 600;
  put(0, 554, 512, 600);
  // Although it is dragged to (300, 300), an instrument of type 554 ends at HUD_ctr_x and
  // HUD_ctr_y[0] again once the button is up.
  down_at(512, 600);
  move_to(300, 300);
  up_at(300, 300);
  EXPECT_FLOAT_EQ(veh[0].ins_x[0], 512);
  EXPECT_FLOAT_EQ(veh[0].ins_y[0], 600);
}

TEST_F(PanelEditor, AltNumbersTheInstrumentsOfEachType) {
  put(0, 90, 100, 100);
  put(1, 94, 300, 100);
  put(2, 90, 500, 100);
  put(4, 90, 500, 300);
  // The labels come first, before the box's texts.
  g_panel_strings.clear();
  frame();
  ASSERT_FALSE(g_panel_strings.empty());
  EXPECT_NE(g_panel_strings[0], "1");
  hold(VK_ALT);
  // hold() has already drawn a frame of its own, so the list is cleared again to hold one frame's
  // texts.
  g_panel_strings.clear();
  frame();
  // Cuts off the box's texts, which follow the labels. Numbers count within a type in slot order:
  // slots 0, 2 and 4 of type 90 get 1, 2 and 3, and slot 1 of type 94 gets its own 1.
  g_panel_strings.resize(4);
  EXPECT_EQ(g_panel_strings, (std::vector<std::string>{"1", "1", "2", "3"}));
}

TEST_F(PanelEditor, BoxIgnoresClicksDuringADrag) {
  put(0, 90, 100, 100);
  put(1, 90, 300, 100);
  glo_ins_sel = {0, 1};
  // Starts a drag that is not released until the end, so both presses below arrive in the middle
  // of it.
  down_at(100, 100);
  // A second press on the minimise icon and on the defaults button.
  down_at(692 + 306, 456 + 287);
  down_at(692 + 150, 456 + 287);
  up_at(692 + 150, 456 + 287);
  EXPECT_EQ(set.show_editor, 1);
  // A default layout would have filled the slots from 2 on, so finding them all empty shows that
  // the defaults button did not act.
  for (int n = 2; n < 300; n++) ASSERT_EQ(veh[0].ins_type[n], -1);
}

}  // namespace
