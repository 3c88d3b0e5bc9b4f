// The least form of the movie recorder: recording is not possible yet.
#include "frame/hl_movie.h"

#include "platform/hl_types.h"

void MOV_init() { mnw.has_QT_movie = 0; }
void MOV_addframe() {}
void MOV_close() {}

// Until movies are recorded, the key and the window do nothing.
void MOV_toggle() {}
void manage_mov() {}
