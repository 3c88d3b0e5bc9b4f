// The legacy faces at 1,024 x 768 as a pilot reads them: the magnetic
// compass's card shows its numbers through its window on both legacy
// designs, read by the text recogniser.
#include "simulator/panel/legacy/tests/legacy_shot_slots.h"
#include "simulator/panel/tests/panel_shots_support.h"

using namespace panel_shots;

namespace {

class LegibleFaces : public ::testing::Test {
 protected:
  void SetUp() override { TESTKIT_NEED_WINDOW(legacy_shots::open_panel_window()); }
};

// Heading 105: east (90) 6 units right of the lubber line, 120 (12) as far
// left (the card read from behind), each whole in the window.
TEST_F(LegibleFaces, TheCompassCardsNumbersReadThroughItsWindow) {
  ASSERT_EQ(std::system("command -v tesseract >/dev/null"), 0) << "tesseract is missing: bash tools/install-deps.sh";
  const struct {
    const char* path;
    int type;
    float x, y;  // the window's centre in the slot's units
  } faces[] = {{aircraft_designs::kTrainerLegacyPath, 106, -3, 2}, {aircraft_designs::kJumboLegacyPath, 108, 8, 4}};
  for (const auto& face : faces) {
    SCOPED_TRACE(face.path);
    load(face.path, "legacy design");
    flt[0].com_ind_mag = 105.0f;
    const frame f = draw();
    keep(f, std::string("legacy_compass_") + std::to_string(face.type));
    const legacy_shots::slot_point c = legacy_shots::slot_at(face.type);
    const int x0 = (int)c.x(face.x - 14.5f), x1 = (int)c.x(face.x + 14.5f);
    // The numbers' row above the ticks along the window's foot.
    const int y0 = (int)(c.y(face.y) - 2.0f), y1 = (int)(c.y(face.y) + 16.0f);
    EXPECT_EQ(read_box(f, x0, y0, x1, y1, 4, "0123456789NESW"), "12E");
  }
}

}  // namespace
