// The host callbacks of the plug-in manager's hook table.
#include "simulator/io/plugins/host_callbacks.h"

#include <GL/gl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "frame/hl_alert_window.h"
#include "frame/hl_app.h"
#include "frame/hl_graph.h"
#include "frame/hl_menu.h"
#include "frame/hl_mnw.h"
#include "frame/hl_ogl.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_math_fun.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/flight/acf_angles.h"
#include "simulator/io/joystick.h"
#include "simulator/io/plugins/data_refs.h"
#include "simulator/io/plugins/nav_callbacks.h"
#include "simulator/io/speech.h"
#include "simulator/panel/legacy/legacy.h"
#include "simulator/render/scenery.h"
#include "simulator/shell/flight_start.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/region.h"

// Carries out the calls plug-ins make on the simulator: drawing text, numbers and aircraft,
// converting coordinates, setting graphics state, pressing keys and buttons, and building menus.
// AV_fill_hooks puts the functions into the hook table through which the plug-in manager reaches
// them. The constant tables below turn the plug-ins' numbers for fonts, textures, languages and
// commands into the simulator's own, so a number is range-checked before it indexes one. A call
// refused through AV_refuse returns before it changes the simulator. The functions work on the
// simulator's globals, such as mnw, ren, flt, veh and stl, and on the current OpenGL context.
const AVFontInfo av_FontProperties[kAVFontCount] = {
    {6, 10, 0}, {7, 10, 0}, {6, 10, 0}, {6, 10, 0}, {10, 10, 0}, {6, 11, 0},
    {6, 11, 0}, {6, 11, 0}, {6, 11, 1}, {6, 11, 1}, {6, 11, 1},  {6, 11, 1},
    {6, 11, 1}, {6, 11, 1}, {6, 11, 1}, {6, 11, 1}, {6, 11, 1},  {14, 11, 0}};
// Indexed by the same font number as av_FontProperties, so the three font tables must stay in
// step.
const int av_Charsets[kAVFontCount] = {101, 101, 101, 101, 102, 109, 110, 111, 112,
                                       113, 114, 112, 113, 114, 115, 116, 117, 103};
// Differs from av_Charsets in fonts 0 to 4 alone, where 100 takes the place of 101 and 102. The
// legacy fonts have the same sets in both tables.
const int av_CharsetsProportional[kAVFontCount] = {100, 100, 100, 100, 100, 109, 110, 111, 112,
                                                   113, 114, 112, 113, 114, 115, 116, 117, 103};
const int av_Textures[3] = {468, 424, 425};
// The index is the language number a plug-in sees, the value the simulator's mnw.lang.
// AVGetLanguage searches it backwards, from value to index.
const int av_Language_Table[7] = {-1, 0, 1, 2, 3, 4, 5};
// From command number to index into mnw.key; -1 marks a command that has no key. Command 6 uses
// mnw.key[7], command 8 does nothing.
const int av_CommandKeys[kAVCommandCount] = {
    0,  1,  2,  3,  4,  5,  7,  8,  -1, 9,  10, 13, 11, 18, 12, 18, 15, 14, 20, -1, -1, 22, 23, 24,
    25, -1, -1, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
    49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72,
    73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, -1, 89, 90, -1, 92, 6};
// From the same command numbers to joystick function numbers. Unlike the key table it has no -1
// entries.
const int av_JoyButtons[kAVCommandCount] = {
    0,   2,   3,   4,   5,   6,   7,   8,   9,   10,  13,  14,  15, 16, 17, 18, 21, 19, 20,
    22,  24,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  37, 43, 44, 41, 42, 39, 40,
    45,  46,  54,  47,  48,  49,  50,  51,  52,  57,  58,  62,  63, 68, 66, 67, 72, 73, 69,
    70,  61,  74,  75,  76,  80,  78,  77,  102, 103, 104, 105, 106, 107, 108, 111, 101, 110, 97,
    98,  109, 112, 113, 114, 12,  23,  117, 116, 115, 90,  91,  92, 93, 94, 95, 11, 85};

namespace {

constexpr int kText = AV_TEXT_BUFFER_SIZE;
// The widest number field and the most texture names one call may ask
// for: far more than a window shows or a plug-in uses, far less than what
// would hold up a pass.
constexpr int kMaxNumberDigits = 64;
// Also bounds the search in AVGenerateTextureIDs, which asks OpenGL about each candidate name.
constexpr int kMaxTextureIDs = 4096;

// A text a plug-in hands in: present and shorter than the text buffers.
bool text_ok(const char* callback, const char* text) {
  if (!text) {
    AV_refuse(callback, "no text");
    return false;
  }
  // strnlen stops at the limit, so a text without a terminator is refused without reading on past
  // kText bytes. Code after this check may use strlen.
  if (strnlen(text, kText) >= (size_t)kText) {
    AV_refuse(callback, "text of 500 bytes or more");
    return false;
  }
  return true;
}
// Both bounds are inclusive. Font 18 against 0..17 logs "font 18 outside 0..17" and returns false.
bool in_range(const char* callback, const char* what, int v, int lo, int hi) {
  if (v >= lo && v <= hi) return true;
  char why[96];
  std::snprintf(why, sizeof why, "%s %d outside %d..%d", what, v, lo, hi);
  AV_refuse(callback, why);
  return false;
}
// False for infinities as well as NaN, so one bad value refuses the whole set.
bool finite_all(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}
// Copies a text field out, bounded and always terminated.
void copy_out(char* out, const char* field, size_t field_size) {
  // The output buffer must hold kText bytes. A field shorter than that may fill its whole length
  // without a terminator; a longer one is cut at kText - 1, which leaves room for the zero written
  // below.
  const size_t n = strnlen(field, field_size < (size_t)kText ? field_size : (size_t)kText - 1);
  std::memcpy(out, field, n);
  out[n] = 0;
}
void copy_in(char* field, size_t field_size, const char* text) {
  // Clearing the whole field first supplies the terminator, since the copy stops one byte short of
  // the end, and removes what is left of a longer earlier text. A text that does not fit is cut
  // without notice.
  std::memset(field, 0, field_size);
  std::memcpy(field, text, strnlen(text, field_size - 1));
}

// Does no range check, so the caller must have checked the font. The choice is made anew on each
// call, because gPropFontsSDK is a variable that plug-in items expose.
int charset_of(int font) { return gPropFontsSDK ? av_CharsetsProportional[font] : av_Charsets[font]; }

// Fonts 0 to 4 are the frame's; fonts 5 and up are the legacy panel's,
// drawn from its sheets on every aircraft.
bool legacy_font(int font) { return font >= 5; }
// The frame draws numbers in the mono-spaced 101 and 102 only: a
// proportional font takes the nearest by width.
int frame_number_charset(int font) {
  const int c = charset_of(font);
  // With proportional text on, font 4 has set 100 and width 10 and so gets 102, while fonts 0 to
  // 3, 6 or 7 wide, get 101.
  return (c == 101 || c == 102) ? c : av_FontProperties[font].width >= 10 ? 102 : 101;
}

// Loads the plug-in's colour into colour slot 93, the number the text and number calls then pass
// as their colour. It must run before each of them, and rgb must hold three floats.
void set_text_colour(const float* rgb) { OGL_assigncolor(93, rgb[0], rgb[1], rgb[2]); }

}  // namespace

// Skips to the first digit and reads "major.minor" from there, so "Version 8.15" gives 815. The
// minor part is read as a whole number: "8.5" gives 805. Null, or a text whose first number is not
// followed by a point and a second number, gives 0.
int AV_version_from_text(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p && (*p < '0' || *p > '9')) p++;
  int major = 0, minor = 0;
  if (std::sscanf(p, "%d.%d", &major, &minor) != 2) return 0;
  return major * 100 + minor;
}

// ---- screen and pointer ----

void AVGetScreenSize(int* outWidth, int* outHeight) {
  // Either address may be null when the caller wants just one of the two.
  if (outWidth) *outWidth = (int)mnw.win_dx;
  if (outHeight) *outHeight = (int)mnw.win_dy;
}

void AVGetMouseLocation(int* outX, int* outY, int inMenuBarOK) {
  if (outX) *outX = (int)mnw.mx;
  if (outY) {
    // Unless the caller accepts the menu bar, a pointer above this line is reported as on it. With
    // y_off 0 and the pointer at 760 the answer is 750.
    const float bar = mnw.y_off + 750.0f;
    *outY = (!inMenuBarOK && mnw.my > bar) ? (int)bar : (int)mnw.my;
  }
}

// ---- graphics state and textures ----

void AVSetGraphicsState(int inEnableFog, int inNumberTexUnits, int inEnableLighting,
                        int inEnableAlphaTesting, int inEnableAlphaBlending, int inEnableDepthTesting,
                        int inEnableDepthWriting) {
  // The state is asked of OpenGL itself and not taken from the frame's cache, so the comparisons
  // below hold even after a plug-in has switched things directly.
  const bool fog = glIsEnabled(GL_FOG), tex = glIsEnabled(GL_TEXTURE_2D), lit = glIsEnabled(GL_LIGHTING);
  const bool depth = glIsEnabled(GL_DEPTH_TEST), blend = glIsEnabled(GL_BLEND),
             alpha = glIsEnabled(GL_ALPHA_TEST);
  // num_texes counts only while texturing is on; with it off, the current number of units is taken
  // as 0.
  const int units_now = tex ? num_texes : 0;
  auto set = [](GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); };
  if ((inEnableFog != 0) != fog) set(GL_FOG, inEnableFog != 0);
  // Acts on the active texture unit; the loop further down then sets the units one by one.
  if (inNumberTexUnits != units_now) set(GL_TEXTURE_2D, inNumberTexUnits > 0);
  if ((inEnableLighting != 0) != lit) {
    set(GL_LIGHTING, inEnableLighting != 0);
    set(GL_LIGHT0, inEnableLighting != 0);
  }
  if ((inEnableDepthTesting != 0) != depth) set(GL_DEPTH_TEST, inEnableDepthTesting != 0);
  // Set on each call without a comparison, as the depth mask is not among the states read above.
  glDepthMask(inEnableDepthWriting ? GL_TRUE : GL_FALSE);
  if ((inEnableAlphaBlending != 0) != blend) set(GL_BLEND, inEnableAlphaBlending != 0);
  if ((inEnableAlphaTesting != 0) != alpha) set(GL_ALPHA_TEST, inEnableAlphaTesting != 0);
  if (inNumberTexUnits != units_now) {
    // The stored count is held to the units the card has, while the comparisons go on using the
    // number asked for.
    num_texes = intlim(inNumberTexUnits, 0, ren.num_tex_units);
    // Needed just when more than one unit is involved before or after; otherwise the single switch
    // above has done the work. The extension's function pointer may be null.
    if ((inNumberTexUnits > 1 || units_now > 1) && ogl_ext::glActiveTextureARB) {
      // k counts units from 1, so unit k is OGL_TEXTURE0 + k - 1. Going from 3 units to 1 enables
      // the first and disables the second and third; a fourth was not on and is left alone.
      for (int k = 1; k <= 4; k++) {
        if (ren.num_tex_units < k) continue;
        if (inNumberTexUnits >= k) {
          ogl_ext::glActiveTextureARB(OGL_TEXTURE0 + k - 1);
          glEnable(GL_TEXTURE_2D);
        } else if (units_now >= k) {
          ogl_ext::glActiveTextureARB(OGL_TEXTURE0 + k - 1);
          glDisable(GL_TEXTURE_2D);
        }
      }
      // Later texture calls act on the active unit, so the first is made active again after the
      // loop.
      ogl_ext::glActiveTextureARB(OGL_TEXTURE0);
    }
  }
  // The frame's own state cache no longer knows what is switched on.
  OGL_state_changed();
  OGL_setcolorINDEX(45, 1.0f);
}

void AVBindTexture2d(int inTextureID, int inTextureUnit) {
  // Units count from 0 here, whereas AVSetGraphicsState takes a number of units: with 4 units on,
  // the last is unit 3.
  if (!in_range("AVBindTexture2d", "unit", inTextureUnit, 0, 3)) return;
  OGL_bind(inTextureID, inTextureUnit);
}

void AVGenerateTextureIDs(int* outTextureIDs, int inCount) {
  if (!outTextureIDs) {
    AV_refuse("AVGenerateTextureIDs", "no address");
    return;
  }
  if (!in_range("AVGenerateTextureIDs", "count", inCount, 0, kMaxTextureIDs)) return;
  // The search starts here on each call and walks upwards past names OpenGL already knows as
  // textures. With 9142 and 9143 in use, a request for two yields 9144 and 9145.
  GLuint name = 9142;
  for (int k = 0; k < inCount; k++) {
    while (glIsTexture(name)) name++;
    // Stepping past the name just given keeps the names of one call distinct, since glIsTexture
    // does not yet report it as a texture.
    outTextureIDs[k] = (int)name++;
  }
}

int AVGetTexture(int inTexture) {
  if (!in_range("AVGetTexture", "texture", inTexture, 0, 2)) return -1;
  return av_Textures[inTexture];
}

// ---- coordinates ----

void AVWorldToLocal(double inLatitude, double inLongitude, double inAltitude, double* outX,
                    double* outY, double* outZ) {
  // Must come before the finite test, whose failure path writes through these addresses. Returning
  // the void result of AV_refuse logs and leaves in one statement.
  if (!outX || !outY || !outZ) return AV_refuse("AVWorldToLocal", "no address");
  if (!finite_all({inLatitude, inLongitude, inAltitude})) {
    *outX = *outY = *outZ = 0.0;
    // The outputs have been zeroed by now, so a caller that ignores the refusal does not read
    // uninitialised values.
    return AV_refuse("AVWorldToLocal", "position not finite");
  }
  xdob_xyz_with_latlonel(outX, outY, outZ, inLatitude, inLongitude, inAltitude);
}

void AVLocalToWorld(double inX, double inY, double inZ, double* outLatitude, double* outLongitude,
                    double* outAltitude) {
  // As in AVWorldToLocal, the addresses come first because a refused position still writes zeros
  // through them.
  if (!outLatitude || !outLongitude || !outAltitude) return AV_refuse("AVLocalToWorld", "no address");
  if (!finite_all({inX, inY, inZ})) {
    *outLatitude = *outLongitude = *outAltitude = 0.0;
    return AV_refuse("AVLocalToWorld", "position not finite");
  }
  xdob_latlonel_with_xyz(outLatitude, outLongitude, outAltitude, inX, inY, inZ);
}

// ---- text ----

void AVDrawTranslucentDarkBox(int inLeft, int inTop, int inRight, int inBottom) {
  // The plug-in gives left, top, right, bottom; the frame's call takes left, bottom, right, top,
  // so the two vertical values change places.
  OGL_grayrect((float)inLeft, (float)inBottom, (float)inRight, (float)inTop, 0.5f);
}

void AVDrawString(float* inColorRGB, int inXOffset, int inYOffset, char* inChar, int* inWordWrapWidth,
                  int inFontID) {
  // Comes first because the font indexes the character set tables later on.
  if (!in_range("AVDrawString", "font", inFontID, 0, kAVFontCount - 1)) return;
  if (!inColorRGB) return AV_refuse("AVDrawString", "no colour");
  if (!text_ok("AVDrawString", inChar)) return;
  set_text_colour(inColorRGB);
  // Without a wrap width the limit is set so wide that text of ordinary length stays on one line.
  const float wrap = inWordWrapWidth ? (float)*inWordWrapWidth : 10000.0f;
  if (legacy_font(inFontID)) {
    // The legacy string call draws from these sheets, so they are set up before it.
    legacy_default_sheets_for_text();
    OLD_OGL_string(93, (float)inXOffset, (float)inYOffset, inChar, wrap, charset_of(inFontID));
  } else {
    OGL_string(93, (float)inXOffset, (float)inYOffset, inChar, wrap, charset_of(inFontID));
  }
}

void AVDrawNumber(float* inColorRGB, int inXOffset, int inYOffset, double inValue, int inDigits,
                  int inDecimals, int inShowSign, int inFontID) {
  if (!in_range("AVDrawNumber", "font", inFontID, 0, kAVFontCount - 1)) return;
  if (!inColorRGB) return AV_refuse("AVDrawNumber", "no colour");
  // The frame draws one glyph per digit: a field wider than any window
  // would hold the pass for as long as the plug-in likes.
  if (!in_range("AVDrawNumber", "digits", inDigits, 0, kMaxNumberDigits)) return;
  if (!in_range("AVDrawNumber", "decimals", inDecimals, 0, kMaxNumberDigits)) return;
  // Must precede the clamp, which would let NaN through, since every comparison with NaN is false.
  if (std::isnan(inValue)) return AV_refuse("AVDrawNumber", "not a number");
  // Converting a double beyond the float range to float is undefined, so 1e300 becomes FLT_MAX,
  // and infinities become the nearest bound.
  inValue = std::clamp(inValue, -(double)FLT_MAX, (double)FLT_MAX);
  set_text_colour(inColorRGB);
  if (legacy_font(inFontID)) {
    legacy_default_sheets_for_text();
    OLD_OGL_number(93, (float)inXOffset, (float)inYOffset, (float)inValue, inDigits, inDecimals, inShowSign,
                   charset_of(inFontID));
  } else {
    // The frame's numbers are mono-spaced and carry no sign flag.
    OGL_number(93, (float)inXOffset, (float)inYOffset, (float)inValue, inDigits, inDecimals,
               frame_number_charset(inFontID));
  }
}

void AVGetFontDimensions(int inFontID, int* outCharWidth, int* outCharHeight, int* outDigitsOnly) {
  if (!in_range("AVGetFontDimensions", "font", inFontID, 0, kAVFontCount - 1)) return;
  const AVFontInfo& f = av_FontProperties[inFontID];
  if (outCharWidth) *outCharWidth = f.width;
  if (outCharHeight) *outCharHeight = f.height;
  if (outDigitsOnly) *outDigitsOnly = f.digitsOnly;
}

// ---- time and camera ----

float AVGetElapsedTime() { return mnw.real_time; }

// Fills all seven values or none. Despite their names the parameters are written and not read, and
// heading comes before roll here, while AVDrawPlane takes roll before yaw.
void AVReadCameraPosition(float* ioX, float* ioY, float* ioZ, float* ioPitch, float* ioHeading,
                          float* ioRoll, float* ioZoom) {
  if (!ioX || !ioY || !ioZ || !ioPitch || !ioHeading || !ioRoll || !ioZoom)
    return AV_refuse("AVReadCameraPosition", "no address");
  *ioX = ren.view_xyz[0];
  *ioY = ren.view_xyz[1];
  *ioZ = ren.view_xyz[2];
  *ioPitch = ren.final_the;
  *ioHeading = ren.final_psi;
  *ioRoll = ren.final_phi;
  *ioZoom = ren.zoom_act;
}

// ---- aircraft ----

void AVDrawPlane(int inPlaneIndex, float inX, float inY, float inZ, float inPitch, float inRoll,
                 float inYaw, int inFullDraw, AVLMPlaneDrawState_t* inDrawState) {
  if (!in_range("AVDrawPlane", "aircraft", inPlaneIndex, 0, 9)) return;
  if (!finite_all({inX, inY, inZ, inPitch, inRoll, inYaw}))
    return AV_refuse("AVDrawPlane", "position or attitude not finite");
  AVLMPlaneDrawState_t st;
  // Fields the caller's structure does not reach stay zero, and with no structure at all the
  // aircraft is drawn with every ratio at zero.
  std::memset(&st, 0, sizeof st);
  if (inDrawState) {
    // Copies the smaller of the caller's size and ours, so a plug-in built with a shorter
    // structure is not read past its end and a longer one does not overrun st. A negative size
    // copies nothing.
    const int n = intlim(inDrawState->structSize, 0, (int)sizeof st);
    std::memcpy(&st, inDrawState, (size_t)n);
  }
  st.structSize = (int)sizeof st;
  const int p = inPlaneIndex;
  flt_struct& f = flt[p];
  veh_struct& v = veh[p];
  // The drawing code takes an aircraft by index, so the requested pose goes into that aircraft's
  // live records. These objects are locals that last until the function returns; moving them into
  // an inner block would end them before the drawing below.
  StSwapValue<float> dx(&f.dat_x, inX), dy(&f.dat_y, inY), dz(&f.dat_z, inZ);
  // The position is held twice, as float and as double, and both must carry the requested place.
  StSwapValue<double> bx(&f.dob_x, inX), by(&f.dob_y, inY), bz(&f.dob_z, inZ);
  StSwapValue<float> the(&f.the, inPitch), phi(&f.phi, inRoll), psi(&f.psi, inYaw);
  StSwapValue<float> flap(&f.flap_rat, st.flapRatio), sbrk(&f.sbrk_rat, st.speedBrakeRatio),
      slat(&f.slat_rat, st.slatRatio), swdi(&f.swdi_rat, st.wingSweep);
  StSwapValue<float> ptch(&f.FC_ptch, st.yolkPitch), roll(&f.FC_roll, st.yolkRoll),
      hdng(&f.FC_hdng, st.yolkHeading);
  // std::optional lets each element be built in the loop with its own address and still live to
  // the end of the function. The one thrust value serves all eight entries.
  std::optional<StSwapValue<float>> thro[8], tac[8];
  for (int e = 0; e < 8; e++) thro[e].emplace(&f.CONT_thro_ref[e], st.thrust);
  for (int e = 0; e < 8; e++) tac[e].emplace(&f.POINT_tac_rad[e], 20.0f);
  StSwapValue<int> nav(&f.nav_lite, 1), bea(&f.bea_lite, 1), str(&f.str_lite, 1), lan(&f.lan_lite, 1),
      tax(&f.tax_lite, 1);
  std::optional<StSwapValue<float>> gear[5];
  // The five gear positions occupy entries 67 to 71 of gear_deploy and share one ratio.
  for (int g = 0; g < 5; g++) gear[g].emplace(&v.gear_deploy[67 + g], st.gearPosition);
  StSwapValue<float> spo(&v.spo1_up, st.spoilerRatio);

  // Called after the values above are in place and before either way of drawing.
  update_def_angles(p);
  if (inFullDraw == 0) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // OpenGL applies these to a vertex in reverse order: the translation first, then yaw, pitch
    // and roll. A point at inX, inY, inZ thus lands on the origin before it is turned, so the
    // order of the calls matters.
    glRotatef(inRoll, 0, 0, 1);
    glRotatef(inPitch, -1, 0, 0);
    glRotatef(inYaw, 0, 1, 0);
    glTranslatef(-inX, -inY, -inZ);
    plot_plane_3D(p, 0);
    // Restores the caller's matrix. The matrix mode stays on GL_MODELVIEW.
    glPopMatrix();
  } else {
    plot_plane_3D(p, 2);
  }
}

void AVLoadPlane(int inPlaneIndex, const char* inPlanePath, const char* inPlaneName) {
  if (!in_range("AVLoadPlane", "aircraft", inPlaneIndex, 0, 9)) return;
  // Both texts are checked before either field is written, so a refusal leaves the old path and
  // name together.
  if (!text_ok("AVLoadPlane", inPlanePath) || !text_ok("AVLoadPlane", inPlaneName)) return;
  copy_in(veh[inPlaneIndex].path, sizeof veh[inPlaneIndex].path, inPlanePath);
  copy_in(veh[inPlaneIndex].name, sizeof veh[inPlaneIndex].name, inPlaneName);
  // Gets just the index, so path and name must already be in the aircraft's record.
  load_plane(inPlaneIndex);
  if (inPlaneIndex == 0) MACIBM_update_back_texes();
}

// Each address may be null, but a buffer that is given must hold AV_TEXT_BUFFER_SIZE bytes,
// because copy_out is not told its size.
void AVGetPlaneName(int inPlaneIndex, char* outPlanePath, char* outPlaneName) {
  if (!in_range("AVGetPlaneName", "aircraft", inPlaneIndex, 0, 9)) return;
  if (outPlanePath) copy_out(outPlanePath, veh[inPlaneIndex].path, sizeof veh[inPlaneIndex].path);
  if (outPlaneName) copy_out(outPlaneName, veh[inPlaneIndex].name, sizeof veh[inPlaneIndex].name);
}

int AVCountPlanes() { return set.numacf; }

void AVLoadAirport(const char* inAirportCode) {
  if (!text_ok("AVLoadAirport", inAirportCode)) return;
  // Starts from the current airport, and the global changes only when the lookup succeeds. An
  // unknown code keeps the airport, and the window below opens in either case.
  int found = msc.loc_apt_wrl;
  if (get_index_from_id(inAirportCode, 1, &found, flt[0].dat_lat, flt[0].dat_lon)) msc.loc_apt_wrl = found;
  mnw.top_win = 2;
  MACIBM_startwind(0, "select airport");
}

// ---- keys, commands and speech ----

void AVSimulateKeyPress(int inKeyType, int inKey) { APPLICATION_handlekey(inKeyType, inKey); }

void AVSpeakString(char* inString) {
  if (!text_ok("AVSpeakString", inString)) return;
  SPEECH_speakstring(inString, 1);
}

void AVCommandKeyStroke(int inKey) {
  // The range test must come before the table lookup. Unknown commands and those without a key are
  // dropped without a log line.
  if (inKey < 0 || inKey >= kAVCommandCount || av_CommandKeys[inKey] < 0) return;
  // The cast gives a code from 0 to 255, so a key above 127 held in a signed char does not arrive
  // as a negative number.
  APPLICATION_handlekey(0, (unsigned char)mnw.key[av_CommandKeys[inKey]]);
}

void AVCommandButtonPress(int* inButton, int isUp, int isRepeating) {
  if (!inButton) return AV_refuse("AVCommandButtonPress", "no list");
  // A list without its closing 0 ends after as many entries as there are buttons.
  for (int k = 0; k < 4 * kAVCommandCount && inButton[k] != 0; k++) {
    const int b = inButton[k];
    // A number outside the table is passed over and the rest of the list still counts.
    if (b < 0 || b >= kAVCommandCount) continue;
    const int fn = av_JoyButtons[b];
    if (isUp)
      isRepeating ? JOY_release_always(fn) : JOY_release_one(fn);
    else
      isRepeating ? JOY_press_always(fn) : JOY_press_one(fn);
  }
}

// ---- paths, versions, language, log ----

void AVGetSystemPath(char* outSystemPath) {
  if (!outSystemPath) return AV_refuse("AVGetSystemPath", "no address");
  // The + 1 counts the string's terminator, so an empty path gives an empty text. A path that does
  // not fit the text buffer is cut.
  copy_out(outSystemPath, app_path.c_str(), app_path.size() + 1);
}

void AVGetPrefsPath(char* outPrefsPath) {
  if (!outPrefsPath) return AV_refuse("AVGetPrefsPath", "no address");
  copy_out(outPrefsPath, gen_path.c_str(), gen_path.size() + 1);
}

void AVGetVersions(int* outAvioraVersion, int* outHostID) {
  if (outAvioraVersion) *outAvioraVersion = AV_version_from_text(ALERT_startup_credit);
  if (outHostID) *outHostID = 1;
}

int AVGetLanguage() {
  for (int k = 0; k < 7; k++)
    if (av_Language_Table[k] == mnw.lang) return k;
  // Reached when mnw.lang is not in the table; a lang of 2, for instance, is found at index 3.
  return 0;
}

void AVDebugString(const char* inString) {
  // xer may be null, in which case the text is dropped.
  if (!inString || !xer) return;
  std::fputs(inString, xer);
  // Flushing at once keeps the text on disk should the program end abruptly afterwards. No line
  // break is added, so the plug-in must supply its own.
  std::fflush(xer);
}

// ---- menus ----

int AVCreateMenu(int parentMenuIndex, int parentItemIndex, const char* inTitle) {
  if (!text_ok("AVCreateMenu", inTitle)) return -1;
  // The parent is checked only when there is one: a parent menu of 0 or less makes a menu without
  // a parent, and the item number is then ignored.
  if (parentMenuIndex > 0 && (!in_range("AVCreateMenu", "menu", parentMenuIndex, 0, MENU_COUNT - 1) ||
                              !in_range("AVCreateMenu", "item", parentItemIndex, 0, MENU_ITEMS - 1)))
    return -1;
  // Plug-in menus take the slots from 1220 up. An empty name marks a free slot, and the first one
  // found is used.
  for (int m = 1220; m < MENU_COUNT; m++) {
    if (!stl.menu_name[m].empty()) continue;
    // Parent menu and item travel packed in one number: item 3 of menu 1220 gives 366003, and 0
    // means no parent.
    MACIBM_create_menu(m, parentMenuIndex > 0 ? parentMenuIndex * 300 + parentItemIndex : 0, inTitle);
    return m;
  }
  // No free slot is left. Nothing is logged in this case.
  return -1;
}

namespace {
// The command code of a plug-in's menu item: -(menu x 100 + item + 2). Only
// items 0 to 99 have a code of their own; item 100 of a menu would share
// item 0's of the next.
int item_code(const char* callback, int menuIndex, int itemIndex, const char* title) {
  if (!in_range(callback, "menu", menuIndex, 0, MENU_COUNT - 1)) return -1;
  if (!in_range(callback, "item", itemIndex, 0, 99)) return -1;
  // The menu's own checks end the program on a text of 40 characters or more.
  if (!text_ok(callback, title)) return -1;
  // strlen can be used because text_ok has found a terminator. The longest title accepted has 39
  // characters.
  if (std::strlen(title) >= 40) {
    AV_refuse(callback, "title of 40 characters or more");
    return -1;
  }
  // Adding 2 keeps -1 free as the failure value: item 0 of menu 0 gets -2. Item 3 of menu 1220
  // gets -122005.
  return -(menuIndex * 100 + itemIndex + 2);
}
}  // namespace

int AVAppendMenu(int menuIndex, int itemIndex, const char* inTitle, int inForceEnglish) {
  const int code = item_code("AVAppendMenu", menuIndex, itemIndex, inTitle);
  // Cannot be mistaken for a real code, as those start at -2 and go down.
  if (code == -1) return -1;
  MACIBM_append_menu(menuIndex, itemIndex, code, inTitle, inForceEnglish);
  return code;
}

void AVSetMenuTitle(int menuIndex, int itemIndex, const char* inTitle, int inForceEnglish) {
  // Appends again at the same place. The code depends on menu and item alone, so a retitled item
  // keeps its command code. A refused title is logged, but the caller is not told.
  AVAppendMenu(menuIndex, itemIndex, inTitle, inForceEnglish);
}

void AVDestroyMenu(int menuIndex) {
  if (!in_range("AVDestroyMenu", "menu", menuIndex, 0, MENU_COUNT - 1)) return;
  // The empty name is what AVCreateMenu takes as a free slot, so the number may be given to a
  // later menu and a plug-in must not go on using it.
  stl.menu_name[menuIndex].clear();
}

// ---- airport, flight, scenery ----

void AVReinitFlight(int inParam1, int inParam2) { init_flt_0(inParam1, inParam2); }
void AVShiftScenery() { load_region(1); }

void AV_fill_hooks(AVLMHooks* h) {
  // Clears the table first, so a hook added to the structure but not assigned here is null and not
  // a stray address. h must not be null.
  std::memset(h, 0, sizeof *h);
  h->version = AVLM_HOOKS_VERSION;
  // Version and size describe the table's layout to the code that receives it, so they belong with
  // any change to AVLMHooks.
  h->structSize = (int32_t)sizeof(AVLMHooks);
  h->AVLMGetScreenSize_f = AVGetScreenSize;
  h->AVLMGetMouseLocation_f = AVGetMouseLocation;
  h->AVLMSetGraphicsState_f = AVSetGraphicsState;
  h->AVLMBindTexture2d_f = AVBindTexture2d;
  h->AVLMGenerateTextureIDs_f = AVGenerateTextureIDs;
  h->AVLMGetTexture_f = AVGetTexture;
  h->AVLMWorldToLocal_f = AVWorldToLocal;
  h->AVLMLocalToWorld_f = AVLocalToWorld;
  h->AVLMDrawTranslucentDarkBox_f = AVDrawTranslucentDarkBox;
  h->AVLMDrawString_f = AVDrawString;
  h->AVLMDrawNumber_f = AVDrawNumber;
  h->AVLMGetFontDimensions_f = AVGetFontDimensions;
  h->AVLMGetElapsedTime_f = AVGetElapsedTime;
  h->AVLMReadCameraPosition_f = AVReadCameraPosition;
  h->AVLMDrawPlane_f = AVDrawPlane;
  h->AVLMLoadPlane_f = AVLoadPlane;
  h->AVLMGetPlaneName_f = AVGetPlaneName;
  h->AVLMCountPlanes_f = AVCountPlanes;
  h->AVLMLoadAirport_f = AVLoadAirport;
  h->AVLMSimulateKeyPress_f = AVSimulateKeyPress;
  h->AVLMSpeakString_f = AVSpeakString;
  h->AVLMCommandKeyStroke_f = AVCommandKeyStroke;
  h->AVLMCommandButtonPress_f = AVCommandButtonPress;
  h->AVLMGetSystemPath_f = AVGetSystemPath;
  h->AVLMGetPrefsPath_f = AVGetPrefsPath;
  h->AVLMGetVersions_f = AVGetVersions;
  h->AVLMGetLanguage_f = AVGetLanguage;
  h->AVLMDebugString_f = AVDebugString;
  h->AVLMCreateMenu_f = AVCreateMenu;
  h->AVLMAppendMenu_f = AVAppendMenu;
  h->AVLMSetMenuTitle_f = AVSetMenuTitle;
  h->AVLMDestroyMenu_f = AVDestroyMenu;
  h->AVLMReinitFlight_f = AVReinitFlight;
  h->AVLMShiftScenery_f = AVShiftScenery;
  // The navigation hooks from here on are not defined in this file; their functions come from
  // nav_callbacks.h.
  h->AVLMGetFirstNavAid_f = AVGetFirstNavAid;
  h->AVLMGetNextNavAid_f = AVGetNextNavAid;
  h->AVLMFindFirstNavAidOfType_f = AVFindFirstNavAidOfType;
  h->AVLMFindLastNavAidOfType_f = AVFindLastNavAidOfType;
  h->AVLMFindNavAid_f = AVFindNavAid;
  h->AVLMGetNavAidInfo_f = AVGetNavAidInfo;
  h->AVLMCountFMSEntries_f = AVCountFMSEntries;
  h->AVLMGetDisplayedFMSEntry_f = AVGetDisplayedFMSEntry;
  h->AVLMGetDestinationFMSEntry_f = AVGetDestinationFMSEntry;
  h->AVLMSetDisplayedFMSEntry_f = AVSetDisplayedFMSEntry;
  h->AVLMSetDestinationFMSEntry_f = AVSetDestinationFMSEntry;
  h->AVLMGetFMSEntryInfo_f = AVGetFMSEntryInfo;
  h->AVLMSetFMSEntryInfo_f = AVSetFMSEntryInfo;
  h->AVLMSetFMSEntryLatLon_f = AVSetFMSEntryLatLon;
  h->AVLMClearFMSEntry_f = AVClearFMSEntry;
  h->AVLMGetGPSDestinationType_f = AVGetGPSDestinationType;
  h->AVLMGetGPSDestination_f = AVGetGPSDestination;
}
