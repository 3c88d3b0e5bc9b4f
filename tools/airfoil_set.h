// The airfoils the build puts in the program's airfoils folder ("Airfoils:"),
// shared by their generator and its test: each one set at one Reynolds
// number, written from set [0][0] with its table generated from these
// parameters. Angles in degrees, Reynolds numbers in millions.
#pragma once

#include "platform/records/airfoil.h"

namespace airfoil_set {

struct section {
  const char* file_name;
  bool symmetric;  // zero lift and moment at zero angle of attack
  float re_num, t_rat, mach_div, clM, clB, almin, almax;
  float Llinrange, Lpow, Lstall, Ldrop1, Lpowstl, Ldrop2;
  float Dmin, DminCL, Dal10, Dpow;
  float Bloc, Bwidth, Bdepth, Bpower;
  float cmal2, cmal3, cm1, cm2, cm3, cm4;
};

inline constexpr section kSections[] = {
    // A thin symmetric section for tails and fins. Designs converted from
    // older files, and weapon fins, name this file as it stands.
    {"NACA 0009 (symmetrical).afl", true,
     3.0f, 0.09f, 0.80f, 0.105f, 0.0f, -13.0f, 13.0f,
     9.0f, 1.5f, 1.25f, 0.15f, 1.4f, 0.55f,
     0.0054f, 0.0f, 0.0125f, 2.4f,
     0.0f, 0.0f, 0.0f, 2.0f,
     -11.0f, 11.0f, 0.04f, 0.0f, 0.0f, -0.04f},
    // A symmetric tail section of ten percent thickness: a gentler stall.
    {"Symmetric tail.afl", true,
     2.0f, 0.10f, 0.78f, 0.106f, 0.0f, -14.0f, 14.0f,
     10.0f, 1.5f, 1.35f, 0.12f, 1.4f, 0.6f,
     0.0058f, 0.0f, 0.013f, 2.3f,
     0.0f, 0.0f, 0.0f, 2.0f,
     -12.0f, 12.0f, 0.04f, 0.0f, 0.0f, -0.04f},
    // A cambered wing section of twelve percent thickness, with a shallow
    // drag bucket round its cruise lift and a nose-down moment.
    {"Cambered wing.afl", false,
     4.5f, 0.12f, 0.72f, 0.106f, 0.25f, -15.0f, 16.0f,
     10.0f, 1.4f, 1.6f, 0.1f, 1.4f, 0.7f,
     0.0062f, 0.25f, 0.013f, 2.3f,
     0.3f, 0.4f, 0.0012f, 2.0f,
     -10.0f, 15.0f, 0.02f, -0.055f, -0.05f, -0.09f},
    // A light aircraft's wing section of twelve percent thickness and two
    // percent camber at the Reynolds number of a 1.5 m chord at 30 m/s:
    // the lift climbs steadily to a rounded stall near 1.7, as such a
    // section's does with its boundary layer turbulent from near the nose.
    {"Light aircraft wing.afl", false,
     3.0f, 0.12f, 0.72f, 0.106f, 0.25f, -15.0f, 17.0f,
     10.0f, 1.4f, 1.72f, 0.12f, 1.4f, 0.7f,
     0.0064f, 0.25f, 0.011f, 2.3f,
     0.3f, 0.4f, 0.0012f, 2.0f,
     -10.0f, 15.0f, 0.02f, -0.055f, -0.05f, -0.09f},
    // The light aircraft's section as a strut-braced trainer's wing carries
    // it: its least drag raised by the drag of what hangs in the free stream
    // along the span rather than in the slipstream or on the fuselage's
    // angle (the wing struts and their fittings, the main gear legs and
    // wheel fairings, the step), spread over the wing's area: some 0.018
    // of its 0.024. Past its stall its lift falls away gently, as a
    // trainer's thick cambered section's does (some 0.3 in the 3 degrees
    // beyond), not at once: a wing that stalls first on one side still
    // holds most of its lift, and the wing drops gently.
    {"Strut-braced wing.afl", false,
     3.0f, 0.12f, 0.72f, 0.106f, 0.25f, -15.0f, 17.0f,
     10.0f, 1.4f, 1.72f, 0.03f, 1.2f, 0.25f,
     0.024f, 0.25f, 0.0286f, 2.3f,
     0.3f, 0.4f, 0.0012f, 2.0f,
     -10.0f, 15.0f, 0.02f, -0.055f, -0.05f, -0.09f},
    // A transport's supercritical wing section of eleven percent thickness
    // at a cruise Reynolds number: its flat-topped pressure keeps the shock
    // weak up to a drag-divergence Mach number of 0.85 at zero lift, some
    // 0.70 at its cruise lift, measured across the swept span (0.88 in the
    // free stream over a wing swept 37.5 degrees); aft camber
    // gives its lift at a small angle and a nose-down moment.
    {"Transport wing.afl", false,
     20.0f, 0.11f, 0.85f, 0.108f, 0.35f, -14.0f, 15.0f,
     10.0f, 1.4f, 1.65f, 0.12f, 1.4f, 0.7f,
     0.0052f, 0.4f, 0.011f, 2.3f,
     0.4f, 0.5f, 0.001f, 2.0f,
     -10.0f, 14.0f, 0.02f, -0.09f, -0.08f, -0.12f},
    // A sailplane's laminar section of fourteen percent thickness at the
    // Reynolds number of a 0.75 m chord at 26 m/s. Some four percent camber
    // puts the zero lift near -4.3 degrees and the pitching moment near
    // -0.1, as thin-airfoil theory gives for that camber. Laminar flow over
    // the front half of both surfaces, where a flat plate's skin friction at
    // this Reynolds number is a quarter of the turbulent one, makes a deep
    // drag bucket from a lift of about 0.2 to 1.1, round the climbing and
    // best-glide lift; outside it the transition moves forward and the drag
    // rises steeply.
    {"Laminar sailplane wing.afl", false,
     1.5f, 0.14f, 0.70f, 0.105f, 0.45f, -12.0f, 13.0f,
     9.0f, 1.5f, 1.55f, 0.1f, 1.4f, 0.6f,
     0.0062f, 0.65f, 0.014f, 2.3f,
     0.65f, 0.8f, 0.0015f, 2.0f,
     -8.0f, 12.0f, 0.0f, -0.10f, -0.09f, -0.12f},
    // A thin, strongly cambered propeller section at a low Reynolds number:
    // high drag-divergence Mach number, narrow linear range, early stall.
    {"Thin propeller.afl", false,
     1.2f, 0.06f, 0.84f, 0.1f, 0.35f, -9.0f, 11.0f,
     6.0f, 1.6f, 1.25f, 0.2f, 1.4f, 0.5f,
     0.0068f, 0.35f, 0.017f, 2.2f,
     0.0f, 0.0f, 0.0f, 2.0f,
     -8.0f, 10.0f, 0.0f, -0.075f, -0.07f, -0.1f},
    // The thin propeller section as a fixed-pitch propeller's blades meet
    // the air at rest: past its stall the flow leaves the thin, cambered
    // upper surface and the drag climbs many times over (some 0.10 at 12
    // degrees, 0.22 at 14) while the lift only levels off, so a blade
    // pitched for cruise absorbs its engine's power at rest at a low speed
    // and for little thrust; below the stall it stays near the thin
    // section's (under 0.01 at 5 degrees), so that, unstalled in the climb,
    // the blade takes less torque than at rest and the engine speeds up.
    // Its drag is least at a lift of 0.05, 3 degrees below the thin
    // section's, and a trough round -22 degrees keeps it near the thin
    // section's from -16 to -28: a windmilling blade, whose
    // air meets the cambered lower surface there, keeps the drag of the
    // thin section (some 0.02 to 0.05) and still turns the engine in a
    // descent and a glide.
    {"Fixed-pitch propeller.afl", false,
     1.2f, 0.06f, 0.84f, 0.1f, 0.35f, -9.0f, 11.0f,
     6.0f, 1.6f, 1.25f, 0.2f, 1.4f, 0.5f,
     0.0068f, 0.05f, 0.043f, 6.6f,
     -1.85f, 0.6f, 0.215f, 2.0f,
     -8.0f, 10.0f, 0.0f, -0.075f, -0.07f, -0.1f},
};

// Puts the section's parameters in set [0][0] and the shape parameters of
// `afl` (the table is the generator's).
inline void put_section(const section& s, airfoil_struct* afl) {
  afl->re_num[0][0] = s.re_num;
  afl->t_rat[0] = s.t_rat;
  afl->mach_div[0] = s.mach_div;
  afl->clM[0][0] = s.clM;
  afl->clB[0][0] = s.clB;
  afl->almin[0][0] = s.almin;
  afl->almax[0][0] = s.almax;
  afl->Llinrange = s.Llinrange;
  afl->Lpow = s.Lpow;
  afl->Lstall = s.Lstall;
  afl->Ldrop1 = s.Ldrop1;
  afl->Lpowstl = s.Lpowstl;
  afl->Ldrop2 = s.Ldrop2;
  afl->Dmin = s.Dmin;
  afl->DminCL = s.DminCL;
  afl->Dal10 = s.Dal10;
  afl->Dpow = s.Dpow;
  afl->Bloc = s.Bloc;
  afl->Bwidth = s.Bwidth;
  afl->Bdepth = s.Bdepth;
  afl->Bpower = s.Bpower;
  afl->cmal2 = s.cmal2;
  afl->cmal3 = s.cmal3;
  afl->cm1 = s.cm1;
  afl->cm2 = s.cm2;
  afl->cm3 = s.cm3;
  afl->cm4 = s.cm4;
}

}  // namespace airfoil_set
