// The pilot's side of the radio: the request menu drawn over the top of the view,
// its rows down from the top: its main list of calls and its seven facility lists.
#include <cmath>
#include <cstring>
#include <string>

#include "frame/hl_graph.h"
#include "frame/hl_mnw.h"
#include "platform/hl_types.h"
#include "simulator/io/speech.h"
#include "simulator/world/atc.h"
#include "simulator/world/atc_util.h"
#include "simulator/world/map_window.h"

using namespace atc_util;

namespace {

constexpr float kTextX = 5.0f;      // left edge of the text
constexpr float kColumnW = 170.0f;  // a facility list's column
constexpr float kRowH = 10.0f;
// A facility list fills a column of 30 rows before it starts the next one. The selection is
// clamped to these bounds, so 180 cells can be picked.
constexpr int kRows = 30, kColumns = 6;
constexpr int kText = 42, kMarked = 71;  // interface text, pulsing highlight

// Drawing state kept from one call to the next. plot_atc_options sets y2_text before either list
// uses it, and build_main_list refills stat each time main_list runs.
struct menu_state {
  float y2_text = 0.0f;  // baseline of row 0
  // Mouse position at the last selection update; the selection is left alone until the mouse has
  // moved more than 0.5 from it.
  float omx = 0.0f, omy = 0.0f;
  int stat[kRows] = {};
};
menu_state m;

// The tail number is a fixed-size field; strnlen keeps the read inside it even when there is no
// terminator.
std::string tail_number() { return std::string(veh[0].tailnum, strnlen(veh[0].tailnum, sizeof veh[0].tailnum)); }

// An index outside vec_apt gives an empty name, so callers can pass an unset airport without
// testing it first.
std::string airport_name(int a) { return a >= 0 && a < (int)vec_apt.size() ? vec_apt[a].apt_name : ""; }

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The check-in call on the frequency the last controller gave.
std::string check_in_text(const std::string& tail) {
  const std::string start = airport_name(msc.loc_apt_wrl), dest = airport_name(atc.plan_apt_wrl);
  // The phase was already advanced when the frequency was given out, so it names the controller
  // now being called: after the hand-off from center to approach it is 6.
  switch (atc.plan_phase) {
    case 4:
      return start + " departure " + tail + " with you.";
    case 5:
      return "Center, " + tail + " with you.";
    case 6:
      return dest + " approach " + tail + " with you inbound.";
    case 7:
      return dest + " tower " + tail + " with you inbound.";
    case 9:
      return dest + " ground " + tail + " clear active.";
    default:
      return tail + " with you.";
  }
}

// Builds the main list's texts and which rows are shown (1) or marked as
// the call expected next (2).
void build_main_list(std::string line[kRows]) {
  const std::string tail = tail_number();
  const std::string start = airport_name(msc.loc_apt_wrl);
  const bool ground = flt[0].onground_all != 0;
  const bool towered_start = msc.loc_apt_wrl >= 0 && msc.loc_apt_wrl < (int)vec_apt.size() &&
                             vec_apt[msc.loc_apt_wrl].atc_twr;
  const bool onfile = fpl.onfile != 0, active = fpl.activated != 0;
  // Rows that get no text below (4, 9, 17, 22, 28 and 29) keep status 0. They are the gaps in the
  // list, and a click on one closes the menu.
  for (int i = 0; i < kRows; i++) {
    line[i].clear();
    m.stat[i] = 0;
  }
  // Marked wins over shown, so a row passed shown = false still appears while its mark is true, as
  // "File flight plan" does until a plan is on file.
  auto row = [&](int i, const std::string& text, bool shown, bool marked) {
    line[i] = text;
    m.stat[i] = marked ? 2 : shown ? 1 : 0;
  };
  row(0, "File flight plan", false, !onfile);
  row(1, "Amend flight plan", onfile, false);
  row(2, "Get ATIS...", true, false);
  row(3, "Get AWOS...", true, false);
  row(5, tail + " would like to pick up my flight plan.", false, onfile && !active);
  row(6, tail + " would like to close my flight plan.", onfile && active, false);
  row(7, check_in_text(tail), atc.waiting_new_frq != 0, atc.waiting_new_frq && onfile);
  row(8, tail + " say again please.", !stl.verbal_string.empty(), false);
  // Phase 3 is set by phase_clearance when a plan is cleared on the ground at a towered field,
  // which makes taxi and take-off the next expected calls.
  const bool taxi_shown = ground && towered_start, taxi_marked = taxi_shown && onfile && atc.plan_phase == 3;
  row(10, tail + " request taxi to active " + start, taxi_shown, taxi_marked);
  row(11, tail + " request take off " + start, taxi_shown, taxi_marked);
  row(12, tail + " request vectors...", !ground, false);
  row(13, tail + " request landing...", !ground, false);
  row(14, tail + " request I L S...", !ground, false);
  row(15, tail + " request localizer...", !ground, false);
  row(16, tail + " request precision approach radar approach...", !ground, false);
  row(18, tail + " Wind check please!", true, false);
  row(19, tail + " Altimeter setting please!", true, false);
  row(20, tail + " Going missed approach.", !ground, false);
  row(21, tail + " DECLARING AN EMERGENCY, REQUEST VECTORS NEAREST FIELD!", !ground, false);
  row(23, tail + " request vectors to carrier!", true, false);
  row(24, tail + " request vectors to frigate!", true, false);
  row(25, tail + " request vectors to tanker!", true, false);
  row(26, tail + " request you bring the lites up please!", true, false);
  row(27, tail + " request you bring the lites down please!", true, false);
}

void send(const std::string& request) {
  atc.menu_up = 0;
  controller_respond(request);
}

// Acts on a row that main_list has found selectable. Three groups are tried in turn: rows with a
// ready request code, rows that open a facility list, and rows with an action of their own.
void choose_main(int j) {
  const std::string tail = tail_number();
  const std::string start = airport_name(msc.loc_apt_wrl);
  // Indexed by row, so it must move together with the rows in build_main_list: row 18, the wind
  // check, sends "WIN".
  static const char* const kShort[kRows] = {
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "WIN",   "ALT",
      "MIS",   "DEC",   nullptr, "CAR",   "FRI",   "TAN",   "BRI",   "DIM",   nullptr, nullptr};
  if (kShort[j]) {
    send(kShort[j]);
    return;
  }
  // Rows 12 to 16 open levels 3 to 7; row 14 gives level 5, the I L S list. The plan and any
  // running vectors are dropped here, before a facility is picked, so leaving the list does not
  // bring them back.
  if (j >= 12 && j <= 16) {
    atc.menu_level = j - 9;
    fpl.activated = 0;
    fpl.onfile = 0;
    atc.vectors_in_progress = 0;
    return;
  }
  atc.menu_up = 0;
  switch (j) {
    case 0: {
      const int s = msc.loc_apt_wrl;
      if (s >= 0 && s < (int)vec_apt.size())
        fpl.dep_id_str.assign(vec_apt[s].apt_id, strnlen(vec_apt[s].apt_id, sizeof vec_apt[s].apt_id));
      MACIBM_startwind(24, "fram ATC");
      break;
    }
    case 1:
      MACIBM_startwind(24, "fram ATC");
      break;
    // Rows 2 and 3 reopen the menu at level 1 (towered airports) and level 2 (untowered ones).
    case 2:
    case 3:
      atc.menu_up = 1;
      atc.menu_level = j - 1;
      break;
    // Phase 0 makes the next handle_plan call give the clearance.
    case 5:
      fpl.activated = 1;
      atc.plan_phase = 0;
      break;
    case 6:
      fpl.onfile = 0;
      fpl.activated = 0;
      atc.vectors_in_progress = 0;
      SPEECH_speakstring(tail + " flight plan closed. Squawk 1 2 0 0. Good day.", 1);
      break;
    // The flag is cleared before handle_plan because that call may hand the pilot on again and set
    // it; clearing it afterwards would lose the new check-in.
    case 7:
      atc.waiting_new_frq = 0;
      handle_plan(1);
      break;
    case 8: {
      const std::string again = stl.verbal_string;
      SPEECH_speakstring(again, 1);
      break;
    }
    case 10:
    case 11:
      atc.vectors_in_progress = 0;
      controller_respond((j == 10 ? "request TAX" : "request TAK") + start);
      break;
    default:
      break;
  }
}

void main_list(int is_clicked) {
  // The clamp must come before sel_j indexes m.stat, since the mouse can lie above or below the
  // list.
  atc.sel_j = clamp(atc.sel_j, 0, kRows - 1);
  std::string line[kRows];
  build_main_list(line);
  if (is_clicked) {
    if (m.stat[atc.sel_j] == 0) {
      atc.menu_up = 0;
      return;
    }
    choose_main(atc.sel_j);
    return;
  }
  for (int i = 0; i < kRows; i++)
    if (m.stat[i] > 0)
      OGL_string(m.stat[i] == 2 ? kMarked : kText, kTextX, m.y2_text - kRowH * i, line[i], 9999.0f, 100);
  OGL_framerect(m.stat[atc.sel_j] == 2 ? kMarked : kText, 1.0f, 3.0f, m.y2_text - 2.0f - kRowH * atc.sel_j, 340.0f,
                kRowH);
}

const char* const kLevelRequest[8] = {"", "", "", "request VEC", "request LAN", "request ILS", "request LOC",
                                      "request PAR"};

// Draws the list and resolves a click in the same walk, so the cell under the frame and the entry
// sent agree. A click closes the menu even when it lands on an empty cell.
void facility_list(int is_clicked) {
  const int level = atc.menu_level;
  atc.sel_i = clamp(atc.sel_i, 0, kColumns - 1);
  atc.sel_j = clamp(atc.sel_j, 0, kRows - 1);
  if (is_clicked)
    atc.menu_up = 0;
  else
    OGL_framerect(kText, 1.0f, 3.0f + kColumnW * atc.sel_i, m.y2_text - 2.0f - kRowH * atc.sel_j, 168.0f, kRowH);

  // Levels 5, 6 and 7 list navaids of type 4, 5 and 6, hence the comparison with level - 1 in the
  // loop.
  const bool search_nav = level >= 5;
  // A column takes 27 characters: 170 / 6 - 1 = 27.3, truncated. This shortens the drawn text
  // alone; the request carries the full name.
  const size_t cmax = level == 7 ? 8 : (size_t)(kColumnW / 6.0f - 1.0f);
  const size_t count = search_nav ? vec_nav.size() : vec_apt.size();
  int k = 0;
  for (size_t n = 0; n < count; n++) {
    const std::string* name;
    if (search_nav) {
      const vec_nav_struct& v = vec_nav[n];
      if (!v.inreg || v.type != level - 1) continue;
      name = &v.nav_name;
    } else {
      if (!use_apt((int)n)) continue;
      name = &vec_apt[n].apt_name;
    }
    // k counts accepted entries, so filtered ones leave no gaps: k = 37 lands in row 7 of column
    // 1.
    const int jm = k % kRows, im = k / kRows;
    k++;
    OGL_string(kText, kTextX + kColumnW * im, m.y2_text - kRowH * jm, name->substr(0, cmax), 9999.0f, 100);
    if (!is_clicked || im != atc.sel_i || jm != atc.sel_j) continue;
    if (level <= 2)
      get_ATIS((int)n);
    else
      controller_respond(kLevelRequest[level] + *name);
    return;
  }
}

}  // namespace

// The answer depends on atc.menu_level, so it has meaning while an airport list (levels 1 to 4) is
// open; at other levels it is false.
bool use_apt(int apt_wrl_use) {
  if (apt_wrl_use < 0 || apt_wrl_use >= (int)vec_apt.size()) return false;
  const vec_apt_struct& a = vec_apt[apt_wrl_use];
  if (!a.inreg) return false;
  switch (atc.menu_level) {
    case 1:
    case 4:
      return a.atc_twr != 0;
    case 2:
      return a.atc_twr == 0;
    case 3:
      return true;
    default:
      return false;
  }
}

void plot_atc_options(int is_clicked) {
  // The box follows the view's offset, which a window resize moves.
  m.y2_text = mnw.y_off + 737.0f;
  if (std::fabs(mnw.mx - m.omx) > 0.5f || std::fabs(mnw.my - m.omy) > 0.5f) {
    m.omx = mnw.mx;
    m.omy = mnw.my;
    atc.sel_i = cut((mnw.mx - kTextX) / kColumnW);
    // Inverts the drawing position, where row j sits at y2_text - 10 j; the 7 moves the hit band
    // up over the text. A pointer 27 below row 0's baseline gives (27 + 7) / 10 = 3.4, row 3.
    atc.sel_j = cut((m.y2_text - mnw.my + 7.0f) / kRowH);
  }
  // Resetting a level outside 1 to 7 also keeps facility_list's index into kLevelRequest in range.
  if (atc.menu_level <= 0 || atc.menu_level > 7) {
    atc.menu_level = 0;
    main_list(is_clicked);
  } else {
    facility_list(is_clicked);
  }
}
