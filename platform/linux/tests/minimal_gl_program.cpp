// The least a program of this kind does to show its first frame: a window
// with an OpenGL context, one cleared frame shown, then it ends. The
// start-up benchmark measures the programs against it; given a number, it
// shows that many cleared frames, the empty frame the whole-frame benchmark
// measures a frame against.
#include <SDL.h>
#include <GL/gl.h>

#include <cstdlib>

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 1;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* win = SDL_CreateWindow("Minimal", 0, 0, 1024, 768,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS);
  if (!win) return 1;
  SDL_GLContext ctx = SDL_GL_CreateContext(win);
  if (!ctx) return 1;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
  }
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  for (int k = 0; k < frames || k == 0; k++) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(win);
  }
  SDL_GL_DeleteContext(ctx);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
