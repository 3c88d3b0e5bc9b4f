// What the panel and body editors
// will supply, in their simplest form until each is built: nothing happens.
// Each goes from here when its real form lands.
#include <string>

#include "apps/hullwright/hullwright.h"
#include "platform/hl_types.h"

void PANEL_update() {}

void BODY_update(int, int, int) {}
void smoothit_main(int, int, int) {}
