// The point-light batch: runway, approach, aircraft and vehicle lights drawn
// as GL points of a size in pixels or, with textured lights, as squares
// facing the camera with the light sprite of texture 225 ("world:lites:
// lights.bmp": the sprite in s 0..0.25, t 0..0.5, the ground glow beside it
// in s 0.25..0.5). A textured square grows with distance to the power 0.7,
// so that far lights stay visible. Main thread, inside a frame's 3-D pass.
// The lights are drawn as the batch ends (and, textured, when the model
// frame changes), in runs: points by size, the ground glows before the
// sprites. The matrix must stay as it is while lights wait.
#pragma once

// Light kinds of util_point_lite_draw: a plain light, one that also
// throws its glow on the ground below it (textured lights only), and a
// bright lamp (landing, taxi and strobe lights) drawn with the four-pointed
// star of the atlas (s 0.25..0.5, t 0.5..1) instead of the round sprite.
inline constexpr int LITE_PLAIN = 0;
inline constexpr int LITE_BRIGHT = 108;
inline constexpr int LITE_GLOW = 109;

// Opens a batch: `textured` is the caller's textured-lights setting.
// Points: fog, no texture, unlit, blended, depth-tested without depth
// writes, and a point run begun. Textured: the same with texture 225 on
// unit 0, the reference frame at the viewer, not tilted.
void util_point_lite_init(int textured);
// Textured batches only: the model frame the next lights are given in, at
// world (x, y, z) turned by the angles (degrees), so that their distance
// to the viewer and their facing come out right.
void util_point_lite_setref(float x, float y, float z, float the, float psi, float phi);
// One light at (x, y, z) of the current model frame, colour (r, g, b) not
// dimmed by the manual lighting. With i1 >= 0 the light burns only while
// its share flt_seedrand(0, 1, i1) is within ren.lite_rat_on; with i2 >= 0
// its alpha is a times flt_seedrand(0.35, 1, i2), else a.
void util_point_lite_draw(float x, float y, float z, float r, float g, float b, float a, float size,
                          int i1, int i2, int lit_type);
// Ends the batch: what waits is drawn and the point size set back to 1.
void util_point_lite_close();
