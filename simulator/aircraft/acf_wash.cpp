// Slats and the stall-speed estimate, downwash between surfaces, and the
// foil centroid with the static margin it gives.
#include <cmath>
#include <cstdio>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/aircraft/acf_build.h"

namespace {

// The straight line through (a, A) and (b, B) at v, kept between A and B.
float interp(float v, float a, float A, float b, float B) {
  // The two limits are ordered with min and max because B may be less than A, as in the falling
  // downwash curves. With (0.6, 5.1) and (1.6, 4.1), v = 2.0 gives 3.7 on the line and is held at
  // 4.1. a and b must differ, since their difference is the divisor.
  const float y = A + (v - a) * (B - A) / (b - a);
  return fltlim(y, fltmin2(A, B), fltmax2(A, B));
}

bool wash_part_present(int p, int part) { return have_this_part(p, part, 6) != 0; }

// Sets slat_effect for each surface present among parts 8 to 27 and adds up their area in the same
// pass, then turns that area into est_Vs_msc. Absent parts keep their old slat_effect and add no
// area.
void slats_and_stall(int p) {
  veh_struct& v = veh[p];
  FILE* out = (p == 0) ? cyc : nullptr;
  // Starting above zero keeps the division under the square root finite when no surface is
  // present.
  float wing_area = 0.1f;
  for (int part = 8; part <= 27; part++) {
    if (!wash_part_present(p, part)) continue;
    bool slatted = false;
    // One slatted element is enough to give the whole surface the slat factor.
    for (int el = 0; el < intlim(v.els[part], 0, 10); el++) slatted = slatted || v.slat[part][el] != 0;
    if (slatted) {
      if (v.alpha_max[part] != 0.0f) {
        // The factor is the stall angle with slats over the one without: slat_inc 8 and alpha_max
        // 16 give 1.5, reported as 150%.
        v.slat_effect[part] = (v.slat_inc + v.alpha_max[part]) / v.alpha_max[part];
      } else {
        acf_note(p, "slats on a surface with stall angle 0: slat factor 1");
        v.slat_effect[part] = 1.0f;
      }
      if (out) {
        std::fprintf(out, "For %s:\n", acf_part_name(part));
        std::fprintf(out,
                     "Full slat deployment will cause coefficient data to spread out alpha-wise to %4.2f%% of "
                     "original.\n",
                     100.0f * v.slat_effect[part]);
        std::fprintf(out,
                     "Full slat deployment will also change the lift coefficient by the same amount (keeping "
                     "the lift SLOPE the same).\n\n");
      }
    } else {
      v.slat_effect[part] = 1.0f;
    }
    wing_area += (v.Croot[part] + v.Ctip[part]) * v.semilen_SEG[part];
  }
  // The speed at which the wing carries m_max at a lift coefficient of 1 in air of 1.225 kg/m3.
  // With 1000 kg, 16 square metres and g of 9.81 it is about 31.6 m/s.
  v.est_Vs_msc = std::sqrt(2.0f * v.m_max * con.g / (1.225f * wing_area));
  // The order of these three tests matters, as a later one overrides an earlier. A tiny area is
  // first capped at 250 knots, a displaced mass above half of m_max then sets 40 knots, and a
  // collective with vect_EQ 0 sets 50 knots whatever came before.
  if (v.est_Vs_msc > 250.0f * con.ktstomsc) v.est_Vs_msc = 250.0f * con.ktstomsc;
  if (v.m_displaced > 0.5f * v.m_max) v.est_Vs_msc = 40.0f * con.ktstomsc;
  if (v.has_collective != 0 && v.vect_EQ == 0) v.est_Vs_msc = 50.0f * con.ktstomsc;
}

// Marks, element by element, which surfaces lie in the downwash of which others. A pair counts
// only if both are within 45 degrees of level, differ by less than 45 degrees in dihednow, share a
// lat_sign, and the washer has the smaller Zarm, which is further forward.
void downwash_flags(int p) {
  veh_struct& v = veh[p];
  for (int washee = 8; washee <= 27; washee++) {
    if (std::fabs(v.dihed1[washee]) >= 45.0f) continue;
    for (int washer = 8; washer <= 27; washer++) {
      if (std::fabs(v.dihed1[washer]) >= 45.0f || washer == washee) continue;
      if (!wash_part_present(p, washer) || !wash_part_present(p, washee)) continue;
      if (!(v.Zarm[washer] < v.Zarm[washee])) continue;
      if (!(std::fabs(v.dihednow[washer] - v.dihednow[washee]) < 45.0f)) continue;
      if (v.lat_sign[washer] != v.lat_sign[washee]) continue;
      const float in = std::fabs(get_el_base_loc(p, washer, 0.0f, 'X'));
      const float outer = std::fabs(get_el_base_loc(p, washer, (float)v.els[washer], 'X'));
      for (int el = 0; el < intlim(v.els[washee], 0, 10); el++) {
        // The element's midpoint decides: it is washed when its distance from the centreline falls
        // within the washer's span, ends included. Absolute values let the same test serve both
        // sides.
        const float d = std::fabs(get_el_base_loc(p, washee, (float)el + 0.5f, 'X'));
        if (in <= d && d <= outer) v.in_downwash[washee][washer][el] = 1;
      }
    }
  }
}

void downwash_map_and_strength(int p) {
  veh_struct& v = veh[p];
  FILE* out = cyc;
  if (out) {
    std::fprintf(out, "DOWNWASH SITUATION:  W1=wing 1\n");
    std::fprintf(out, "                     W2=wing 2\n");
    std::fprintf(out, "                     W3=wing 3\n");
    std::fprintf(out,
                 "                     HS=horiz stab (additional 'misc' wings not shown, though they are "
                 "calculated)\n\n");
    static const char* code[6] = {"W1", "W2", "W3", "W4", "HS", "VS"};
    // Each printed row covers a pair of parts, the even one before FUSE and the odd one after it.
    // The first runs from element 9 down to 0 and the second from 0 up to 9, so both roots meet at
    // the fuselage.
    for (int washee = 8; washee <= 26; washee += 2) {
      if (!wash_part_present(p, washee)) continue;
      const int els = v.els[washee];
      auto cell = [&](int wee, int first_washer, int el) {
        std::fputc(' ', out);
        if (el >= els) {
          // Twelve blanks match the six two-letter codes of a filled cell, so the columns stay
          // aligned for surfaces with fewer than ten elements.
          std::fputs("            ", out);
        } else {
          for (int k = 0; k < 6; k++)
            std::fputs(v.in_downwash[wee][first_washer + 2 * k][el] ? code[k] : "--", out);
        }
        std::fputc(' ', out);
      };
      std::fprintf(out, "%s: ", acf_part_name(washee));
      for (int el = 9; el >= 0; el--) cell(washee, 8, el);
      std::fputs("FUSE", out);
      for (int el = 0; el <= 9; el++) cell(washee + 1, 9, el);
      std::fputc('\n', out);
    }
    std::fputc('\n', out);
  }

  for (int washee = 8; washee <= 27; washee++) {
    for (int washer = 8; washer <= 27; washer++) {
      // One washed element is enough for the pair to get a strength.
      bool washed = false;
      for (int el = 0; el < intlim(v.els[washee], 0, 10); el++)
        washed = washed || v.in_downwash[washee][washer][el] != 0;
      if (!washed) continue;
      // Separations are measured in semi-spans of the washer, so the curves below hold for any
      // size of aircraft.
      const float yDs = std::fabs(v.Yarm[washee] - v.Yarm[washer]) / v.semilen_JND[washer];
      const float zDs = std::fabs(v.Zarm[washee] - v.Zarm[washer]) / v.semilen_JND[washer];
      // Four clamped terms are added, in degrees per unit of lift coefficient: fore-and-aft
      // distance, vertical distance, aspect ratio and taper ratio. For zDs 1.1, yDs 0.3, AR 9 and
      // TR 0.5 they are 4.6, -1.6, 0 and 0, giving 3.0.
      float wash = interp(zDs, 0.6f, 5.1f, 1.6f, 4.1f) + interp(yDs, 0.0f, 0.0f, 0.6f, -3.2f) +
                   interp(v.AR[washer], 6.0f, 2.0f, 12.0f, -2.0f) + interp(v.TR[washer], 0.0f, 1.1f, 1.0f, -1.1f);
      const char* wer = acf_part_name(washer);
      const char* wee = acf_part_name(washee);
      // Roots count as overlapping when their fore-and-aft distance is less than both root chords
      // together: chords of 2 m and 1 m overlap within 3 m.
      if (std::fabs(v.Zarm[washee] - v.Zarm[washer]) < std::fabs(v.Croot[washee] + v.Croot[washer])) {
        wash *= 0.5f;
        if (out) {
          std::fprintf(out, "The root chord of the %s and the %s overlap,\n", wer, wee);
          std::fprintf(out, "so the downwash is halved from the %s onto the %s.\n\n", wer, wee);
        }
      }
      v.spec_wash[washer] = wash;
      if (out) {
        std::fprintf(out, "Based on the %s AR of %7.4f,\n", wer, v.AR[washer]);
        std::fprintf(out, "                         TR of %7.4f,\n", v.TR[washer]);
        std::fprintf(out,
                     "                         long-separation of %7.4f semi-spans, (z washer=%7.2f, z "
                     "washee=%7.2f, semilen washer=%7.2f)\n",
                     zDs, v.Zarm[washer], v.Zarm[washee], v.semilen_JND[washer]);
        std::fprintf(out,
                     "                     and vert-separation of %7.4f semi-spans, (y washer=%7.2f, y "
                     "washee=%7.2f, semilen washer=%7.2f)\n",
                     yDs, v.Yarm[washer], v.Yarm[washee], v.semilen_JND[washer]);
        std::fprintf(out, "the downwash of the %s on the %s will be %7.2f deg per coefficient of lift\n", wer,
                     wee, v.spec_wash[washer]);
        std::fprintf(out, "TIMES THE COSINE of the %s sweep.\n\n", wer);
      }
    }
  }
}

void centroid_and_margin(int p) {
  veh_struct& v = veh[p];
  float mom25 = 0.0f, mom_delta = 0.0f, chord_sum = 0.0f, area_sum = 0.0f;
  int count = 0;
  // Parts below 8 get only their own average_MAC; the area, moment and chord totals take parts 8
  // to 27.
  for (int part = 0; part <= 27; part++) {
    if (!wash_part_present(p, part)) continue;
    const int els = intlim(v.els[part], 0, 10);
    v.average_MAC[part] = 0.0f;
    for (int el = 0; el < els; el++) {
      if (part >= 8) {
        const float Z = get_el_base_loc(p, part, (float)el, 'Z');
        mom25 += v.s[part][el] * Z;
        // The second moment moves each element aft by delta_fac quarters of its chord: factor 1 on
        // a 2 m chord shifts it 0.5 m.
        mom_delta += v.s[part][el] * (v.delta_fac[part] * 0.25f * v.mac[part][el] + Z);
        chord_sum += v.mac[part][el];
        area_sum += v.s[part][el];
        count++;
      }
      // Dividing each term by the element count makes the finished sum the mean chord. A part with
      // no elements skips the loop and stays at 0.
      v.average_MAC[part] += v.mac[part][el] / (float)els;
    }
  }
  const float c25 = mom25 / area_sum, cdelta = mom_delta / area_sum;
  v.average_MAC_acf = chord_sum / (float)count;
  if (p == 0 && cyc) {
    std::fprintf(cyc,
                 "\nThe centroid of all foils is at       %7.2f m (positive aft from CG) when the 25%% chord is "
                 "assumed to be the element location.\n",
                 c25);
    std::fprintf(cyc,
                 "The centroid of all foils is at       %7.2f m (positive aft from CG) when the wing is looked at "
                 "partially as a delta-wing based on taper ratio.\n",
                 cdelta);
    std::fprintf(cyc, "The average chord of all foils is     %7.2f m.\n", v.average_MAC_acf);
    std::fprintf(cyc,
                 "So you could say the static margin is %7.2f (positive stable) when the 25%% chord is assumed "
                 "to be the element location.\n",
                 c25 / v.average_MAC_acf);
    // Z is positive aft of the CG, so a centroid behind it gives a positive margin: 0.3 m over an
    // average chord of 1.5 m is 0.20.
    std::fprintf(cyc,
                 "So you could say the static margin is %7.2f (positive stable) when the wing is looked at "
                 "partially as a delta-wing based on taper ratio.\n\n",
                 cdelta / v.average_MAC_acf);
  }
}

}  // namespace

void acf_build_wash(int p) {
  slats_and_stall(p);
  downwash_flags(p);
  // Must follow downwash_flags, whose in_downwash entries select the pairs that get a strength.
  if (p == 0) downwash_map_and_strength(p);
  centroid_and_margin(p);
}
