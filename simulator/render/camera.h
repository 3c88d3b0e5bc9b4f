// The camera: view selection and actions, the eye's placement for every
// view, the cockpit look, the zoom and the final line of sight.
#pragma once

// Places the camera for this pass; fills ren's view fields.
void WORLD_view_per_frame();
// Plug-in camera hook: 0 leaves the camera to the plug-in (stand-in: 1).
int AVPCameraHook();
