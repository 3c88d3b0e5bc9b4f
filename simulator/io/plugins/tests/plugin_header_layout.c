/* The plug-in header compiled as C: its own static assertions run here, and
 * the sizes and offsets a C plug-in sees are handed to the test. */
#include <stddef.h>

#include "simulator/io/plugins/av_plugin.h"

int av_c_hooks_size(void) { return (int)sizeof(AVLMHooks); }
int av_c_hooks_field_offset(int k) {
  switch (k) {
    case 0: return (int)offsetof(AVLMHooks, version);
    case 1: return (int)offsetof(AVLMHooks, AVLMGetScreenSize_f);
    case 34: return (int)offsetof(AVLMHooks, AVLMShiftScenery_f);
    case 35: return (int)offsetof(AVLMHooks, AVLMGetFirstNavAid_f);
    case 51: return (int)offsetof(AVLMHooks, AVLMGetGPSDestination_f);
    default: return -1;
  }
}
int av_c_draw_state_size(void) { return (int)sizeof(AVLMPlaneDrawState_t); }
int av_c_draw_state_offset_yolk_roll(void) { return (int)offsetof(AVLMPlaneDrawState_t, yolkRoll); }
