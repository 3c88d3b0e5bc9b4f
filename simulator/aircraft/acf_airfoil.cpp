#include "simulator/aircraft/acf_airfoil.h"

#include <cmath>

#include "platform/hl_alert.h"
#include "platform/hl_inline.h"
#include "platform/hl_types.h"

namespace {

// The share of its forward lift an airfoil keeps with the flow from behind,
// and the factor on its drag beyond 90 degrees.
const float cl_rat = 0.5f;
const float cd_rat = 4.0f;

// x^e as e ln x: a positive base is raised normally, 0^e is 0 for e > 0, NaN
// for e == 0 and infinity for e < 0, and a negative or NaN base gives NaN.
// So a parameter set that divides by zero always ends in an invalid row
// instead of a plausible-looking number.
float afl_pow(float base, float ex) { return (float)std::exp((double)ex * std::log((double)base)); }

float sin_deg(float deg) { return std::sin(deg * con.degtorad); }

}  // namespace

float ret_alpha(int i) {
  if (i < 160) return (float)(i - 180);
  // Tenths by division, so a stall angle typed as 14.3 meets its row exactly.
  if (i <= 560) return (float)((double)(i - 360) / 10.0);
  return (float)(i - 540);
}

float ret_cl(float al, const airfoil_struct* afl, int RT, int Re) {
  const float clM = afl->clM[RT][Re];
  const float clB = afl->clB[RT][Re];
  const float almin = afl->almin[RT][Re];
  const float almax = afl->almax[RT][Re];
  const float Llinrange = afl->Llinrange;

  const float alminto20 = almin + 20.0f;
  const float almaxto20 = almax - 20.0f;
  const float almintolin = almin + Llinrange;
  const float almaxtolin = almax - Llinrange;
  const float linlolift = clB - clM * Llinrange;
  const float linhilift = clB + clM * Llinrange;
  const float Llintostall = afl->Lstall - linhilift;
  const float LstallnegPLdrop1 = 2.0f * clB - afl->Lstall + afl->Ldrop1;
  const float LstallposMLdrop1 = afl->Lstall - afl->Ldrop1;

  // The order matters: exactly at almax the curve still gives Lstall, while
  // exactly at almin it already gives the dropped value.
  if (fltrange(al, -20.0f, almin))
    return LstallnegPLdrop1 + afl->Ldrop2 * afl_pow((almin - al) / alminto20, afl->Lpowstl);
  if (fltrange(al, almin, -Llinrange))
    return linlolift + Llintostall * (afl_pow((almin - al) / almintolin, afl->Lpow) - 1.0f);
  if (fltrange(al, Llinrange, almax))
    return linhilift - Llintostall * (afl_pow((almax - al) / almaxtolin, afl->Lpow) - 1.0f);
  if (fltrange(al, almax, 20.0f))
    return LstallposMLdrop1 - afl->Ldrop2 * afl_pow((almax - al) / almaxto20, afl->Lpowstl);
  if (fltrange(al, -Llinrange, Llinrange)) return clM * al + clB;
  return 0.0f;
}

float ret_cd(float al, const airfoil_struct* afl, int RT, int Re) {
  const float clM = afl->clM[RT][Re];
  const float clB = afl->clB[RT][Re];

  const float alDmin = (afl->DminCL - clB) / clM;  // angle of least drag
  const float delD = afl->Dal10 - afl->Dmin;
  const float tenMalDmin = 10.0f - alDmin;
  float cd = afl->Dmin + delD * afl_pow(std::fabs((al - alDmin) / tenMalDmin), afl->Dpow);

  if (afl->Bwidth > 0.0f && afl->Bdepth > 0.0f && afl->Bpower > 0.0f) {
    // The bucket takes off Bdepth at its centre, half of it at Bwidth1 from
    // the centre and nothing from Bwidth2 on.
    const float Bwidth1 = 0.5f * afl->Bwidth / clM;
    const float Bwidth2 = afl->Bwidth / clM;
    const float Blocalpha = (afl->Bloc - clB) / clM;
    const float dist = std::fabs(al - Blocalpha);
    if (fltrange(dist, Bwidth1, Bwidth2))
      cd -= 0.5f * afl->Bdepth * afl_pow((Bwidth2 - dist) / Bwidth1, afl->Bpower);
    if (dist < Bwidth1)
      cd -= 0.5f * afl->Bdepth +
            0.5f * afl->Bdepth * afl_pow((Bwidth1 - dist) / Bwidth1, 1.0f / afl->Bpower);
  }
  return cd;
}

float ret_cm(float al, const airfoil_struct* afl) {
  if (fltrange(al, -20.0f, afl->cmal2))
    return interp(-20.0f, afl->cm1, afl->cmal2, afl->cm2, al, 1);
  if (fltrange(al, afl->cmal2, afl->cmal3))
    return interp(afl->cmal2, afl->cm2, afl->cmal3, afl->cm3, al, 1);
  if (fltrange(al, afl->cmal3, 20.0f)) return interp(afl->cmal3, afl->cm3, 20.0f, afl->cm4, al, 1);
  return 0.0f;
}

void gen_cl_cd_cm(airfoil_struct* afl, int RT, int Re) {
  float* cl = afl->cl[RT][Re];
  float* cd = afl->cd[RT][Re];
  float* cm = afl->cm[RT][Re];
  for (int i = 0; i < AFL_ROWS; i++) cl[i] = cd[i] = cm[i] = 0.0f;

  // The parametric curves at the ends of their range, where the flat-plate
  // shapes of the rest of the circle join them.
  const float cl_p20 = ret_cl(20.0f, afl, RT, Re);
  const float cl_m20 = ret_cl(-20.0f, afl, RT, Re);
  const float cd_p20 = ret_cd(20.0f, afl, RT, Re);
  const float cd_m20 = ret_cd(-20.0f, afl, RT, Re);
  const float cm_p20 = ret_cm(20.0f, afl);
  const float cm_m20 = ret_cm(-20.0f, afl);
  int got_nan = 0;

  // Where two ranges share an end angle the later one's value stands.
  for (int i = 0; i < AFL_ROWS; i++) {
    const float alpha = ret_alpha(i);
    if (fltrange(alpha, -20.0f, 20.0f)) {
      cl[i] = ret_cl(alpha, afl, RT, Re);
      cd[i] = ret_cd(alpha, afl, RT, Re);
      cm[i] = ret_cm(alpha, afl);
    }

    // Lift round the circle: flying backwards near +-180 the airfoil keeps
    // cl_rat of its forward lift; between, a flat plate's 1.17 sin(2 alpha).
    if (fltrange(alpha, -180.0f, -160.0f)) cl[i] = cl_rat * ret_cl(alpha + 180.0f, afl, RT, Re);
    if (fltrange(alpha, -160.0f, -135.0f))
      cl[i] =
          cl_rat * cl_p20 + (1.17f - cl_rat * cl_p20) * sin_deg((alpha + 160.0f) * 90.0f / 25.0f);
    if (fltrange(alpha, -135.0f, -45.0f)) cl[i] = 1.17f * sin_deg(2.0f * alpha);
    if (fltrange(alpha, -45.0f, -20.0f))
      cl[i] = cl_m20 + (cl_m20 + 1.17f) * sin_deg((alpha + 20.0f) * 90.0f / 25.0f);
    if (fltrange(alpha, 20.0f, 45.0f))
      cl[i] = cl_p20 + (1.17f - cl_p20) * sin_deg((alpha - 20.0f) * 90.0f / 25.0f);
    if (fltrange(alpha, 45.0f, 135.0f)) cl[i] = 1.17f * sin_deg(2.0f * alpha);
    if (fltrange(alpha, 135.0f, 160.0f))
      cl[i] =
          cl_rat * cl_m20 + (cl_rat * cl_m20 + 1.17f) * sin_deg((alpha - 160.0f) * 90.0f / 25.0f);
    if (fltrange(alpha, 160.0f, 180.0f)) cl[i] = cl_rat * ret_cl(alpha - 180.0f, afl, RT, Re);

    if (!fltrange(alpha, -20.0f, 20.0f)) {
      const float cd_rat_use = (std::fabs(alpha) <= 90.0f) ? 1.0f : cd_rat;
      float alpha_use = alpha;  // folded into +-90
      if (alpha > 90.0f) alpha_use = 180.0f - alpha;
      if (alpha < -90.0f) alpha_use = -180.0f - alpha;

      // Drag rises from the parametric value at +-20 degrees to a flat
      // plate's 1.28 broadside.
      const float d_sincurve = 1.28f * sin_deg(std::fabs(alpha_use));
      float d_parabola = 0.0f;
      if (alpha_use < 0.0f)
        d_parabola =
            interp(0.0f, cd_m20 * cd_rat_use, 1.0f, 1.28f, sqr((alpha_use + 20.0f) / 70.0f), 1);
      if (alpha_use > 0.0f)
        d_parabola =
            interp(0.0f, cd_p20 * cd_rat_use, 1.0f, 1.28f, sqr((alpha_use - 20.0f) / 70.0f), 1);
      if (fltrange(alpha, -180.0f, -160.0f) || fltrange(alpha, 160.0f, 180.0f))
        cd[i] = cd_rat_use * ret_cd(alpha_use, afl, RT, Re);
      else
        cd[i] = interp(20.0f, d_parabola, 90.0f, d_sincurve, std::fabs(alpha_use), 1);

      // Moment blends from the parametric value at +-20 degrees to a flat
      // plate's (centre of pressure at mid-chord) by +-45.
      const float cm_flatplate = 0.25f * cd[i] * sin_deg(-alpha);
      if (alpha < 0.0f) cm[i] = interp(20.0f, cm_m20, 45.0f, cm_flatplate, std::fabs(alpha), 0);
      if (alpha > 0.0f) cm[i] = interp(20.0f, cm_p20, 45.0f, cm_flatplate, std::fabs(alpha), 0);
    }

    if (check_nan(cl[i]) || check_nan(cd[i]) || check_nan(cm[i])) got_nan = 1;
  }

  // The tables keep the invalid rows as computed; the simulator cannot fly
  // them and stops, the editors let the user mend the parameters.
  if (got_nan)
    __MACIBM_alert(0, "I have generated a NAN value for this aifoil:",
                   "You have entered some parameter that has caused a div by zero!", "", "",
                   (hl_program == PROGRAM_SIMULATOR) ? ALERT_FATAL : ALERT_MESSAGE, "IO_AFL",
                   __LINE__);
}

void afl_set_default(airfoil_struct* afl) {
  afl->re_num[0][0] = 4.5f;
  afl->t_rat[0] = 0.1f;
  afl->mach_div[0] = 0.75f;
  afl->clM[0][0] = 0.102f;
  afl->clB[0][0] = 0.25f;
  afl->almin[0][0] = -15.0f;
  afl->almax[0][0] = 15.0f;
  afl->Lpow = 1.4f;
  afl->Lstall = 1.6f;
  afl->Ldrop1 = 0.1f;
  afl->Lpowstl = 1.4f;
  afl->Ldrop2 = 0.8f;
  afl->Dmin = 0.0065f;
  afl->DminCL = 0.2f;
  afl->Dal10 = 0.0114f;
  afl->Dpow = 2.3f;
  afl->Bloc = 0.0f;
  afl->Bwidth = 0.0f;
  afl->Bdepth = 0.0f;
  afl->Bpower = 2.0f;
  afl->cmal2 = -10.0f;
  afl->cmal3 = 16.0f;
  afl->cm1 = 0.05f;
  afl->cm2 = -0.05f;
  afl->cm3 = -0.025f;
  afl->cm4 = -0.075f;
}
