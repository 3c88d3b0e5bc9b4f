// The marker-beacon lamps and the audio panel. The lamps show what the
// flight loop flashes; the audio panel chooses the receiver to listen to and
// switches the marker tones. Its buttons work without power, its lamps only
// light with it.
#include "platform/hl_types.h"
#include "simulator/flight/electric_bus.h"
#include "simulator/panel/panel.h"
#include "simulator/panel/panel_drawers.h"
#include "simulator/ui/set_struct.h"

namespace {

// The two extra switches of the light-aircraft face; they only show where
// they stand.
int vol = 0;
int all = 0;

enum action { toggle_vol, power_lamp, toggle_all, select_receiver, toggle_marker };

struct button {
  float x, y;
  action what;
  int receiver;   // nav.audio_sel for select_receiver
  int frame_off;  // the "on" frame follows it
};

constexpr button kFaceGA[] = {
    {-61, -4, toggle_vol, 0, 16},       {-51, -6, power_lamp, 0, 18},       {-37, 0, toggle_all, 0, 20},
    {-17, -6, select_receiver, 10, 0},  {-17, 6, select_receiver, 11, 2},   {10, 6, select_receiver, 0, 4},
    {10, -6, select_receiver, 1, 6},    {37, 6, select_receiver, 2, 8},     {37, -6, select_receiver, 3, 10},
    {64, 6, select_receiver, 5, 12},    {64, -6, toggle_marker, 0, 14},
};
constexpr button kFaceBC[] = {
    {-78, 2, select_receiver, 10, 0}, {-56, 2, select_receiver, 11, 2}, {-34, 2, select_receiver, 0, 4},
    {-12, 2, select_receiver, 1, 6},  {10, 2, select_receiver, 2, 8},   {32, 2, select_receiver, 3, 10},
    {54, 2, select_receiver, 5, 12},  {76, 2, toggle_marker, 0, 14},
};

// Acts on a click, then tells whether the lamp shows its "on" frame and
// whether it is lit.
void work(const button& b, bool powered, bool& on, bool& lit) {
  const bool clicked = b.what != power_lamp && but_bool(b.x, b.y, 8, 0);
  lit = powered;
  switch (b.what) {
    case toggle_vol:
      if (clicked) vol = vol ? 0 : 1;
      on = vol != 0;
      lit = false;
      break;
    case toggle_all:
      if (clicked) all = all ? 0 : 1;
      on = all != 0;
      lit = false;
      break;
    case power_lamp:
      on = powered;
      break;
    case select_receiver:
      if (clicked) nav.audio_sel = b.receiver;
      on = powered && nav.audio_sel == b.receiver;
      break;
    case toggle_marker:
      if (clicked) nav.marker_aud = nav.marker_aud ? 0 : 1;
      on = powered && nav.marker_aud != 0;
      break;
  }
}

}  // namespace

void update_markers() {
  const int flags[3] = {nav.OM_lit, nav.MM_lit, nav.IM_lit};
  for (int k = 0; k < 3; k++)
    if (flags[k]) plot_ins_overlay(-11.0f + 11.0f * (float)k, 0, 0, k, 3, 1, 0, 2);
}

void update_audiopanel() {
  const bool ga = ins_type == 211;
  if (!ga && ins_type != 212) return;
  const bool powered = gauge_bus_live();  // no switch of its own
  const float frames = ga ? 22.0f : 16.0f;
  const button* first = ga ? kFaceGA : kFaceBC;
  const int count = ga ? (int)(sizeof kFaceGA / sizeof kFaceGA[0]) : (int)(sizeof kFaceBC / sizeof kFaceBC[0]);
  for (int i = 0; i < count; i++) {
    const button& b = first[i];
    bool on = false, lit = false;
    work(b, powered, on, lit);
    plot_ins_overlay(b.x, b.y, 0, b.frame_off + (on ? 1 : 0), frames, lit ? 1 : 0, 0, 1);
  }
}
