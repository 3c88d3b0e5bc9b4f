// Movie recording: each take is a .mov file of JPEG frames. After every
// buffer swap of a take the frame just shown is copied into a texture, drawn
// back scaled to the movie's size and upside down, read back top row first
// and handed to the platform's movie writer, at no more than the chosen
// frame rate. Each frame is stamped by the program clock it was shown at and
// lasts until the next one was shown (the last until the take ends), so a
// take plays as long as it was recorded: a pass the machine was late with
// shows the frame before it longer, and nothing is stretched or squeezed.
// Every failure of the writer ends the take with a message and leaves what
// was recorded as a playable file: the flight goes on.
#include "frame/hl_movie.h"

#include <GL/gl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "frame/hl_btn.h"
#include "frame/hl_graph.h"
#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "platform/linux/os.h"
#include "platform/linux/os_movie.h"

namespace {

constexpr int kCaptureTex = 420;      // receives the screen
constexpr int kCaptureSize = 1024;    // its width and height
constexpr int kTimeScale = 600;       // a frame's duration counts in 1/600 s
constexpr float kNoteSeconds = 8.0f;  // how long the screen names a written take

os_movie* g_movie = nullptr;  // the take being recorded
int g_dx = 0, g_dy = 0;       // its size, fixed when it starts
float g_start = 0.0f;         // mnw.real_time of the take's first frame
// The last frame shown, held until the next one (or the take's end) tells
// how long it lasted, and its stamp in 1/600 s from the first.
std::vector<uint8_t> g_held;
bool g_have_held = false;
long g_held_stamp = 0;
// The last take written, named on the screen until mnw.real_time passes
// g_note_until.
std::string g_note;
float g_note_until = -1.0f;

// The drawing state of the capture: no fog, one texture unit, no lighting,
// blending, alpha test, depth test or depth writes.
void capture_state() { OGL_setstate(1, 1, 3, 4, 9, 11); }

// The take's file: the entered path (the program folder in front of a
// relative one; a chosen file's own ".mov" dropped) with the take number.
std::string take_path(int take) {
  std::string base = stl.movie_entered_path;
  if (base.size() > 4) {
    std::string ext = base.substr(base.size() - 4);
    for (char& c : ext) c = (char)std::tolower((unsigned char)c);
    if (ext == ".mov") base.resize(base.size() - 4);
  }
  if (base.empty() || base[0] != '/') base = app_path + base;
  return base + " take-" + std::to_string(take) + ".mov";
}

// Ends the take after a failure of the writer: the file keeps what was
// recorded and the user is told what went wrong.
void writer_failed(const std::string& what, const std::string& reason) {
  std::string ignored;
  OS_movie_close(g_movie, &ignored);
  g_movie = nullptr;
  mnw.movie_in_prog = 0;
  APP_alert(what, stl.movie_actual_path, reason, "", ALERT_MESSAGE);
}

// The texture the screen is copied into, made at the first take.
bool g_capture_made = false;
void make_capture_texture() {
  if (g_capture_made) return;
  g_capture_made = true;
  ren.tex_vram[kCaptureTex] = kCaptureSize * kCaptureSize * 4;
  capture_state();
  OGL_setcolorINDEX(45, 1.0f);
  OGL_bind(kCaptureTex, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kCaptureSize, kCaptureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               scratch_array);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

}  // namespace

void MOV_startrecord() {
  // A second of nothing, so the key or menu that started the take is
  // finished with before the first frame.
  const float t0 = time_sec();
  while (time_sec() - t0 < 1.0f) OS_sleep_sec(0.02);

  ++mnw.movie_take;
  stl.movie_actual_path = take_path(mnw.movie_take);
  if (g_movie) {
    APP_alert("Trying to create a movie but one already exists", stl.movie_actual_path, "", "",
              ALERT_MESSAGE);
    return;
  }
  // The size is the take's from now on, and never more than the window
  // holds: pixels outside it are never drawn.
  g_dx = intlim(mnw.movie_dx, 160, kCaptureSize);
  g_dy = intlim(mnw.movie_dy, 160, kCaptureSize);
  if (mnw.x_res_now > 0) g_dx = intlim(g_dx, 16, mnw.x_res_now);
  if (mnw.y_res_now > 0) g_dy = intlim(g_dy, 16, mnw.y_res_now);
  std::string err;
  g_movie = OS_movie_open(stl.movie_actual_path, g_dx, g_dy, &err);
  if (!g_movie) {
    APP_alert("Could not create the movie file.", stl.movie_actual_path, err, "", ALERT_MESSAGE);
    return;
  }
  make_capture_texture();
  mnw.movie_in_prog = 1;
  g_have_held = false;
  g_held.assign((size_t)g_dx * (size_t)g_dy * 4, 0);
}

namespace {

// The program clock's time since the take's first frame, in 1/600 s.
long stamp_now() {
  return std::lround(((double)mnw.real_time - (double)g_start) * kTimeScale);
}

// The shortest time between two frames at the chosen frame rate, in 1/600 s.
long frame_gap() {
  return std::lround(kTimeScale / (double)fltlim(mnw.movie_framerate, 10.0f, 99.0f));
}

// Hands the held frame to the writer, lasting until `until`; false when the
// writer failed (the take is then ended).
bool write_held(long until) {
  if (!g_have_held) return true;
  g_have_held = false;
  std::string err;
  if (OS_movie_add(g_movie, g_held.data(), (int)(until - g_held_stamp), &err)) return true;
  writer_failed("Could not add a frame to the movie.", err);
  return false;
}

}  // namespace

void MOV_stoprecord() {
  if (!g_movie) {
    APP_alert("Cannot finish record of a movie that was not started!", "", "", "", ALERT_MESSAGE);
    return;
  }
  // The last frame lasts until the take ends, and at least a frame's time.
  if (g_have_held && !write_held(std::max(stamp_now(), g_held_stamp + frame_gap()))) return;
  std::string err;
  const bool ok = OS_movie_close(g_movie, &err);
  g_movie = nullptr;
  mnw.movie_in_prog = 0;
  if (!ok) {
    APP_alert("Could not finish the movie file.", stl.movie_actual_path, err, "", ALERT_MESSAGE);
    return;
  }
  g_note = "Movie written to " + stl.movie_actual_path;
  g_note_until = mnw.real_time + kNoteSeconds;
}

const std::string& MOV_note() {
  static const std::string none;
  return mnw.real_time >= g_note_until || mnw.real_time < g_note_until - kNoteSeconds ? none : g_note;
}

namespace {

// The window's lower-left pixels, scaled to the take's size and turned
// upside down, read into scratch_array top row first.
void capture_frame() {
  const int cap_x = intlim(mnw.x_res_now, 0, kCaptureSize);
  const int cap_y = intlim(mnw.y_res_now, 0, kCaptureSize);
  capture_state();
  OGL_bind(kCaptureTex, 0);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, cap_x, cap_y);

  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glViewport(0, 0, mnw.x_res_now, mnw.y_res_now);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, (double)mnw.x_res_now, 0.0, (double)mnw.y_res_now, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const float s = (float)cap_x / kCaptureSize, t = (float)cap_y / kCaptureSize;
  const float dx = (float)g_dx, dy = (float)g_dy;
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, t);
  glVertex2f(0.0f, 0.0f);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(0.0f, dy);
  glTexCoord2f(s, 0.0f);
  glVertex2f(dx, dy);
  glTexCoord2f(s, t);
  glVertex2f(dx, 0.0f);
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, g_dx, g_dy, GL_RGBA, GL_UNSIGNED_BYTE, scratch_array);
}

}  // namespace

void MOV_init() {
  // The video libraries are a build requirement; they are loaded (and
  // their encoder looked up) at the first recording, not at the start,
  // which the window then tells when they cannot be. The capture texture
  // is made then too.
  mnw.has_QT_movie = 1;
  g_capture_made = false;
}

void MOV_toggle() {
  if (!mnw.has_QT_movie) return;
  if (!mnw.movie_in_prog && !OS_movie_available()) {
    mnw.has_QT_movie = 0;
    return;
  }
  if (mnw.movie_in_prog)
    MOV_stoprecord();
  else
    MOV_startrecord();
}

void MOV_addframe() {
  if (!g_movie) return;
  // Only passes that add a frame capture and compress one: the first pass
  // of the take, then those at least a frame's time after the last frame.
  long stamp = 0;
  if (g_have_held) {
    stamp = stamp_now();
    if (stamp - g_held_stamp < frame_gap()) return;
  } else {
    g_start = mnw.real_time;
  }
  capture_frame();
  if (!write_held(stamp)) return;
  std::memcpy(g_held.data(), scratch_array, g_held.size());
  g_held_stamp = stamp;
  g_have_held = true;
}

void MOV_close() {
  if (mnw.movie_in_prog) MOV_stoprecord();
}

void manage_mov() {
  BTN_fillwin(1, 19);
  float x2 = 0.0f, y2 = 0.0f;
  BTN_subwin(0.0f, 15, -1.0f, -1.0f, -1.0f, 296.0f, "", &x2, &y2);
  BTN_flt_range(150.0f, 415.0f, &mnw.movie_framerate, 2, 0, 10.0f, 99.0f, stl.text[527]);
  BTN_int_range(130.0f, 365.0f, &mnw.movie_dx, 4, 160.0f, 1024.0f, stl.text[528]);
  BTN_int_range(197.0f, 365.0f, &mnw.movie_dy, 4, 160.0f, 1024.0f, stl.text[529]);
  const std::string name = stl.movie_entered_name, path = stl.movie_entered_path;
  if (BTN_select_file(35.0f, 321.0f, &stl.movie_entered_name, &stl.movie_entered_path, 0, 999,
                      stl.text[599]) &&
      (stl.movie_entered_name != name || stl.movie_entered_path != path))
    mnw.movie_take = 0;
  constexpr float kWrap = 600.0f;
  if (mnw.has_QT_movie) {
    OGL_string(42, 20.0f, 285.0f, stl.text[723], kWrap, 100);
  } else {
    OGL_string(42, 20.0f, 285.0f, stl.text[724], kWrap, 100);
    OGL_string(42, 20.0f, 255.0f, stl.text[725], kWrap, 100);
    OGL_string(42, 20.0f, 245.0f, stl.text[726], kWrap, 100);
  }
  const float y[5] = {225.0f, 195.0f, 165.0f, 125.0f, 75.0f};
  for (int k = 0; k < 5; k++) OGL_string(42, 20.0f, y[k], stl.text[727 + k], kWrap, 100);
}
