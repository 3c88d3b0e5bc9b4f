// The flight loop: the world step and the step of each aircraft.
#pragma once

struct veh_struct;

// The world step of the simulation for one pass.
void WORLD_math_in_flight();
// One frame of aircraft p (0 the user's): its motion by update type, its
// geodetic position, the snapshot to the peers, puffs, lights and rotors,
// and for the user's aircraft the cockpit audio.
void PLANE_math_in_flight(int p);
// Moves network aircraft p on from its last received state.
void update_with_net(int p);
// Program-flown traffic aircraft p.
void update_with_AI(int p);

// First half of the user's full-physics step: the pilot's (or the program
// pilot's) commands, then the autopilot and mixing. p must be 0.
void update_with_fullsim1(int p);
// Second half: two flight-model runs of half the frame period, each followed
// by the attitude and position integration, air data, instruments and
// gyros; then the once-a-frame tail. p must be 0.
void update_with_fullsim2(int p);
// The autopilot and control mixing: yoke and trim into FC_ptch, FC_roll, FC_hdng.
void update_autopilot(int p);
// The engine and propeller automation of aircraft p, the last stages of
// update_autopilot: reversers, idle selection, afterburner, the FADEC
// governor, the propeller speed schedules and pitch governors, and the
// throttle failure. The propellers' pitch is set for the user's aircraft only.
void update_engine_automation(int p);
// 1 while the autopilot flies: servos on (nav.mode_fdir 2) and at least one
// mode selected. Looks at the modes only, not at power or failures.
int otto_running();
// The autopilot's mode copies, rate memories and integrators, and the
// touchdown and idle memories, as at program start.
void AUTOPILOT_reset();
// The key commands by slot that the touchdown actions issue (1 reverse
// thrust, 9 autopilot off); the shell installs its own.
void AUTOPILOT_set_slot_command(void (*command)(int slot));

// One gyro system of the user's aircraft (0 vacuum, 1 electric) over mnw.prd_FM.
void manage_gyro(int gyro_sys);
// Indicated airspeed (kt) of a Mach number in the current atmosphere.
float kias_with_mach(float mach);

// The weapons' integration of aircraft p, once a frame.
void integ_weapons(int p);
// The cockpit audio and warnings of the user's aircraft.
void update_cockpit_audio();
// Its memory (ident, chatter time, callout heights, lamps, horn) as at
// program start.
void COCKPIT_reset_audio();

// The angle of attack (deg) above which the stall warning sounds: the
// design's, or for a design that sets none, a few degrees below its main
// wing's stall.
float stall_warning_angle(const veh_struct& v);

// The two gyro systems' current pitch and roll failure offsets (for tests).
void GYRO_test_offsets(float* the_err, float* phi_err);
// The program pilot's throttle and timers back to their start.
void PILOT_reset_program_pilot();
// Everything the flight model and the flight loop carry from one pass of
// the user's aircraft to the next, outside its flight record, as at program
// start: the sub-step's prediction, the wind about the aircraft, the gear's
// contact and touchdown memories, the water's anchor, the autopilot, the
// program pilot, the aircraft's systems and its cockpit audio. A flight that
// follows one gone out of numbers starts from these rather than from what
// that flight left in them.
void PLANE_forget_last_flight();
