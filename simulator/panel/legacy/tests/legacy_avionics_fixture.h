// What the avionics heads' tests share: the drawn numbers, markers and lit
// sprites recorded on their way out, a powered slot at a fixed origin, the
// mouse placed in slot units, and the hot-spot frames counted.
#pragma once

#include <GL/gl.h>

#include <cstring>
#include <string>
#include <vector>

#include "simulator/panel/legacy/legacy.h"
#include "simulator/panel/tests/panel_fixture.h"

namespace legacy_avionics {

struct drawn {
  float x, y, value;
  int charset;
};
// Since the last clear(): OLD_OGL_number calls, "_" strings, and the
// states of OLD_plot_INS_handle with where they were drawn.
extern std::vector<drawn> numbers, markers, sprites;
// Every OLD_OGL_string call since the last clear().
struct text_call {
  std::string text;
  float x, y;
  int charset;
};
extern std::vector<text_call> strings;
// OLD_plot_solid_tape_group calls: position, value, and the drum count as
// charset.
extern std::vector<drawn> drums;
void clear();

constexpr float CX = 400, CY = 300;

class AvionicsTest : public panel_fixture::DrawTest {
 protected:
  void SetUp() override {
    panel_fixture::DrawTest::SetUp();
    panel_fixture::powered_aircraft();
    panel_fixture::mouse_at_rest();
    std::memset(&nav, 0, sizeof nav);
  }
  void slot(int type, float size = 1.0f) { panel_fixture::make_slot(0, type, CX, CY, size); }
  // The mouse at slot point (x, y), clicked in this pass or only resting.
  void mouse(float x, float y, bool click) {
    mnw.mx = CX + x * ins_size;
    mnw.my = CY + y * ins_size;
    mnw.mouse_clicked = click ? 1 : 0;
  }
  // One pass of the drawer under test, its drawing recorded.
  virtual void pass() {}
  void click(float x, float y) {
    mouse(x, y, true);
    pass();
  }
  // A pass with the mouse away from the head.
  void rest() {
    mouse(0, 200, false);
    pass();
  }
  // The bus at 0.1 (without = 0) or the avionics switch off (1).
  static void unpower(int without) {
    panel_fixture::powered_aircraft();
    if (without)
      set.avionics = 0;
    else
      flt[0].ENGN_bat_volt[0] = 0.1f;
  }
  // The recording cleared before a pass.
  void fresh() {
    clear();
    gl_record::start();
  }
  // Hot-spot frames drawn since fresh().
  static int frames() {
    int n = 0;
    for (const auto& p : gl_record::got().prims) n += p.mode == GL_LINE_STRIP;
    return n;
  }
  static std::vector<int> lit() {
    std::vector<int> out;
    for (const drawn& d : sprites) out.push_back((int)d.value);
    return out;
  }
};

}  // namespace legacy_avionics
