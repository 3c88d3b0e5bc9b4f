// The least forms of the scenery drawing: no ships or vehicles to draw yet.
#include <GL/gl.h>

#include "platform/hl_types.h"
#include "simulator/render/render_services.h"


void build_a_carr() {}
void build_a_frig() {}
void build_a_opla() {}
void build_a_orig() {}
