// The sound window: switches for sound, the headset, warning voices, radio
// chatter, spoken messages and their text, and the master volume. It only
// changes the settings; the window switch and the world step act on them.
#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "platform/hl_types.h"
#include "simulator/ui/set_struct.h"
#include "simulator/ui/windows.h"

void manage_snd() {
  BTN_fillwin(1, 19);
  float x2 = 0.0f, y2 = 0.0f;
  BTN_subwin(0.0f, 15, -1.0f, -1.0f, -1.0f, 140.0f, "", &x2, &y2);
  struct box {
    float x, y;
    int text;
    int* var;
  };
  const box boxes[] = {{26.0f, 265.0f, 191, &mnw.sound_on},       {46.0f, 245.0f, 192, &mnw.headset_on},
                       {26.0f, 225.0f, 193, &set.warn_bb},        {26.0f, 205.0f, 194, &mnw.radio_chatter_on},
                       {26.0f, 185.0f, 195, &mnw.voice_on},       {26.0f, 165.0f, 196, &set.text_out}};
  for (const box& b : boxes) BTN_bool(b.x, b.y, b.var, stl.text[b.text], 0);
  BTN_slide_scale(320.0f, 243.0f, 160.0f, 46, 0.01f, 1.0f, &mnw.vol_rat, 1, stl.text[628], "");
  if (mnw.voice_avail) {
    OGL_string(42, 20.0f, 130.0f, stl.text[284], 515.0f, 100);
  } else {
    OGL_string(42, 20.0f, 130.0f, stl.text[285], 515.0f, 100);
    OGL_string(42, 20.0f, 110.0f, stl.text[287], 515.0f, 100);
  }
}
