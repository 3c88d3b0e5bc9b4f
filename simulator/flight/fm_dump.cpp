#include "simulator/flight/fm_dump.h"

#include <cstdio>
#include <cstring>

#include "platform/hl_types.h"

namespace {

int g_prec = 6;  // a C++ stream's start precision

void forcerep(const char* title, const std::string& from_str, float faxil, float fside, float fnrml) {
  if (!cyc) return;
  const flt_struct& f = flt[0];
  cyc_rule();
  cyc_title(title);
  cyc_rule();
  cyc_txt(from_str.c_str());
  cyc_txt("\n   f_axil=");
  cyc_num(faxil, 10, 2);
  cyc_txt(" N, pos aft,      L=");
  cyc_num(f.L, 10, 2);
  cyc_txt(" N-m, pos right.\n   f_side=");
  cyc_num(fside, 10, 2);
  cyc_txt(" N, pos right,    M=");
  cyc_num(f.M, 10, 2);
  cyc_txt(" N-m, pos up.\n   f_nrml=");
  cyc_num(fnrml, 10, 2);
  cyc_txt(" N, pos up,       N=");
  cyc_num(f.N, 10, 2);
  cyc_txt(" N-m, pos right.\n");
  cyc_rule();
  cyc_txt("\n");
}

}  // namespace

void cyc_txt(const char* s) {
  if (cyc) std::fputs(s, cyc);
}

void cyc_num(double v, int w, int p) {
  if (p >= 0) g_prec = p;
  if (cyc) std::fprintf(cyc, "%*.*f", w, g_prec, v);
}

void cyc_int(int v, int w) {
  if (cyc) std::fprintf(cyc, "%*d", w, v);
}

void cyc_a5(int n) {
  if (!cyc) return;
  for (int k = 0; k < n; k++) std::fputc(0xA5, cyc);
}

void cyc_rule() {
  cyc_a5(100);
  cyc_txt("\n");
}

void cyc_title(const char* title) {
  cyc_a5(3);
  cyc_txt(title);
  cyc_a5(100 - 3 - (int)std::strlen(title));
  cyc_txt("\n");
}

void cyc_flush() {
  if (cyc) std::fflush(cyc);
}

void cyc_reset_for_tests() { g_prec = 6; }

void aero_forcerep(std::string from_str) {
  const flt_struct& f = flt[0];
  forcerep("RUNNING AERODYNAMIC FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM", from_str,
           f.faxil_aero_acf, f.fside_aero_acf, f.fnrml_aero_acf);
}

void prop_forcerep(std::string from_str) {
  const flt_struct& f = flt[0];
  forcerep("RUNNING PROPULSIVE FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM", from_str,
           f.faxil_prop_acf, f.fside_prop_acf, f.fnrml_prop_acf);
}

void gear_forcerep(std::string from_str) {
  const flt_struct& f = flt[0];
  forcerep("RUNNING GEAR FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM", from_str, f.faxil_gear_acf,
           f.fside_gear_acf, f.fnrml_gear_acf);
}

void cyc_dump_header(float, float, float, float, float) {}
void cyc_grand_totals() {}
void cyc_stability_report(float, float, float) {}
