// What the window's background image (texture 480, drawn by
// OGL_plot_background) hides of what was drawn before it.
#pragma once

// Reads the background image just loaded (1024 x 1024 RGBA, bottom row
// first): how many rows up from its bottom every texel shows.
void OGL_background_loaded(const unsigned char* rgba);
// The window's rows, counted up from its bottom in pixels, that the next
// OGL_plot_background covers whole (across the full width, with the scroll
// offset it will use): what is drawn there before it never shows. 0 when
// it covers no whole row.
int OGL_background_cover_px();
