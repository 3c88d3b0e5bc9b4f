// Least behaviour of the services the world's drawing calls before their
// subsystems exist; each real definition replaces its stand-in.
#include <GL/gl.h>

#include "frame/hl_graph.h"
#include "platform/hl_types.h"
#include "simulator/io/sound.h"
#include "simulator/render/render_services.h"
#include "simulator/render/runway_corners.h"
#include "simulator/render/scenery.h"

// The drawers of the scenery passes whose subsystems are not built yet:
// automatic objects draw nothing.
