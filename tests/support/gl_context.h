#pragma once
#include <GL/gl.h>
#include <cstdint>
#include <vector>

// A hidden window with a compatibility OpenGL context, current on the calling thread, for
// tests that draw and read pixels back. Needs DISPLAY (the test script runs Xvfb).
class TestGlContext {
public:
    TestGlContext(int width = 64, int height = 64);
    ~TestGlContext();
    bool ok() const { return context_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // RGB bytes of the back buffer, rows bottom to top.
    std::vector<uint8_t> readPixels() const;
    // One pixel as 0xRRGGBB.
    uint32_t pixel(int x, int y) const;

private:
    void* window_ = nullptr;
    void* context_ = nullptr;
    int width_, height_;
};
