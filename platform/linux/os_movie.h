// Movie files: Motion-JPEG frames in a .mov container whose video track
// counts time in 1/600 s. The only code that talks to the video libraries.
#pragma once

#include <cstdint>
#include <string>

struct os_movie;

// Whether movies can be written at all: the JPEG encoder and the .mov
// writer are present in the libraries the program was linked with.
bool OS_movie_available();
// Creates (or replaces) the file at `path` for frames of width x height
// pixels. Null on failure, with the step and the libraries' reason in *err.
os_movie* OS_movie_open(const std::string& path, int width, int height, std::string* err);
// Adds one frame: width x height RGBA pixels, the top row first, shown for
// `duration` 1/600 s. False on failure, with the reason in *err.
bool OS_movie_add(os_movie* m, const uint8_t* rgba, int duration, std::string* err);
// Finishes the file's index so that it plays, closes it and frees the
// writer (also after a failure). False when the finish failed.
bool OS_movie_close(os_movie* m, std::string* err);
