// The simulator's entry point and ordered start-up.
#include "simulator/shell/sim_main.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "frame/hl_app.h"
#include "frame/hl_graph.h"
#include "frame/hl_init.h"
#include "frame/hl_mnw.h"
#include "platform/hl_alert.h"
#include "platform/hl_exception.h"
#include "platform/hl_types.h"
#include "platform/io_prf.h"
#include "platform/linux/os_memory.h"
#include "simulator/aircraft/acf_load.h"
#include "simulator/io/network.h"
#include "simulator/io/plugins.h"
#include "simulator/io/serial.h"
#include "simulator/render/render_services.h"
#include "simulator/render/world_rendering.h"
#include "simulator/shell/flight_start.h"
#include "simulator/shell/init_gen.h"
#include "simulator/shell/logbook.h"
#include "simulator/shell/test_mode.h"
#include "simulator/shell/update.h"
#include "simulator/ui/set_struct.h"
#include "simulator/world/atc.h"
#include "simulator/world/nav_load.h"

void* active_inst = nullptr;
int active_windstyle = 0;

namespace {

void ship_list(int* name, void (*build)()) {
  OGL_setstate(0, 1, 2, 4, 8, 10);
  OGL_bind(225, 0);
  *name = (int)glGenLists(1);
  glNewList((GLuint)*name, GL_COMPILE);
  build();
  glEndList();
}

}  // namespace

void SIM_ship_lists() {
  ship_list(&ren.DL_carr, build_a_carr);
  ship_list(&ren.DL_frig, build_a_frig);
  ship_list(&ren.DL_opla, build_a_opla);
  ship_list(&ren.DL_orig, build_a_orig);
}

void SIM_radio_preset() {
  if (!mnw.eq_radio_stack) return;
  nav.Nfreq[0] = nav.Nfreq[1] = 11170;
  nav.Nfreq[2] = 210;
  nav.Cfreq[0] = nav.Cfreq[1] = 12100;
}

void SIM_terms_notice() {
  if (handle_prefs(4, PRF_READ, eul_path)) return;
  __MACIBM_alert(0, "", "The End-User License Agreement is located in the 'Instructions' folder. ('EULA.html')",
                 "It says what you may do with Aviora and that it comes without any warranty or "
                 "liability of its makers.",
                 "It also has some useful information for people using Aviora for actual aircraft "
                 "design work.",
                 ALERT_MESSAGE, "SIM_MAIN", __LINE__);
  handle_prefs(4, PRF_WRITE, eul_path);
}

void init_sim() {
  rel.hyd_rat = 0.0f;
  rel.real_MTBF_hours = 0.0f;
  rel.fail_key_hit = 0;
  rel.RAT_on = 0;
  atc = atc_struct();
  fpl = fpl_struct();
  reset_atc_module();
  // Only the pages something wrote are cleared: at a start the records are
  // as the program was loaded, zero and mostly untouched, and writing them
  // all would make 700 KB resident that only the aircraft in use need.
  OS_zero_memory((void*)flt, sizeof flt);

  MACIBM_init();
  if (g_done) return;
  // Closing the window quits as the Quit command does, logbook and all.
  MNW_set_close_hook([] { APPLICATION_handlemenu(308); });

  MACIBM_showinit("Will init gen.");
  init_gen();
  MACIBM_showinit("Will init graphics world.");
  init_world_rendering(0);
  MACIBM_showinit("Will init graphics world.");
  init_world_rendering(2);
  MACIBM_showinit("Will init graphics world.");
  init_world_rendering(1);
  MACIBM_showinit("Will init hardware out.");
  init_hardware_out();
  MACIBM_showinit("Will read logbook.");
  logbook_read();
  MACIBM_showinit("Will load your plane.");
  load_plane(0);
  MACIBM_showinit("Will read nav data.");
  read_planet_nav();
  MACIBM_showinit("Will init flight 0.");
  if (!set.start_ramp) init_flt_0(608, 601);
  MACIBM_showinit("Will init flight 0.");
  if (set.start_ramp) init_flt_0(608, 600);

  // The number of aircraft is asked anew before each one; however the
  // plug-ins answer, the index stays within the aircraft slots.
  for (int p = 1; p < SHELL_planes_to_handle(1); p++) {
    get_random_plane(p);
    init_flt_p_other_ai(p);
  }
  for (int use : net.use_ip)
    if (use) {
      NET_re_init();
      break;
    }
  SIM_ship_lists();
  SIM_radio_preset();
  SIM_terms_notice();
  SHELL_watch_flight_numbers();
  if (mnw.start_qfl) mnw.top_win = 9;
}

int WinMain(void* instance, void* prev_instance, const char*, int show) {
  active_inst = instance;
  active_windstyle = show;
  if (prev_instance) return 0;
  try {
    // A pass every frame, never more often than the display shows them
    // (the test mode runs free).
    MNW_set_pacing(MNW_PACE_DISPLAY);
    SIM_test_mode_prepare();
    init_sim();
    while (!g_done) MACIBM_run_pass();
    MACIBM_finishup(1);
  } catch (XException& e) {
    e.ReportAndQuit();
    return 0;
  } catch (...) {
    if (xer) {
      std::fprintf(xer, "catch anything else\n");
      std::fflush(xer);
    }
    return 0;
  }
  return 0;
}
