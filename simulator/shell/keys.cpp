// The simulator's key commands (APPLICATION_handlekey, frame/hl_app.h): the
// one place where a key command is carried out, whether the keyboard, a
// joystick button, the serial console, a peer, a plug-in, a panel or the
// autopilot pressed it.
#include <cstring>

#include "frame/hl_app.h"
#include "frame/hl_graph.h"
#include "frame/hl_movie.h"
#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/io/joystick.h"
#include "simulator/io/network.h"
#include "simulator/panel/panel_services.h"
#include "simulator/render/render_services.h"
#include "simulator/flight/engine_controls.h"
#include "simulator/flight/flight_loop.h"
#include "simulator/shell/keys.h"
#include "simulator/shell/update.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/map_window.h"

namespace {

// Turns each key event into changes of the shared simulator state (flt, veh, set, nav, ren, mnw,
// atc) or into calls to menu, GPS, trim and radio services. APPLICATION_handlekey sorts events by
// kind: function, Ctrl and special keys have handlers with fixed codes, while plain characters are
// compared with the key map in mnw.key and carried out by slot_command. The autopilot and the
// panel receive slot_command at static initialisation and so skip the key map and the window
// tests. Flight commands act on index 0 of flt and veh.
constexpr float STEP = 0.05f;

// One press moves the prop by a twentieth of the span between mingreen and redline: with 180 and
// 270 the step is 4.5.
float prop_step() { return STEP * (veh[0].RSC_redline_PROP - veh[0].RSC_mingreen_PROP); }

// Stage 1: function keys step throttle, prop and mixture.
void function_key(int key) {
  flt_struct& f = flt[0];
  // Without the throttle box one key moves every engine at once, and only codes 50, 51, 54, 55, 58
  // and 59 do anything.
  if (!mnw.eq_throttle_box) {
    for (int e = 0; e < veh[0].num_thrustpoints && e < 8; e++) {
      const bool engine = have_this_part(0, e, 0) != 0;
      switch (key) {
        case 50:
          if (engine) set_thro(e, f.CONT_thro_ref[e] - STEP);
          break;
        case 51:
          if (engine) set_thro(e, f.CONT_thro_ref[e] + STEP);
          break;
        case 54:
        case 55: {
          const float sgn = key == 54 ? -1.0f : 1.0f;
          // The prop type decides what the key moves: types 1 and 7 take a step of the RSC
          // setting, types 2 and 3 one degree of pitch, and other types ignore it. Unlike throttle
          // and mixture, this does not ask whether the point has an engine.
          const int k = veh[0].prop_type[e];
          if (k == 1 || k == 7) set_prop(e, f.CONT_prop_rsc[e] + sgn * prop_step());
          if (k == 2 || k == 3) set_ptch(e, f.POINT_pitch_deg_ref[e] + sgn);
          break;
        }
        case 58:
          if (engine) set_mixt(e, f.CONT_mixt[e] - STEP);
          break;
        case 59:
          if (engine) set_mixt(e, f.CONT_mixt[e] + STEP);
          break;
        default:
          break;
      }
    }
    return;
  }
  // With a throttle quadrant each key has one engine: F1..F4 throttles,
  // F5..F8 props, F9..F12 mixtures; Shift raises instead of lowering.
  const bool up = key >= 62;
  // Both banks fold onto 0 to 11: codes 50 to 61 lower and 62 to 73 raise. Code 67 gives k = 5, so
  // n = 1 and the prop of engine index 1 goes up. The test below drops codes outside the two
  // banks.
  const int k = (up ? key - 62 : key - 50);
  if (k < 0 || k > 11) return;
  const int n = k % 4;
  const float sgn = up ? 1.0f : -1.0f;
  if (k < 4) set_thro(n, f.CONT_thro_ref[n] + sgn * STEP);
  else if (k < 8) set_prop(n, f.CONT_prop_rsc[n] + sgn * prop_step());
  else set_mixt(n, f.CONT_mixt[n] + sgn * STEP);
}

// Returns the key's position in the row, which callers use directly as an engine, tab or source
// index, or -1 when it is absent. The cast keeps characters above 127 from comparing as negative
// numbers. Key 0 cannot match, since the loop ends at the terminator.
int index_in(const char* row, int key) {
  for (int i = 0; row[i]; i++)
    if ((unsigned char)row[i] == (unsigned)key) return i;
  return -1;
}

// Any nonzero value counts as on and becomes 0, so the result is 0 or 1 whatever was stored.
void toggle(int& v) { v = v ? 0 : 1; }

// Stage 2: Ctrl characters, in any window and while a message is typed.
void ctrl_key(int key) {
  flt_struct& f = flt[0];
  int n;
  // The time is set 0.2 ahead of the running total, so each repeat of a held key pushes it forward
  // again.
  if ((n = index_in("12345678", key)) >= 0) set.start_time[n] = mnw.totl_time + 0.2f;
  // The ignition position stops at 0 and 3 instead of wrapping: 'W' lowers index 1 and 'S' raises
  // it.
  if ((n = index_in("QWERTYUI", key)) >= 0) f.CONT_ignition[n] = intlim(f.CONT_ignition[n] - 1, 0, 3);
  if ((n = index_in("ASDFGHJK", key)) >= 0) f.CONT_ignition[n] = intlim(f.CONT_ignition[n] + 1, 0, 3);
  if ((n = index_in("ZXCVBNM,", key)) >= 0) toggle(set.fuel_pump[n]);
  if ((n = index_in("wrtyio", key)) >= 0) {
    // The tab has to be chosen before the menu command that follows it; 't' gives tab 2.
    set.mapW_tab = n;
    APPLICATION_handlemenu(1200);
  }
  if ((n = index_in("pasg", key)) >= 0) update_GPS(10 + n);
  if ((n = index_in("{}[]", key)) >= 0) nav.audio_sel = n;
  switch (key) {
    case 'O': toggle(set.battery); break;
    case 'P': toggle(set.avionics); break;
    case 'L':
      // Each generator flips on its own, so a mixed set stays mixed rather than being brought to
      // one state.
      for (int& g : set.generator) toggle(g);
      break;
    case 'u':
      // Slot 5 sends the same command without a test. Here the handle is checked first, so a
      // repeated 'u' with the handle already at 0 does nothing; 'd' is the mirror case.
      if (f.gear_handle != 0.0f) update_dashbool(20, 0);
      break;
    case 'd':
      if (f.gear_handle == 0.0f) update_dashbool(20, 0);
      break;
    case '/': APPLICATION_handlemenu(1803); break;
    case 'n': APPLICATION_handlemenu(1819); break;
    case 'm': APPLICATION_handlemenu(1818); break;
    case '.': APPLICATION_handlemenu(1805); break;
    case 'q': APPLICATION_handlemenu(1512); break;
    case 'e': APPLICATION_handlemenu(1513); break;
    case 'f': rel.fail_key_hit = 1; break;
    case 'c': update_dashbool(446, 0); break;
    case '\'':
      for (int e = 0; e < veh[0].num_engines && e < 8; e++)
        if (eng_has_fadec(0, e)) toggle(set.fadec_on[e]);
      break;
    case '?': toggle(f.lan_lite); break;
    case 'h': update_GPS(-1); break;
    case 'j': update_GPS(1); break;
    case 'k': update_GPS(-2); break;
    case 'l': update_GPS(2); break;
    case 'z': update_GPS(-3); break;
    case 'x': update_GPS(3); break;
    case 'v': nav.baro_setting_HG = fltlim(nav.baro_setting_HG - 0.01f, 0.0f, 35.0f); break;
    case 'b': nav.baro_setting_HG = fltlim(nav.baro_setting_HG + 0.01f, 0.0f, 35.0f); break;
    case '9':
    case '0': {
      const int r = key == '9' ? 0 : 1;
      int_switch(&nav.Nfreq[r], &nav.NfreqSTDBY[r]);
      break;
    }
    case '_':
    case '=': {
      const int r = key == '_' ? 0 : 1;
      int_switch(&nav.Cfreq[r], &nav.CfreqSTDBY[r]);
      break;
    }
    case ' ': MOV_toggle(); break;
    case '-': OGL_screenshot(); break;
    case '<': ren.pan_brt = fltlim(ren.pan_brt - 0.1f, 0.0f, 1.0f); break;
    case '>': ren.pan_brt = fltlim(ren.pan_brt + 0.1f, 0.0f, 1.0f); break;
    default: break;
  }
}

// Stage 3: special keys.
void special_key(int key) {
  // Stands before the window test so that it works whichever window is on top.
  if (key == 12288) {
    stl.show_text_disp = !stl.show_text_disp;
    stl.show_checklist = !stl.show_checklist;
  }
  if (mnw.top_win != 0) return;
  // With STEP at 0.05 it takes twenty presses from centre to full travel, and the limits hold
  // there.
  auto yoke = [](float& v, float d) { v = fltlim(v + d, -1.0f, 1.0f); };
  switch (key) {
    case 22272:
      // Centres heading and roll only; the pitch input stays where it was.
      mnw.YK_hdng = 0.0f;
      mnw.YK_roll = 0.0f;
      break;
    case 21504: yoke(mnw.YK_ptch, STEP); break;
    case 23296: yoke(mnw.YK_ptch, -STEP); break;
    case 22016: yoke(mnw.YK_roll, -STEP); break;
    case 22528: yoke(mnw.YK_roll, STEP); break;
    case 21248: yoke(mnw.YK_hdng, -STEP); break;
    case 21760: yoke(mnw.YK_hdng, STEP); break;
    default: break;
  }
  const bool arrow = key == 31488 || key == 31744 || key == 32000 || key == 32256;
  const bool shift_arrow = key >= 50000 && key <= 50003;
  // While the controllers' menu is up the plain arrows move its selection instead of the view.
  // Shifted arrows still pan.
  if (atc.menu_up && arrow) {
    if (key == 32256) atc.sel_j--;
    if (key == 32000) atc.sel_j++;
    if (key == 31488) atc.sel_i--;
    if (key == 31744) atc.sel_i++;
  } else if (arrow || shift_arrow) {
    handle_pan_zoom(key);
  }
}

// The detent nearest the flap request, one up or down.
void flap_detent(int dir) {
  const veh_struct& v = veh[0];
  const int D = intlim(v.flap_detents, 0, 7);
  const float span = v.flap_dn[D] - v.flap_dn[0];
  // Equal first and last settings would divide by zero, so every detent then counts as 0.5.
  auto ratio = [&](int i) { return span == 0.0f ? 0.5f : (v.flap_dn[i] - v.flap_dn[0]) / span; };
  int best = 0;
  float dist = 9.9f;
  for (int i = 0; i <= D; i++) {
    const float d = flt_abs(ratio(i) - flt[0].flap_rqst);
    // The strict comparison gives a tie to the lower detent.
    if (d < dist) {
      dist = d;
      best = i;
    }
  }
  flt[0].flap_rqst = ratio(intlim(best + dir, 0, D));
}

// Steps through the views in a circle; adding 8 keeps the index from going negative, so one back
// from 1500 is 1506. From a view outside the ring the step is taken as if from 1500: forward gives
// 1505, back 1506.
void view_ring(int dir) {
  static const int ring[8] = {1500, 1505, 1507, 1509, 1511, 1510, 1508, 1506};
  int at = -1;
  for (int i = 0; i < 8; i++)
    if (ring[i] == ren.view_type_act) at = i;
  const int next = at < 0 ? (dir > 0 ? 1505 : 1506) : ring[(at + dir + 8) % 8];
  APPLICATION_handlemenu(next);
}

// 9 is the off value of the mode fields, so pressing an engaged mode again switches it off.
void mode_toggle(int& field, int mode) { field = field == mode ? 9 : mode; }

}  // namespace

// The switch, the radio ranges and the view table cover separate slots, so a slot takes effect in
// just one of them. Slots 0, 89 and 90 do nothing here: APPLICATION_handlekey handles them itself.
void slot_command(int s) {
  flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  switch (s) {
    case 1:
      if (v.rev_thrust_EQ) {
        // Engine 0 decides the new mode for all engines, so that they change together instead of
        // each flipping its own.
        const int m = f.CONT_prop_mode[0] == 3 ? 1 : 3;
        for (int e = 0; e < v.num_engines && e < 8; e++) {
          // An engine with this failure state keeps both its throttle and its mode.
          if (f.fail_stat[75 + e] == 6) continue;
          f.CONT_thro_ref[e] = 0.01f;
          f.CONT_prop_mode[e] = m;
        }
      }
      break;
    case 6: update_XPNDR(1); break;
    case 2: update_dashbool(11, 0); break;
    case 5: update_dashbool(20, 0); break;
    // Slots 3 and 4 differ only in how hard they set the brake, half or full. Any brake already on
    // is released by either, so slot 4 does not turn half into full.
    case 3: f.parkbrake = f.parkbrake < 0.01f ? 0.5f : 0.0f; break;
    case 4: f.parkbrake = f.parkbrake < 0.01f ? 1.0f : 0.0f; break;
    case 7:
    case 8:
      mnw.zulu_time = fltwrap(mnw.zulu_time + (s == 7 ? -240.0f : 240.0f), 0.0f, 86400.0f);
      break;
    case 22:
    case 23: {
      const int n = SHELL_planes_to_handle(0);
      set.p_targ += s == 22 ? -1 : 1;
      // With only the user's aircraft there is no other target; the index
      // stays an aircraft slot all the same.
      if (n > 1) set.p_targ = 1 + (((set.p_targ - 1) % (n - 1)) + (n - 1)) % (n - 1);
      else set.p_targ = intlim(set.p_targ, 1, ACF_COUNT - 1);
      break;
    }
    case 24:
    case 25:
      nav.hdg_hold_mag = fltwrap(nav.hdg_hold_mag + (s == 24 ? -1.0f : 1.0f), 0.0f, 360.0f);
      break;
    case 28:
    case 29:
    case 30:
    case 31: {
      // Slots 28 and 29 turn the first OBS, 30 and 31 the second; even slots lower by one degree
      // and odd ones raise.
      float& obs = nav.OBS_mag[s <= 29 ? 0 : 1];
      obs = fltwrap(obs + (s % 2 == 0 ? -1.0f : 1.0f), 0.0f, 360.0f);
      break;
    }
    case 62: flap_detent(-1); break;
    case 63: flap_detent(1); break;
    case 64:
    case 65:
      for (int e = 0; e < v.num_engines && e < 8; e++) f.CONT_heat[e] = s == 64 ? 0.0f : 1.0f;
      break;
    case 66:
    case 67:
      // The negative position can be reached only when sbrk_on_td_EQ is set; otherwise the range
      // ends at 0.
      f.sbrk_rqst = fltlim(f.sbrk_rqst + (s == 66 ? -0.5f : 0.5f), v.sbrk_on_td_EQ ? -0.5f : 0.0f, 1.0f);
      break;
    case 68: update_trims(32, mnw.any_key_is_down); break;
    case 69: update_trims(34, mnw.any_key_is_down); break;
    case 70: update_trims(29, mnw.any_key_is_down); break;
    case 71: update_trims(31, mnw.any_key_is_down); break;
    case 72: update_trims(26, mnw.any_key_is_down); break;
    case 73: update_trims(24, mnw.any_key_is_down); break;
    case 76: view_ring(1); break;
    case 77: view_ring(-1); break;
    case 94: ren.hud_brt = ren.hud_brt < 0.75f ? 1.0f : 0.5f; break;
    case 95:
    case 96: set.tran_mode = intlim(set.tran_mode + (s == 95 ? -1 : 1), 0, 4); break;
    case 9:
      nav.mode_thro = nav.mode_hdng = nav.mode_alt_ = nav.mode_hnav = nav.mode_vnav = 9;
      nav.loc_is_back = 0;
      break;
    case 10: mode_toggle(nav.mode_thro, 10); break;
    case 11:
    case 12: mode_toggle(nav.mode_hdng, s); break;
    case 13:
    case 14:
    case 15:
    case 16:
    case 17: mode_toggle(nav.mode_alt_, s); break;
    // Both 18 and 19 count as engaged, so a press in either state switches off. The vertical mode
    // below treats 20 and 21 the same way.
    case 18: nav.mode_hnav = (nav.mode_hnav == 18 || nav.mode_hnav == 19) ? 9 : 18; break;
    case 20: nav.mode_vnav = (nav.mode_vnav == 20 || nav.mode_vnav == 21) ? 9 : 20; break;
    default: break;
  }
  // The radios: COM 1, NAV 1, COM 2, NAV 2 in blocks of four, then ADF 1 and the transponder.
  static const int pair_inc[4] = {-1, 1, -5, 5}, pair_part[4] = {1, 1, 2, 2};
  if (s >= 32 && s <= 47) {
    // Slot 42 gives r = 2 and k = 2: the second COM frequency, part 2, lowered by 5.
    const int r = (s - 32) / 4, k = (s - 32) % 4;
    if (r == 0) COMinc(&nav.Cfreq[0], pair_inc[k], pair_part[k]);
    if (r == 1) NAVinc(&nav.Nfreq[0], pair_inc[k], pair_part[k]);
    if (r == 2) COMinc(&nav.Cfreq[1], pair_inc[k], pair_part[k]);
    if (r == 3) NAVinc(&nav.Nfreq[1], pair_inc[k], pair_part[k]);
  }
  // The slots run in down and up pairs, one pair for each digit position: slot 51 gives +1 on
  // position 2. The transponder line works alike with four positions.
  if (s >= 48 && s <= 53) ADFinc(&nav.Nfreq[2], (s % 2 == 0) ? -1 : 1, (s - 48) / 2 + 1);
  if (s >= 54 && s <= 61) XPNinc(&nav.transponder, (s % 2 == 0) ? -1 : 1, (s - 54) / 2 + 1);
  // The view commands.
  static const int views[][2] = {{74, 1500}, {75, 1501}, {78, 1511}, {79, 1515}, {80, 1516},
                                 {81, 1518}, {82, 1519}, {83, 1520}, {84, 1521}, {93, 1522},
                                 {86, 1524}, {85, 1525}, {87, 1530}, {88, 1531}, {26, 1532},
                                 {92, 1533}, {27, 1534}, {91, 1802}};
  for (const auto& vw : views)
    if (vw[0] == s) APPLICATION_handlemenu(vw[1]);
}

namespace {

// The touchdown automation issues its commands by slot.
const bool autopilot_commands = (AUTOPILOT_set_slot_command(slot_command), true);
// The autopilot panel's engage buttons too.
const bool panel_commands = (PANEL_set_slot_command(slot_command), true);

// The order in which the slots are tested: a letter given to two slots runs both, in this order.
constexpr int kSlotOrder[] = {1,  6,  2,  5,  3,  4,  7,  8,  22, 23, 24, 25, 28, 29, 30, 31, 32,
                              33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
                              50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66,
                              67, 68, 69, 70, 71, 72, 73, 76, 77, 74, 75, 78, 79, 80, 81, 82, 83,
                              84, 93, 86, 85, 87, 88, 26, 92, 27, 91, 94, 95, 96, 9,  10, 11, 12,
                              13, 14, 15, 16, 17, 18, 20};

// The key is narrowed to signed char like the stored letter, so that characters above 127 can
// still match.
bool is(int slot, int key) { return mnw.key[slot] == (signed char)key; }

// Stage 6, Return: the controllers' menu, or with a multiplayer peer the chat message.
void return_key() {
  if (!has_multiplayer()) {
    if (!atc.menu_up) {
      atc.menu_up = 1;
      atc.menu_level = 0;
    } else {
      plot_atc_options(1);
      return_hit = 0;
    }
    return;
  }
  if (!mnw.typing_message) {
    mnw.typing_message = 1;
  } else {
    mnw.typing_message = 0;
    // The terminator is forced in before strlen, which would otherwise run past a full buffer. The
    // length sent includes it.
    net.str_mess_snd[sizeof net.str_mess_snd - 1] = 0;
    const int len = (int)std::strlen(net.str_mess_snd) + 1;
    for (int slot = 0; slot <= 8; slot++) NET_send("MESS", net.str_mess_snd, len, slot);
  }
  std::memset(net.str_mess_snd, 0, sizeof net.str_mess_snd);
  std::memset(g_cs_input, 0, sizeof g_cs_input);
}

}  // namespace

// Ctrl keys leave before the typing test and so keep working during a message. Function and
// special keys have done their work by the kind test, which lets only kinds 0 and 2 on to the key
// map.
void APPLICATION_handlekey(int kind, int key) {
  if (kind == 4) function_key(key);
  if (kind == 3) {
    ctrl_key(key);
    return;
  }
  if (kind == 1) special_key(key);
  // Keeps typed letters from firing the commands bound to them; Return must pass because it ends
  // the message.
  if (mnw.typing_message && key != 13) return;
  if (kind != 0 && kind != 2) return;

  if (is(89, key)) handle_pan_zoom(31745);
  if (is(90, key)) handle_pan_zoom(31746);
  // These three slots are tested ahead of the window check: panning and zooming work under any
  // window, pause also under window 19.
  if (is(0, key) && (mnw.top_win == 0 || mnw.top_win == 19)) toggle(mnw.paused);

  if (mnw.top_win != 0) return;
  // Space ends one launch aid per press, in the order car, tow, winch, and fires only when none is
  // in progress.
  if (key == 32) {
    if (set.car_inprog) set.car_inprog = 0;
    else if (set.tow_inprog) set.tow_inprog = 0;
    else if (set.win_inprog) set.win_inprog = 0;
    else start_fire();
  }
  if (key == 13) return_key();
  // Space and Return reach this loop too, so a slot bound to either also runs.
  for (int s : kSlotOrder)
    if (is(s, key)) slot_command(s);
}
