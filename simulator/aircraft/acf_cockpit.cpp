#include "simulator/aircraft/acf_cockpit.h"

int acf_cockpit_model(const std::string& path) {
  (void)path;
  return -1;
}
