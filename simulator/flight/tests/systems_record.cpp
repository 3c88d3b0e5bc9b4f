/*
 * Keeps the arguments of wrapped calls in global lists and counters that the tests then read. No
 * wrapper goes on to the real function, so nothing is sounded or shown, and the plug-in hook
 * returns 0. The records grow from test to test until systems_fresh() empties them, so a test
 * calls it before the code it watches.
 */
#include "simulator/flight/tests/systems_record.h"

#include "simulator/flight/flight_loop.h"
#include "simulator/flight/tests/flight_support.h"
#include "simulator/flight/world_step.h"

std::vector<played_sound> sounds_played;
std::vector<int> sounds_stopped;
std::vector<int> plugin_events;
std::vector<shown_alert> alerts_shown;
int handle_plan_calls = 0, controller_calls = 0, lso_calls = 0;
std::vector<std::string> controller_requests;

// The name is __wrap_ and the mangled target, iff being its int and two floats: a changed
// signature needs a new name.
extern "C" void __wrap__Z17SOUND_play_bufferiff(int slot, float frq, float vol) {
  sounds_played.push_back({slot, frq, vol});
}
extern "C" void __wrap__Z17SOUND_stop_bufferi(int slot) { sounds_stopped.push_back(slot); }
extern "C" int __wrap__Z12AVPEventHookiffll(int event, float, float, long, long) {
  plugin_events.push_back(event);
  return 0;
}
extern "C" void __wrap__Z14__MACIBM_alertiRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES6_S6_S6_iPKci(
    int, const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4,
    int type, const char*, int) {
  alerts_shown.push_back({type, {l1, l2, l3, l4}});
}
extern "C" void __wrap__Z11handle_plani(int) { handle_plan_calls++; }
extern "C" void __wrap__Z18controller_respondNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE(
    std::string request) {
  controller_calls++;
  controller_requests.push_back(request);
}
extern "C" void __wrap__Z11LSO_respondv() { lso_calls++; }

void systems_fresh() {
  flight_fresh();
  WORLD_reset_world_step();
  COCKPIT_reset_audio();
  // Emptied after the resets, so calls made while resetting leave no trace.
  sounds_played.clear();
  sounds_stopped.clear();
  plugin_events.clear();
  alerts_shown.clear();
  handle_plan_calls = controller_calls = lso_calls = 0;
  controller_requests.clear();
}

std::vector<int> played_slots() {
  std::vector<int> out;
  for (const played_sound& s : sounds_played) out.push_back(s.slot);
  return out;
}
