// The legacy audio selector: eight push buttons choosing the receiver
// heard and switching the marker tones; only the lit buttons are drawn.
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/legacy/legacy.h"

namespace {

struct audio_button {
  int selects;  // the nav.audio_sel value, or -1 for the marker switch
  float x211, y211, x212, y212;
};
const audio_button BUTTONS[8] = {
    {10, -17, 6, -78, 2}, {11, -17, -6, -56, 2}, {0, 10, 6, -34, 2}, {1, 10, -6, -12, 2},
    {2, 37, 6, 10, 2},    {3, 37, -6, 32, 2},    {5, 64, 6, 54, 2},  {-1, 64, -6, 76, 2},
};

}  // namespace

void OLD_update_rad_audiopanel() {
  // The selector hangs on the bus alone, not on the avionics switch.
  if (!(tot_volt_avail() > 0.1f)) return;
  const bool ga = ins_type == 211;
  const float k = legacy_scale();
  for (int state = 0; state < 8; state++) {
    const audio_button& b = BUTTONS[state];
    const float x = ga ? b.x211 : b.x212, y = ga ? b.y211 : b.y212;
    const bool clicked = OLD_push_button(x, y, 8) != 0;
    bool lit;
    if (b.selects < 0) {
      if (clicked) nav.marker_aud = nav.marker_aud ? 0 : 1;
      lit = nav.marker_aud != 0;
    } else {
      if (clicked) nav.audio_sel = b.selects;
      lit = nav.audio_sel == b.selects;
    }
    if (lit) OLD_plot_INS_handle(x * k, y * k, state);
  }
}
