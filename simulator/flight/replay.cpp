// The replay ring and the motion of aircraft whose state comes from a peer
// or from the recording.
#include <cmath>

#include "platform/hl_inline.h"
#include "platform/hl_inline_geo.h"
#include "platform/hl_types.h"
#include "simulator/flight/snap.h"

// Advances the ring by one slot and saves aircraft 0 there. Clearing the valid byte of the slot
// after it leaves a gap between newest and oldest, so playback cannot pair those two across the
// wrap.
void replay_record() {
  const int slot = (intlim(pat.cntr_record, 0, PATH_SNAPS - 1) + 1) % PATH_SNAPS;
  pat.cntr_record = slot;
  snap_save(&pat.snap[slot], 0);
  pat.snap[(slot + 1) % PATH_SNAPS].chr_dat[0] = 0;
}

void update_with_replay() {
  const float prd = mnw.prd_FM;
  switch (mnw.replay_mode) {
    case 2: mnw.totl_time -= 5.0f * prd; break;
    case 3: mnw.totl_time -= prd; break;
    case 4: mnw.totl_time -= 0.2f * prd; break;
    case 6: mnw.totl_time += 0.2f * prd; break;
    case 7: mnw.totl_time += prd; break;
    case 8: mnw.totl_time += 5.0f * prd; break;
    default: break;
  }
  pat.lotime = 999999.9f;
  pat.hitime = -999999.9f;
  int found = 0;
  // The loop runs on after a match because the time limits need the whole ring.
  for (int s = 0; s < PATH_SNAPS; s++) {
    const snap_struct& a = pat.snap[s];
    if (a.chr_dat[0] == 0) continue;
    const float t = a.lcl_tot_time[1];
    pat.lotime = std::fmin(pat.lotime, t);
    pat.hitime = std::fmax(pat.hitime, t);
    const snap_struct& b = pat.snap[(s + 1) % PATH_SNAPS];
    if (b.chr_dat[0] == 0) continue;
    const float t2 = b.lcl_tot_time[1];
    // The recall sets the clock: the bracket is tested with the clock as the
    // frame moved it.
    const float now = mnw.totl_time;
    if (t <= now && now <= t2) {
      // With snapshots at 10 s and 12 s and the clock at 11.5 s, part is 0.75. Equal times would
      // divide by zero, so they take the midpoint.
      const float part = t2 == t ? 0.5f : (now - t) / (t2 - t);
      snap_recall(a, b, part);
      mnw.totl_time = now;
      found = 1;
    }
  }
  if (!found) mnw.replay_mode = 5;
  if (pat.lotime < pat.hitime) {
    if (mnw.replay_mode == 1) mnw.totl_time = pat.lotime;
    if (mnw.replay_mode == 9) mnw.totl_time = pat.hitime;
    // A clock that ran past either end comes back to it, so the next call can find a bracket
    // again.
    mnw.totl_time = fltlim(mnw.totl_time, pat.lotime, pat.hitime);
  }
}

void update_with_net(int p) {
  if (p < 0 || p >= ACF_COUNT) return;
  flt_struct& a = flt[p];
  const float dt = mnw.top_win == 0 ? mnw.prd_FM : mnw.prd_UI;
  a.dob_x += (double)dt * a.vx;
  a.dob_y += (double)dt * a.vy;
  a.dob_z += (double)dt * a.vz;
  float dq[4], q[4];
  // The turn is built from the Prad, Qrad and Rrad that snap_recall sets when it steers a peer.
  init_quaternion(con.radtodeg * dt * a.Rrad, con.radtodeg * dt * a.Qrad,
                  con.radtodeg * dt * a.Prad, dq);
  mul_quat(a.q, dq, q);
  for (int k = 0; k < 4; k++) a.q[k] = q[k];
  quat_to_euler(a.q, &a.psi, &a.the, &a.phi);
}
