// Movie recording.
#pragma once

#include <string>

// Prepares recording at start-up: sets mnw.has_QT_movie when it is possible.
void MOV_init();
// Adds the frame just shown to the take being recorded.
void MOV_addframe();
// Finishes a take in progress and stops the recorder.
void MOV_close();
// Starts or stops recording a movie.
void MOV_toggle();
// Starts a take: waits a second, numbers the take and opens its file.
void MOV_startrecord();
// Ends the take and finishes its file.
void MOV_stoprecord();
// For a few seconds after a take was written, the line that names its file
// for the screen; empty otherwise.
const std::string& MOV_note();
// The movie settings window (window 12).
void manage_mov();
