// A stand-in plug-in manager for the host's tests: it records what the
// simulator calls and answers what the test scripts. The test reaches its
// record through the exported test_manager_record().
#pragma once

#include "simulator/io/plugins/av_plugin.h"

struct test_manager_record {
  // calls of each entry point, in the order the host looks them up
  int calls[14];
  // answers: per drawing phase, and of the other hooks; planes -1 answers the maximum
  int draw_answer[19];
  int mouse_answer, key_answer, camera_answer, menu_answer, check_answer, check_state;
  int enabled_answer, planes_answer;
  // the camera a 0 answer writes
  float camera[7];
  // what arrived
  int phases[64], n_phases;
  int events[64], n_events;
  long event_arg[64];
  int clicks[16][3], n_clicks;
  int keys[16][3], n_keys;
  int items;  // data items registered
  const AVLMHooks* hooks;
  char folder[512];
  int name_calls;
  int overfill_name;  // the name hook fills both fields to their last byte
  int drawing_callbacks;  // what the optional count of drawing callbacks answers
};

typedef test_manager_record* (*test_manager_record_f)();
