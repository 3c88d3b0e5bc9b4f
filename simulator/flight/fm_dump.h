// The cycle dump: a text trace of one flight-model sub-step, written to the
// stream `cyc` ("Aviora.out"). Every number is in fixed notation; a width
// applies to the one number it is given with; a precision stays in force for
// later numbers until another is set (as a C++ stream's would). Rule and
// title lines are built of the byte 0xA5, written raw.
#pragma once

#include <string>

// Text, letter for letter.
void cyc_txt(const char* s);
// A number in fixed notation: width w (0: none) for this number only,
// precision p (negative: the one last set) kept for later numbers.
void cyc_num(double v, int w = 0, int p = -1);
// An integer, filled to width w (0: none).
void cyc_int(int v, int w = 0);
// n bytes 0xA5.
void cyc_a5(int n);
// A rule line: 100 bytes 0xA5 and a line end.
void cyc_rule();
// A title line: 3 bytes 0xA5, the title, 0xA5 up to 100 characters, line end.
void cyc_title(const char* title);
// Makes the dump's buffered lines reach the file.
void cyc_flush();
// Test hook: the stream's precision back to its start value (6).
void cyc_reset_for_tests();

// Running totals of the aerodynamic, propulsive or gear forces and the three
// moments, under a caption. They write whatever mnw.cyc_out holds; their
// callers test it.
void aero_forcerep(std::string from_str);
void prop_forcerep(std::string from_str);
void gear_forcerep(std::string from_str);

// The sections of the sub-step's own dump that the detailed trace adds: the
// header with the state the sub-step starts from, the grand totals after the
// Euler step, and the stability report of a pitch or heading test (written
// whether or not a dump is on; its pitch and yaw lines follow the tests set).
void cyc_dump_header(float A_use, float B_use, float P_use, float Q_use, float R_use);
void cyc_grand_totals();
void cyc_stability_report(float S_ref, float C_ref, float B_ref);
