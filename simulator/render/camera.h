// The camera: view selection and actions, the eye's placement for every
// view, the cockpit look, the zoom and the final line of sight.
#pragma once

// Places the camera for this pass; fills ren's view fields.
void WORLD_view_per_frame();
// Plug-in camera hook, given the eye position, the basic pitch, heading and
// roll and the zoom to change; 0 leaves the camera to the plug-in (stand-in: 1).
int AVPCameraHook(float* x, float* y, float* z, float* the, float* psi, float* phi, float* zoom);
// The look-down angle of the cockpit views: requested by the toggle, and
// as eased toward it (degrees).
extern float look_down_deg_act, look_down_deg_req;
// Replay on (mnw.replay_mode 5, paused): the live situation is kept to come
// back to; replay off: it is put back, if one was kept. A master machine's
// instructor station is told. View command 1533.
void replay_toggle();
