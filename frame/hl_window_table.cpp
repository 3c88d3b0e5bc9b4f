// The table of windows: the frame's own modal windows, then the program's.
#include "frame/hl_app.h"
#include "platform/hl_types.h"

namespace {

// The frame's own modal windows, the same in every program.
constexpr frame_window_entry kFrameWindows[] = {
    {996, 600, 400, 220}, {997, 601, 300, 166}, {998, 601, 341, 484}, {999, 601, 341, 484}};

const frame_window_entry* find(int win) {
  for (const frame_window_entry& e : kFrameWindows)
    if (e.win == win) return &e;
  for (int k = 0; k < FRAME_program.window_count; k++)
    if (FRAME_program.windows[k].win == win) return &FRAME_program.windows[k];
  return nullptr;
}

}  // namespace

bool FRAME_window_entry(int win, std::string* title, float* dx, float* dy) {
  const frame_window_entry* e = find(win);
  if (!e) return false;
  if (!APP_window_title(win, title))
    *title = e->title ? std::string(e->title) : stl.text[e->text];
  *dx = e->dx;
  *dy = e->dy;
  return true;
}
