#include "simulator/aircraft/acf_cockpit.h"

// Programs without the object loader read every design as having no
// cockpit object; the simulator's loader replaces this.
__attribute__((weak)) int acf_cockpit_model(const std::string& path) {
  (void)path;
  return -1;
}
