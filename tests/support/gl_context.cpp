/*
 * Construction runs the SDL steps in order and returns at the first one it sees fail, leaving the
 * later handles null, which is how a test learns through ok() that there is no context. Both read
 * functions take the back buffer directly, so a test reads what it has drawn without a buffer
 * swap.
 */
#include "support/gl_context.h"

#include <SDL.h>

TestGlContext::TestGlContext(int width, int height) : width_(width), height_(height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_Window* window = SDL_CreateWindow("gl test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return;
    window_ = window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return;
    context_ = context;
    SDL_GL_MakeCurrent(window, context);
    glViewport(0, 0, width, height);
}

TestGlContext::~TestGlContext() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
}

std::vector<uint8_t> TestGlContext::readPixels() const {
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * height_ * 3);
    // Without this, the default alignment of 4 would pad a row of 5 pixels from 15 bytes to 16 and
    // write past the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

uint32_t TestGlContext::pixel(int x, int y) const {
    uint8_t rgb[3] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    // Here y counts from the bottom row.
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return static_cast<uint32_t>(rgb[0]) << 16 | static_cast<uint32_t>(rgb[1]) << 8 | rgb[2];
}
