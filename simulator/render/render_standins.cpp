// Least behaviour of the services the world's drawing calls before their
// subsystems exist; each real definition replaces its stand-in.
#include "simulator/render/render_services.h"

__attribute__((weak)) void SOUND_fill_buffer(int, const std::string&, const std::string&) {}
__attribute__((weak)) void init_tex_specs() {}
__attribute__((weak)) int AVPDoDrawingHook(int) { return 1; }
