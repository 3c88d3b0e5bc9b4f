/* An example plug-in: takes the throttles from the pilot, holds them full
 * with the parking brake off, and logs the roll once a second. */
#include <stdio.h>

#include "av_plugin.h"

/* Looks up six data items once at entry and registers a loop function with the host. Each call of
   that function writes the brake and the override again, so a value set in between does not last,
   and about once a second it reads speed, position and throttles back into the log. */
static const AVPluginHost* host;
static AVItemRef brake, override_thro, ias, lat, lon, thro;
static float next_log;

static void log_line(const char* text) { host->hooks->AVLMDebugString_f(text); }

static int hold(float elapsed, void* refcon) {
  (void)refcon;
  host->set_float(brake, 0.0f);
  host->set_float(override_thro, 1.0f);
  if (elapsed >= next_log) {
    float t[8] = {0};
    host->get_float_array(thro, t, 0, 8);
    char line[256];
    snprintf(line, sizeof line,
             "hold_throttle: time %.2f ias %.2f lat %.7f lon %.7f throttles %.2f %.2f\n",
             (double)elapsed, (double)host->get_float(ias), host->get_double(lat),
             host->get_double(lon), (double)t[0], (double)t[1]);
    log_line(line);
    /* Counted from this call, not from the missed deadline: a line at 3.02 puts the next at 4.02
       or later. */
    next_log = elapsed + 1.0f;
  }
  return 1;
}

__attribute__((visibility("default"))) void AVPluginEnter(const AVPluginHost* inHost) {
  /* Must come first, since the lookups, the registration and log_line go through it. */
  host = inHost;
  brake = host->find_item("sim/flightmodel/controls/parkbrake");
  override_thro = host->find_item("sim/flightmodel/engine/ENGN_thro_override");
  ias = host->find_item("sim/flightmodel/position/indicated_airspeed");
  lat = host->find_item("sim/flightmodel/position/latitude");
  lon = host->find_item("sim/flightmodel/position/longitude");
  thro = host->find_item("sim/flightmodel/engine/ENGN_thro_use");
  host->register_loop(hold, 0);
  log_line("hold_throttle: started\n");
}

__attribute__((visibility("default"))) void AVPluginLeave(void) { log_line("hold_throttle: left\n"); }
