// The least forms of the frame driver and the scenery drawing: no sky,
// ships or vehicles to draw yet, and the ground always in view.
#include <GL/gl.h>

#include "platform/hl_types.h"
#include "simulator/render/render_services.h"

void WORLD_math_all_cases() { ren.ground_is_vis = 1; }


void build_a_carr() {}
void build_a_frig() {}
void build_a_opla() {}
void build_a_orig() {}
void init_a_car_geo(int) {}
void handle_pan_zoom(int) {}
