// The rotation between the region frame and the local horizon of a point
// away from the region's reference point.
#pragma once

// The quaternion that turns region-frame vectors by the latitude and
// longitude differences dlat, dlon (degrees) from the region's reference
// point: a turn by -dlon about the polar axis, then by dlat about east.
void axis_shift_to_quat(float dlat, float dlon, float* q);
