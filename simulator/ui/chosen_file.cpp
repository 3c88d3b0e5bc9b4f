/*
 * Guards a fixed-size character field against text too long for it.
 */
#include "simulator/ui/chosen_file.h"

#include <cstring>

#include "platform/hl_alert.h"

bool store_chosen_text(const std::string& text, char* field, size_t size) {
  // The terminating zero needs a byte too: a field of 500 takes at most 499 characters.
  if (text.size() >= size) {
    APP_alert("I can not use this file: its name or the path to it is too long.", text.substr(0, 200),
              "Choose a file with a shorter name, or move it to a folder nearer the program.", "",
              ALERT_MESSAGE);
    return false;
  }
  std::memcpy(field, text.c_str(), text.size() + 1);
  return true;
}
