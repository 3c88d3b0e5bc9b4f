// What the moving map's tests share: the recorded sprites, clip boxes,
// weather pictures, lines, read-outs, sounds and the plug-in's aircraft
// count; a powered map slot; the symbols and labels read back from the
// recorded quads.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "frame/tests/gl_record.h"
#include "simulator/panel/glass/moving_map.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/panel/tests/panel_fixture.h"

namespace map_support {

constexpr float X0 = 400.0f, Y0 = 300.0f;

struct sprite {
  float x, y, ang;
  int val, num_vals, layer;
};
struct weather {
  float c[8];
  float psi;
};
struct line {
  float x1, y1, x2, y2;
};
struct readout {
  float x, y, value;
  int digits, decimals;
};
struct record {
  std::vector<sprite> sprites;
  std::vector<std::array<float, 4>> clips;
  std::vector<weather> weathers;
  std::vector<line> lines;
  std::vector<readout> readouts;
  std::vector<std::array<float, 3>> sounds;
  int plugin_planes = -1;  // the plug-in manager's answer, -1 none
  bool sprites_drawn = true;  // false: sprites recorded, not drawn
};
record& rec();

// The sprites of one layer (and frame, when frame >= 0).
std::vector<sprite> sprites(int layer, int frame = -1);

// A symbol read back from the recorded quads: its cell on the standard
// sheet (column, row) or strip (column, -1), its centre relative to the slot
// origin, and the label written under it.
struct symbol {
  int col, row;
  float x, y;
  std::string label;
};
std::vector<symbol> symbols(bool strip = false);
// The text of the glyph quads of the standard sheet (or strip) in order.
std::string glyph_text(const std::vector<std::vector<gl_record::vertex>>& qs, bool strip = false);

// The test world: cleared lists, an aircraft at rest at the region's
// centre (34 N, 117.5 W), a map slot of the type at (X0, Y0) whose layer 1
// is 600 x 200 (a box of 200 x 200), and the flight-start map settings.
void reset_world();
void map_slot(int type, int slot = 3);
// A navaid (type 2 NDB, 3 VOR) or fix (11) at lat, lon entered in the world
// and the region's local list; its world index.
int add_nav(int type, double lat, double lon, const char* id);
int add_airport(int apt_type, double lat, double lon, const char* id);

// One call of the map drawer into a fresh record.
void draw();

// A click at slot point (x, y) of the current slot.
void click_at(float x, float y);

class MapTest : public panel_fixture::DrawTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace map_support
