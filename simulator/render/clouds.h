// The volumetric clouds.
#pragma once

// Applies changed cloud settings (geometry, colour, shadows) to the cloud rendering.
void cloud_update_vars();
