// The identity and limits window: tail number, author, description and type
// code; the speed and load limits; the lights, probe and cockpit object; the
// viewpoints and head-up display; the landing light, hooks and options.
#include <string>

#include "apps/common/hl_editor.h"
#include "apps/hullwright/hullwright.h"
#include "apps/hullwright/hw_windows.h"
#include "frame/hl_btn.h"
#include "frame/hl_btn_list.h"
#include "frame/hl_graph.h"
#include "platform/hl_types.h"

namespace hw_identity {
// For the text fields the third number is the length handed to the entry call, not a count of
// digits, and the fourth is not used.
const hw_spot kTail = {35, 666, 6, 0};
const hw_spot kAuthor = {120, 691, 113, 0}, kDescrip = {120, 666, 113, 0}, kIcao = {120, 641, 40, 0};

// The speeds: a row shown only with more than one thrust point ('t') or
// with retracting gear ('g').
const hw_limit kLimits[kLimitRows] = {
    {{88, 565, 3, 0}, 't', [](veh_struct& v) { return &v.Vmca_kts; }},
    {{88, 515, 3, 0}, ' ', [](veh_struct& v) { return &v.Vso_kts; }},
    {{88, 465, 3, 0}, ' ', [](veh_struct& v) { return &v.Vs_kts; }},
    {{88, 415, 3, 0}, 't', [](veh_struct& v) { return &v.Vyse_kts; }},
    {{88, 365, 3, 0}, ' ', [](veh_struct& v) { return &v.Vfe_kts; }},
    {{88, 315, 3, 0}, 'g', [](veh_struct& v) { return &v.Vle_kts; }},
    {{88, 265, 3, 0}, ' ', [](veh_struct& v) { return &v.Vno_kts; }},
    {{88, 215, 3, 0}, ' ', [](veh_struct& v) { return &v.Vne_kts; }},
    {{78, 165, 4, 2}, ' ', [](veh_struct& v) { return &v.Mmo; }},
    {{88, 115, 3, 1}, ' ', [](veh_struct& v) { return &v.Gpos; }},
    {{88, 65, 3, 1}, ' ', [](veh_struct& v) { return &v.Gneg; }},
};

// Looked up by field constant, so the entries must stay in the order of those constants. An entry
// left off the end would not stop the build: its field would be drawn at 0, 0 with no digits.
const hw_spot kViews[VIEW_FIELDS] = {
    {340, 395, 3, 0}, {340, 345, 3, 0}, {520, 395, 3, 0}, {520, 345, 3, 0}, {700, 395, 3, 0},
    {700, 345, 3, 0}, {320, 295, 3, 0}, {370, 295, 3, 0}, {420, 295, 3, 0}, {520, 295, 3, 0},
    {620, 295, 3, 0}, {670, 295, 3, 0}, {720, 295, 3, 0}, {900, 395, 3, 0}, {900, 345, 3, 1},
};

// Entries with 0 digits belong to check boxes and lists, for which box and list read only the x
// and y.
const hw_spot kOptions[OPTION_FIELDS] = {
    {300, 215, 3, 2}, {300, 165, 3, 1}, {460, 215, 3, 1}, {460, 165, 3, 1}, {390, 115, 4, 1},
    {390, 65, 4, 1},  {450, 115, 4, 1}, {450, 65, 4, 1},  {650, 215, 0, 0}, {650, 165, 0, 0},
    {650, 65, 0, 0},  {650, 115, 0, 0}, {750, 230, 0, 0}, {750, 200, 0, 0}, {750, 140, 0, 0},
    {750, 110, 0, 0}, {750, 50, 0, 0},  {750, 20, 0, 0},
};
}  // namespace hw_identity

namespace {
using namespace hw_identity;

std::string xyz(int entry, char axis) { return xyz_name(HW_text(entry), axis); }
int num(const hw_spot& s, float* v, int sign, const std::string& label) {
  return BTN_flt(s.x, s.y, v, s.dig, s.dec, sign, label);
}
// Returns what BTN_bool reports. Only the two warning system boxes act on it; the other callers
// drop it.
int box(const hw_spot& s, int* v, const std::string& label) { return BTN_bool(s.x, s.y, v, label, 0); }
// Both numbers are text entries, the choices first and the caption second, so 99, 98 takes its
// choices from entry 99.
int list(const hw_spot& s, int* v, int items, int label) { return BTN_textlist(s.x, s.y, v, HW_list(items), HW_text(label)); }

// One light's column of coordinates: z, x, y.
void light(float x, float* xyz3, int tz, int tx, int ty) {
  // The array holds x, y, z at 0, 1, 2 while the rows run z, x, y downwards, which is why the top
  // row takes index 2.
  num({x, 545, 4, 1}, &xyz3[2], 1, xyz(tz, 'z'));
  num({x, 495, 4, 1}, &xyz3[0], 1, xyz(tx, 'x'));
  num({x, 445, 4, 1}, &xyz3[1], 1, xyz(ty, 'y'));
}

// The three coordinate rows share one text, and only the direction that counts as positive is put
// in.
std::string cockpit_label(const char* axis) {
  return std::string("cockpit object|feet, ") + axis +
         " { The position of a custom cockpit object drawn with the aircraft, for designs that bring one. "
         "It has NO effect on the flight model: enter a location here only if the design has a custom cockpit.";
}
}  // namespace

// The fields work straight on veh[0], with no copy and no apply step. Their positions are fixed in
// the window and do not follow the panels, so moving a panel means moving its table entries or
// literal positions too.
void HW_identity_window() {
  veh_struct& v = veh[0];
  float x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  HW_panel(-1, -1, 180, 606, HW_text(400), &x2, &y2);
  HW_panel(-1, y2, -1, -1, "");
  HW_panel(x2, -1, -1, 256, HW_text(402), &x3, &y3);
  // The height comes to y2 - y3 - 10, so the panel starts at y3 and ends 10 short of y2, where the
  // strip with the text fields begins. With y2 at 616 and y3 at 266 it is 340.
  HW_panel(x2, y3, -1, (y2 - 10.0f) - (y3 - 10.0f) - 10.0f, "");

  BTN_chars(kTail.x, kTail.y, v.tailnum, kTail.dig, HW_text(511));
  BTN_enterstring(kAuthor.x, kAuthor.y, v.author, kAuthor.dig, 0, HW_text(287));
  BTN_enterstring(kDescrip.x, kDescrip.y, v.descrip, kDescrip.dig, 1, HW_text(288));
  BTN_enterstring(kIcao.x, kIcao.y, v.ICAO, kIcao.dig, 2, HW_text(372));
  OGL_string(39, 275, 572, HW_text(286), 9999.0f, 100);

  // The row number is also the caption's text entry, 0 to 10, so a row put in or moved shifts the
  // captions of those after it. A hidden row leaves its place empty and its value unchanged.
  for (int r = 0; r < kLimitRows; r++) {
    const hw_limit& l = kLimits[r];
    if (l.when == 't' && v.num_thrustpoints <= 1) continue;
    if (l.when == 'g' && v.gear_retract == 0) continue;
    num(l.at, l.f(v), 0, HW_text(r));
  }

  // Matched by position with kHasText: the eighth flag, has_navlites, takes text 31. The boxes run
  // from x 360 to 780 in steps of 60.
  int* const has[8] = {&v.has_lanlite1, &v.has_lanlite2, &v.has_taxilite, &v.has_fuserb1,
                       &v.has_fuserb2,  &v.has_taillite, &v.has_refuel,   &v.has_navlites};
  static const int kHasText[8] = {512, 513, 514, 515, 516, 517, 518, 31};
  for (int k = 0; k < 8; k++) box({360.0f + 60.0f * (float)k, 590, 0, 0}, has[k], HW_text(kHasText[k]));
  light(280, v.pe_xyz, 11, 12, 13);
  // From here each column stands 20 left of the box it belongs to, so the order must follow has:
  // has_taxilite at 480 stands over lanlite3_xyz at 460. The eighth box, has_navlites, has no
  // column. The coordinates can be edited whether or not the light is fitted.
  light(340, v.lanlite1_xyz, 519, 519, 519);
  light(400, v.lanlite2_xyz, 519, 519, 519);
  light(460, v.lanlite3_xyz, 519, 519, 519);
  light(520, v.fuserb1_xyz, 520, 520, 520);
  light(580, v.fuserb2_xyz, 520, 520, 520);
  light(640, v.taillite_xyz, 521, 521, 521);
  light(700, v.refuel_xyz, 14, 15, 16);
  num({890, 545, 4, 1}, &v.cockpit_xyz[2], 1, cockpit_label("positive aft"));
  num({890, 495, 4, 1}, &v.cockpit_xyz[0], 1, cockpit_label("positive right"));
  num({890, 445, 4, 1}, &v.cockpit_xyz[1], 1, cockpit_label("positive up"));

  num(kViews[YAWSTRING_X], &v.yawstring_x, 0, HW_text(17));
  num(kViews[YAWSTRING_Y], &v.yawstring_y, 0, HW_text(18));
  num(kViews[HUD_CTR_X], &v.HUD_ctr_x, 0, HW_text(19));
  // Index 0 of HUD_ctr_y has a field of its own here; indices 1 to 7 share the row of side and aft
  // views below.
  num(kViews[HUD_CTR_Y0], &v.HUD_ctr_y[0], 0, HW_text(20));
  num(kViews[HUD_DEL_X], &v.HUD_del_x, 0, HW_text(21));
  num(kViews[HUD_DEL_Y], &v.HUD_del_y, 0, HW_text(22));
  // The side views' centres, left views 7 to 5, aft 4, right views 1 to 3.
  num(kViews[HUD_CTR_Y7], &v.HUD_ctr_y[7], 0, "view center Y of left side views, pixels");
  // Views 7, 6 and 5 share the caption handed over with view 7, and views 1, 2 and 3 the one
  // handed over with view 3. Reordering the fields would part the captions from their groups.
  num(kViews[HUD_CTR_Y6], &v.HUD_ctr_y[6], 0, "");
  num(kViews[HUD_CTR_Y5], &v.HUD_ctr_y[5], 0, "");
  num(kViews[HUD_CTR_Y4], &v.HUD_ctr_y[4], 0, "view center Y|aft view, pixels");
  num(kViews[HUD_CTR_Y1], &v.HUD_ctr_y[1], 0, "");
  num(kViews[HUD_CTR_Y2], &v.HUD_ctr_y[2], 0, "");
  num(kViews[HUD_CTR_Y3], &v.HUD_ctr_y[3], 0, "|view center Y of right side views, pixels");
  num(kViews[BIG_PANEL_PIX], &v.big_panel_pix_default, 1, HW_text(391));
  num(kViews[STALL_WARN_AOA], &v.stall_warn_aoa, 1, HW_text(321));

  num(kOptions[LITE_POWER], &v.lan_lite_power, 0, HW_text(96));
  num(kOptions[LITE_WIDTH], &v.lan_lite_width, 1, HW_text(97));
  num(kOptions[LITE_PSI], &v.lan_lite_psi_ref, 1, HW_text(377));
  num(kOptions[LITE_THE], &v.lan_lite_the_ref, 1, HW_text(23));
  num(kOptions[TOW_Z], &v.tow_hook_Z, 1, xyz(337, 'z'));
  num(kOptions[TOW_Y], &v.tow_hook_Y, 1, xyz(338, 'y'));
  num(kOptions[WIN_Z], &v.win_hook_Z, 1, xyz(339, 'z'));
  num(kOptions[WIN_Y], &v.win_hook_Y, 1, xyz(340, 'y'));
  list(kOptions[LITE_STEERS], &v.lan_lite_steers, 99, 98);
  list(kOptions[HUD_KIND], &v.has_HOOPS_HUD, 25, 28);
  list(kOptions[ASI_KTS], &v.asi_is_kts, 24, 27);
  // Also a pick of the type already chosen: the panel picture is read again.
  if (list(kOptions[COCKPIT_TYPE], &v.cockpit_type, 26, 29)) setup_base_panel();
  // At most one warning system: a click on either turns the other off.
  if (box(kOptions[WARN1], &v.warn1_EQ, HW_text(240))) v.warn2_EQ = 0;
  // A click that turns a box off clears the other as well, so both can be off. A design that
  // already has both on keeps them until one is clicked. Clearing warn2_EQ shows at once, as its
  // box is drawn afterwards; clearing warn1_EQ shows from the next pass.
  if (box(kOptions[WARN2], &v.warn2_EQ, HW_text(327))) v.warn1_EQ = 0;
  box(kOptions[DRAW_FRONT], &v.draw_geo_frnt_views, HW_text(32));
  box(kOptions[DRAW_SIDE], &v.draw_geo_side_views, HW_text(33));
  box(kOptions[GLOSSY], &v.is_glossy, HW_text(30));
  box(kOptions[BEACON], &v.beaconEQ, HW_text(384));
}
