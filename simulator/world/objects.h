// Object models: the loader that turns a request (an object file, a built-in
// object type) into the index of a ready model in vec_mod, the command
// builders it and the built-in generator write through, and the shared
// texture slots of object textures. Main thread only: loading uses the
// OpenGL context and the input stream slots.
#pragma once

#include <string>

// Build types: who asks for the model, which decides where its textures come
// from and whether an instance is placed.
inline constexpr int OBJ_BUILD_SCENERY = 10;  // placed in the cell under (x, z)
inline constexpr int OBJ_BUILD_AUTOGEN = 11;
inline constexpr int OBJ_BUILD_PEER = 12;
inline constexpr int OBJ_BUILD_COCKPIT = 13;

// Object types that are files rather than built-in objects.
inline constexpr int OBJ_TYPE_FILE = 8;
inline constexpr int OBJ_TYPE_COCKPIT = 106;

// The model for a request, made once per key (the path with a height class
// appended when dh > 0). Scenery placements (build type 10) also put an
// instance into the terrain cell under (x_cent, z_cent). -1 when the object
// file cannot be opened or, for a peer's or a package's file, when its path
// is not a safe relative path inside the program folder or its body does
// not parse. Any other fault in a file is a fatal alert.
int build_obs(float x_cent, float z_cent, float psi, float dh, const std::string& basic_path,
              int object_type, int build_type);

// The key build_obs files a request under.
std::string object_key(const std::string& basic_path, float dh);

// Whether a path named by a peer or a scenery package may be opened: printable,
// under 500 bytes, no ".." part, relative or inside the program folder.
bool object_path_is_safe(const std::string& path);

// ---- command builders ---------------------------------------------------------------

// Appends command `cmd` to LOD L of model M, or reopens the last run of
// lights, lines, triangles or quads of the same model and LOD (its end
// command is removed). *C is the index of the command now current.
void build_cmd(int M, int L, int* C, int cmd);
// Forgets the last run, so the next command starts a new one.
void build_cmd_reset();
void build_obs_point(int M, int L, int* C, float x, float y, float z, float r, float g, float b);
void build_obs_line(int M, int L, int* C, float x1, float y1, float z1, float x2, float y2,
                    float z2, float r, float g, float b);
// A box from height dy1 to dy2, half-widths (dx1, dz1) at the bottom and
// (dx2, dz2) at the top, centred on x = osx: four walls as one closed quad
// strip and, with roof, a hard roof. `type` (and seg for type 1) picks the
// texture window.
void build_obs_cube(int M, int L, int* C, float dx1, float dy1, float dz1, float dx2, float dy2,
                    float dz2, float osx, int type, int seg, int roof);
// The built-in object of `object_type` into LOD L of model M.
void build_default_object(int object_type, float dh, const std::string& path, int M, int L, int* C);

// ---- normals and texture slots --------------------------------------------------------

// Fills the operands of every normal command of LOD L of model M from the
// vertices of its shape; a normal the rule cannot reach is (0, 1, 0).
void compute_obs_normals(int M, int L);

inline constexpr int OBJ_TEX_SLOTS = 500;
inline constexpr int OBJ_TEX_FIRST = 500;  // slot k is texture 500 + k
extern std::string obj_tex_name_reg[OBJ_TEX_SLOTS];
extern std::string obj_tex_name_lit[OBJ_TEX_SLOTS];
extern int tex_ind;
// Every model, key index, slot and the builders' run back to program start.
void objects_reset();
