// The settings and tool windows: each manager draws its window and handles
// its clicks and typing for one pass; closing it sets mnw.top_win back to 0.
#pragma once

#include <string>

void manage_apt();
void manage_wxr();
void manage_tim();
void manage_wgt();
void manage_rel();
void manage_acf();
void manage_qfl();
void manage_snd();
void manage_ren();
void manage_fdr();
void manage_joy();
void manage_wrn();
void manage_thr();
void manage_wrl();
void manage_log();
void manage_ins();
void manage_env();
void manage_pln();

// Slot c of the failures window at (x, y), labelled label2: its mode list
// and, for the modes that take one, its value.
void util_set_fail_sit(int c, float x, float y, std::string label2);

// Hours of flight the fuel on board lasts at a typical cruise flow; 999.9
// when the engines burn no fuel.
float util_hours_fuel();

// The name the special aircraft window shows for an aircraft's path: what
// follows its last separator.
std::string special_acf_shown_name(const char* path);
// The weight window's weapon preview: its heading and bank and their targets.
void weight_preview_state(float* psi, float* targ_psi, float* phi, float* targ_phi);
