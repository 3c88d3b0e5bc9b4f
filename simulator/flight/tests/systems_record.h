// What the systems, failure and cockpit-audio tests watch: the sound, alert
// and plug-in calls, recorded through the linker's wraps, and a fresh world.
#pragma once

#include <array>
#include <string>
#include <vector>

struct played_sound {
  int slot;
  float frq_rat, vol_rat;
};
extern std::vector<played_sound> sounds_played;
extern std::vector<int> sounds_stopped;
// Plug-in events: the event number.
extern std::vector<int> plugin_events;
// Every alert's four lines and type.
struct shown_alert {
  int type;
  std::array<std::string, 4> line;
};
extern std::vector<shown_alert> alerts_shown;
// Calls of the controllers' stand-ins.
extern int handle_plan_calls, controller_calls, lso_calls;
extern std::vector<std::string> controller_requests;

// flight_fresh(), the world step's memory cleared and every record above emptied.
void systems_fresh();
// The slots of the sounds played, in order.
std::vector<int> played_slots();
