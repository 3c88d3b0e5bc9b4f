// The rendering options window's video-memory estimate.
#pragma once

#include <array>
#include <string>

// The four lines of the estimate: the frame buffer and every loaded texture
// in megabytes, then the counts of object, terrain and border textures and
// how full each range of slots is, in whole percent.
std::array<std::string, 4> video_memory_lines();
