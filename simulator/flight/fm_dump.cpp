/*
 * Prints the state of aircraft 0 and its force and moment totals as labelled text on the shared
 * stream cyc. The report functions read flt[0], veh[0], con, mnw and msc as they stand at the call
 * and pass the values through small helpers for text, numbers and rule lines. Those helpers write
 * nothing while cyc is null, so a report can be called without an open stream. The helpers also
 * share one remembered precision, so the order of number calls affects the digits printed.
 */
#include "simulator/flight/fm_dump.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/hl_types.h"

namespace {

int g_prec = 6;  // a C++ stream's start precision

// The three forces come from the caller, but L, M and N are read from flt[0], so the aerodynamic,
// propulsive and gear captions all show the same running moments. What a block shows therefore
// depends on where in the build-up it is called.
void forcerep(const char* title, const std::string& from_str, float faxil, float fside, float fnrml) {
  // Leaving here also keeps the remembered precision as it was; with a stream open, the block
  // leaves it at 2.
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
  // The precision is stored before the stream test, so it carries over to later numbers even when
  // nothing is written now.
  if (p >= 0) g_prec = p;
  if (!cyc) return;
  // Exact fixed-point digits, as printf gives them, without its parsing;
  // a number too long for the buffer goes through printf.
  // The digits go in after room for the padding, so that the padded field
  // leaves in one write.
  constexpr int kPad = 32;
  // The first 32 bytes are room for padding and the other 128 take the digits. The largest float
  // has 39 digits before the point and fits at the precisions used here, while a double near 1e308
  // needs 309 and takes the printf branch.
  char buf[kPad + 128];
  char* digits = buf + kPad;
  const std::to_chars_result r = std::to_chars(digits, buf + sizeof buf, v, std::chars_format::fixed, g_prec);
  if (r.ec != std::errc()) {
    std::fprintf(cyc, "%*.*f", w, g_prec, v);
    return;
  }
  const int n = (int)(r.ptr - digits);
  // A number wider than its field is not cut: 12345.678 at width 7, precision 2 prints the 8
  // characters 12345.68 and shifts the rest of the line by one.
  const int pad = w > n ? w - n : 0;
  if (pad > kPad) {
    for (int k = 0; k < pad; k++) std::fputc(' ', cyc);
  } else {
    // Moving the start back makes the padding part of the field: 3.14159 at width 7, precision 2
    // gives 4 digits characters, so digits moves back 3 and the write below sends 7 bytes.
    digits -= pad;
    std::memset(digits, ' ', (std::size_t)pad);
  }
  std::fwrite(digits, 1, (std::size_t)(r.ptr - digits), cyc);
}

void cyc_int(int v, int w) {
  if (cyc) std::fprintf(cyc, "%*d", w, v);
}

void cyc_a5(int n) {
  if (!cyc) return;
  static const std::string run(128, '\xA5');
  // Long runs go out in pieces, so 300 gives 128, 128 and 44 bytes. A zero or negative n writes
  // nothing, which cyc_title relies on for titles over 97 characters.
  for (; n > 0; n -= (int)run.size()) std::fwrite(run.data(), 1, (std::size_t)std::min(n, (int)run.size()), cyc);
}

void cyc_rule() {
  cyc_a5(100);
  cyc_txt("\n");
}

void cyc_title(const char* title) {
  cyc_a5(3);
  cyc_txt(title);
  // The 48-character grand totals title, for example, is followed by 100 - 3 - 48 = 49 fill bytes.
  cyc_a5(100 - 3 - (int)std::strlen(title));
  cyc_txt("\n");
}

void cyc_flush() {
  if (cyc) std::fflush(cyc);
}

// The precision lives as long as the program, so without this a test printing with a negative p
// would depend on the tests run before it.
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

namespace {

// text, then the number (width w, precision p), then more text.
void line(const char* before, double v, int w, int p, const char* after) {
  // The number's precision stays set after the call, and a p of -1 reuses the last one.
  cyc_txt(before);
  cyc_num(v, w, p);
  cyc_txt(after);
}

// A title after a blank line, as the grand totals' sections begin.
void section(const char* title) {
  cyc_txt("\n");
  cyc_title(title);
}

}  // namespace

void cyc_dump_header(float A_use, float B_use, float P_use, float Q_use, float R_use) {
  const flt_struct& f = flt[0];
  const veh_struct& v = veh[0];
  const float r2d = con.radtodeg;
  cyc_txt("\n");
  cyc_rule();
  cyc_rule();
  cyc_a5(3);
  line("AT TIME=", mnw.totl_time, 8, 2, "");
  // 3 fill bytes, 8 for the label, 8 for the time and these 81 make 100, the length of a rule
  // line. This holds while the time fits its width, up to 99999.99.
  cyc_a5(81);
  cyc_txt("\n");
  cyc_rule();
  cyc_rule();
  cyc_txt("update type=");
  cyc_int(f.update_type, 7);
  cyc_txt(".\n");
  line("h       =", f.dob_y, 7, 2, " meters.\n");
  line("rho     =", con.lcl_r_met, 7, 4, " kg/cubic meter, density ratio=");
  // The 4 set here is what the velocities below inherit, so a number printed in between with its
  // own precision would change their digits.
  line("", con.lcl_sig, 7, 4, ".\n");
  // The velocities take the density's precision and no width.
  line("vx      =", f.vx, 0, -1, "\n");
  line("vy      =", f.vy, 0, -1, "\n");
  line("vz      =", f.vz, 0, -1, "\n");
  line("mach-1  =", con.lcl_a, 7, 2, " m/s\n");
  line("airspeed=", f.AV_msc, 7, 2, " m/s\n");
  line("mach    =", f.Mach, 7, 4, ".\n\n");
  line("flight control ptch=", f.FC_ptch, 7, 4, " ratio.\n");
  line("flight control hdng=", f.FC_hdng, 7, 4, " ratio.\n");
  line("flight control roll=", f.FC_roll, 7, 4, " ratio.\n\n");
  line("psi=", f.psi, 7, 2, " deg.\n");
  line("the=", f.the, 7, 2, " deg.\n");
  line("phi=", f.phi, 7, 2, " deg.\n\n");
  line("alpha=", f.alpha, 7, 2, " deg. (pos nose up)\n");
  line("beta =", f.beta, 7, 2, " deg. (pos nose right)\n\n");
  line("P=", f.Prad * r2d, 7, 2, " deg/second.\n");
  line("Q=", f.Qrad * r2d, 7, 2, " deg/second.\n");
  line("R=", f.Rrad * r2d, 7, 2, " deg/second.\n\n");
  line("y-value of terrain under aircraft      =", f.terrain_y_cg, 7, 2, " m.\n");
  line("resting height of aircraft above ground=", v.h_eqlbm, 7, 2, " m.\n\n");
  // Each thrust point gives two lines, and the index stays within 0 to 7 even if the count is
  // larger.
  for (int en = 0; en < v.num_thrustpoints && en < 8; en++) {
    cyc_txt("current vertcant[");
    cyc_int(en);
    line("]=", f.vert_disc_cant_cyclic[en], 7, 2, " deg.\n");
    cyc_txt("current sidecant[");
    cyc_int(en);
    line("]=", f.side_disc_cant_cyclic[en], 7, 2, " deg.\n");
  }
  // The two angles arrive in degrees and are printed as they are; the three rates arrive in
  // radians per second and need the factor r2d.
  line("alpha_use (after prediction)=", A_use, 7, 2, " deg.\n");
  line("beta_use  (after prediction)=", B_use, 7, 2, " deg.\n\n");
  line("P_use (after prediction)=", P_use * r2d, 7, 2, " deg/second.\n");
  line("Q_use (after prediction)=", Q_use * r2d, 7, 2, " deg/second.\n");
  line("R_use (after prediction)=", R_use * r2d, 7, 2, " deg/second.\n");
  // Flushing here puts the header in the file even if the sub-step ends before the grand totals
  // are written.
  cyc_flush();
}

// Nothing is computed here, so the forces, moments, accelerations and velocities in flt[0] must
// already be final for the sub-step.
void cyc_grand_totals() {
  const flt_struct& f = flt[0];
  cyc_txt("\n");
  cyc_rule();
  cyc_title("GRAND TOTALS AT END OF FORCE AND MOMENT BUILD-UP");
  cyc_rule();
  cyc_txt("\n");
  section("FINAL PROPULSIVE (ENGINE) FORCES, ALONG AIRCRAFT AXIS (pos forward/back/up)");
  line("f_axial   =", f.faxil_prop_acf, 10, 2, " N.\n");
  line("f_side    =", f.fside_prop_acf, 10, 2, " N.\n");
  line("f_normal  =", f.fnrml_prop_acf, 10, 2, " N.\n\n");
  section("FINAL GEAR FORCES, ALONG AIRCRAFT AXIS (pos forward/back/up)");
  line("f_axial   =", f.faxil_gear_acf, 10, 2, " N.\n");
  line("f_side    =", f.fside_gear_acf, 10, 2, " N.\n");
  line("f_vertical=", f.fnrml_gear_acf, 10, 2, " N.\n\n");
  section("FINAL AERODYNAMIC FORCES, ALONG AIRCRAFT AXIS (pos forward/back/up)");
  line("f_axial   =", f.faxil_aero_acf, 10, 2, " N.\n");
  line("f_side    =", f.fside_aero_acf, 10, 2, " N.\n");
  line("f_normal  =", f.fnrml_aero_acf, 10, 2, " N.\n\n");
  section("FINAL MOMENTS BEFORE ASSYMETRIC LOADING EFFECTS");
  line("L         =", f.L, 10, 2, " N-m, pos right.\n");
  line("M         =", f.M, 10, 2, " N-m, pos up.\n");
  line("N         =", f.N, 10, 2, " N-m, pos right.\n\n");
  section("MASSES TO GET FROM FORCES TO ACCELERATIONS");
  line("mass      =", f.m_total, 10, 2,
       " kg (ice accretion will change mass and MI if present! Ice accretion mass ratio is ");
  line("", f.frame_ice, 0, 2, " now)\n");
  line("roll  MI  =", f.Jzz_total, 10, 2, " kg-m-m... M/mi=accel in RADIANS per sec.\n");
  line("pitch MI  =", f.Jxx_total, 10, 2, " kg-m-m... M/mi=accel in RADIANS per sec.\n");
  line("yaw   MI  =", f.Jyy_total, 10, 2, " kg-m-m... M/mi=accel in RADIANS per sec.\n\n");
  section("FINAL TOTAL LINEAR ACCELS, ALONG GLOBAL AXIS (pos north/east/up)");
  line("a_x=", f.ax, 7, 2, " m/ss.\n");
  line("a_y=", f.ay, 7, 2, " m/ss.\n");
  line("a_z=", f.az, 7, 2, " m/ss.\n\n");
  section("FINAL TOTAL ANGULAR ACCELS, ABOUT AIRCRAFT AXIS (pos right/up/right)");
  line("Pdot (roll) =", f.Pdot, 7, 2, " deg/ss.\n");
  line("Qdot (pitch)=", f.Qdot, 7, 2, " deg/ss.\n");
  line("Rdot (yaw)  =", f.Rdot, 7, 2, " deg/ss.\n\n");
  section("FINAL TOTAL LINEAR VELOCITIES, ALONG GLOBAL AXIS (pos north/east/up)");
  line("v_x=", f.vx, 7, 2, " m/s.\n");
  line("v_y=", f.vy, 7, 2, " m/s.\n");
  line("v_z=", f.vz, 7, 2, " m/s.\n\n");
  cyc_flush();
}

// The reference sizes are only printed; C_m and C_n must already be in flt[0]. The two tests are
// checked separately, so with both set both sets of lines appear, and with neither only the Sref
// and Q lines remain between the rules. There is no flush at the end, so the text may wait in the
// stream's buffer.
void cyc_stability_report(float S_ref, float C_ref, float B_ref) {
  const flt_struct& f = flt[0];
  const bool ptch = msc.stab_ptch_test == 1, hdng = msc.stab_hdng_test == 1;
  cyc_txt("\n");
  cyc_rule();
  if (ptch) {
    line("OK I have offset the  pitch  by exactly 1 degree  up  (at ", f.AV_sig_kts, 7, 2, " KIAS, CG=");
    line("", f.cgz_ref_to_default, 7, 2, " m from ref, pos aft) to find the stability derivative!\n");
  }
  if (hdng) {
    line("OK I have offset the heading by exactly 1 degree left (at ", f.AV_sig_kts, 7, 2, " KIAS, CG=");
    line("", f.cgz_ref_to_default, 7, 2, " m from ref, pos aft) to find the stability derivative!\n");
  }
  cyc_txt("\n");
  if (ptch) cyc_txt("Pitch stability derivative is: Cm =  M / (Sref * Cref * Q).\n");
  if (hdng) cyc_txt(" Yaw  stability derivative is: Cn =  N / (Sref * Bref * Q).\n");
  cyc_txt("\n");
  if (ptch) line("   M   =", f.M, 10, 2, " N*m.     (pitch-moment when offset by 1 degree)\n");
  if (hdng) line("   N   =", f.N, 10, 2, " N*m.     ( yaw -moment when offset by 1 degree)\n");
  line("   Sref=", S_ref, 10, 2, " m*m.     (total wing area of the craft, based on all wings, but not stabs)\n");
  if (ptch) line("   Cref=", C_ref, 10, 2, " m.       (average chord   of the craft, based on all wings, but not stabs)\n");
  if (hdng) line("   Bref=", B_ref, 10, 2, " m.       (wingspan        of the craft, checking all wings, but not stabs)\n");
  line("   Q   =", f.Qstatic, 10, 2, " N/(m*m). (dynamic pressure at current flight condition)\n");
  if (ptch) {
    line("so Cm  =", f.C_m, 10, 5, ".         (stability derivative from the equation above, /degree, or ");
    // A value per degree times about 57.3 is the value per radian, so -0.02 per degree prints as
    // about -1.146 per radian.
    line("", f.C_m * con.radtodeg, 10, 5, "/radian).\n");
  }
  if (hdng) {
    line("so Cn  =", f.C_n, 10, 5, ".         (stability derivative from the equation above, /degree, or ");
    line("", f.C_n * con.radtodeg, 10, 5, "/radian).\n");
  }
  cyc_rule();
  cyc_txt("\n");
}
