/* An example plug-in: tunes NAV 1 and picks a view once, logs what the
 * simulator reads back and where the aircraft stands, and writes a red
 * "PLUG-IN" over the screen. */
#include <stdio.h>

#include "av_plugin.h"

static const AVPluginHost* host;

static int first_update(float elapsed, void* refcon) {
  (void)elapsed;
  (void)refcon;
  AVItemRef nav1 = host->find_item("sim/cockpit/radios/nav1_freq_hz");
  AVItemRef view = host->find_item("sim/graphics/view/view_type");
  host->set_int(nav1, 11030);
  host->set_int(view, 1002);
  char line[512];
  snprintf(line, sizeof line, "show_text: nav1 %d view %d local %.4f %.4f %.4f\n", host->get_int(nav1),
           host->get_int(view), host->get_double(host->find_item("sim/flightmodel/position/local_x")),
           host->get_double(host->find_item("sim/flightmodel/position/local_y")),
           host->get_double(host->find_item("sim/flightmodel/position/local_z")));
  host->hooks->AVLMDebugString_f(line);
  return 0; /* once is enough */
}

static int draw_text(int phase, void* refcon) {
  (void)phase;
  (void)refcon;
  float red[3] = {1.0f, 0.0f, 0.0f};
  char text[] = "PLUG-IN";
  host->hooks->AVLMDrawString_f(red, 20, 700, text, 0, 0);
  return 1;
}

__attribute__((visibility("default"))) void AVPluginEnter(const AVPluginHost* inHost) {
  host = inHost;
  host->register_loop(first_update, 0);
  host->register_draw(draw_text, AV_PHASE_AFTER_OVERLAY, 0);
}

__attribute__((visibility("default"))) void AVPluginLeave(void) {
  host->hooks->AVLMDebugString_f("show_text: left\n");
}
