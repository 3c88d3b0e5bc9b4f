/* A plug-in that writes a word and a number in every font the header
 * offers, each frame, and says so in the log once. */
#include "av_plugin.h"

static const AVPluginHost* host;
static int told;

static int draw_fonts(int phase, void* refcon) {
  (void)phase;
  (void)refcon;
  float magenta[3] = {1.0f, 0.0f, 1.0f};
  char word[] = "Fonts 0 to 17";
  int wrap = 60;
  for (int font = 0; font <= 17; font++) {
    host->hooks->AVLMDrawString_f(magenta, 20, 100 + 14 * font, word, 0, font);
    host->hooks->AVLMDrawString_f(magenta, 200, 100 + 14 * font, word, &wrap, font);
    host->hooks->AVLMDrawNumber_f(magenta, 400, 100 + 14 * font, -123.45, 5, 2, 1, font);
  }
  if (!told) {
    told = 1;
    host->hooks->AVLMDebugString_f("every_font: drew fonts 0 to 17\n");
  }
  return 1;
}

__attribute__((visibility("default"))) void AVPluginEnter(const AVPluginHost* inHost) {
  host = inHost;
  host->register_draw(draw_fonts, AV_PHASE_AFTER_OVERLAY, 0);
}

__attribute__((visibility("default"))) void AVPluginLeave(void) {}
