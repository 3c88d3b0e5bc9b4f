// The scenery file of one one-degree square and the editor's model of it:
// the conversions of its vertex words, the ordering of its grid, the reader
// and the writer, and the custom scenery package it is saved into.
#pragma once

#include <string>
#include <vector>

#include "platform/records/vectors.h"

// The custom terrain texture of each slot (land-use code 1000 + k), relative
// to the package's "custom terrain textures" folder; "Untitled" or empty
// when the slot is free.
inline constexpr int ENV_TEX_SLOTS = 500;
extern std::string texpath[ENV_TEX_SLOTS];

// Whether a texture slot's name marks it free.
bool env_slot_is_free(const std::string& name);

// Decodes a land-use and texture word: the land-use code, the four corners'
// texture coordinates, the tile size minus one and the cell's column and row
// inside the tile, and the terrain body number. A word without a rotation
// state gets the whole texture square unturned. Returns the rotation state.
int code_to_state(unsigned short* tex, float (*ST)[2], int* custom_polys, int* i_into_custom,
                  int* j_into_custom, signed char* body_id, int code);
// The word of vertex (i, j) as the writer stores it; clears the vertex's
// body number where it cannot be stored beside a custom texture tile.
int env_word_of(int i, int j);
// The rotation state the four corners' s coordinates show.
int env_rotation_of(const float (*ST)[2]);
// The stored elevation of a height in metres (offset by 10,000, truncated,
// within 0..65025).
int env_elev_store(float metres);

// Forces the grid into strict west-to-east and south-to-north order and
// pins its edges to the square; tells the user when anything had to move.
// Returns the number of corrections.
int check_env();

// Creates a folder (program path, ':' between folders); an existing one is
// no fault.
void make_dir(const std::string& path);

// The folder of a planet's scenery files inside a package.
const char* env_nav_folder();

// 0 loads the square at (env.lat_sou, env.lon_wes): returns 1 when a file was
// read, 0 when the square got the default sea grid. 1 saves it: returns 1
// when the file was written, 0 when nothing changed on the disk.
int IO_env(int io_type);

// Loads custom terrain texture `slot` from an image file; the program sets
// it (the tests leave it empty, and then no texture is loaded).
extern bool (*ENV_load_texture)(int slot, const std::string& path);

// What the last IO_env(0) read: its version (0 when none) and full path.
extern int env_version_read;
extern std::string env_path_read;

// The editor's object builder: the model of an object of `type` (1..106)
// under its key (the path, with dh above 0 the height class of 10 m added),
// made the first time the key comes; build type 10 (the scenery file's
// objects) also files the object at latitude z, longitude x with its value
// (height in feet, or heading for type 8), 11 to 13 make the model alone. A
// custom object (type 8 or 106) whose file cannot be read gets the model
// type -1. A type or build type out of range is the fatal alert.
int build_obs(float x, float z, float psi, float dh, const std::string& path, int type,
              int build_type);

// The file's linear features, list 0..5: roads, trails, railways, power
// lines, taxiways, rivers.
std::vector<vec_lin_struct>* vector_list(int k);
