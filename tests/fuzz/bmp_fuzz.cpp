// The BMP decoder's checks and pixel conversion, without OpenGL: any input is either refused
// or yields rows that match its bytes exactly.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/bmp_texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BmpLayout layout;
    std::vector<uint8_t> rgb;
    if (!decodeBmpPixels(data, size, layout, rgb)) {
        // A refusal must leave no half-decoded pixels behind.
        if (!rgb.empty()) __builtin_trap();
        return 0;
    }
    // Rows are padded to a multiple of four with at most three spare bytes: a width of 5 needs 15
    // bytes and has a stride of 16. The 64-bit products keep a large width from overflowing.
    if (layout.width <= 0 || layout.height <= 0 || layout.stride % 4 != 0 ||
        layout.stride < static_cast<uint64_t>(layout.width) * 3 || layout.stride > static_cast<uint64_t>(layout.width) * 3 + 3)
        __builtin_trap();
    if (rgb.size() != static_cast<size_t>(layout.stride) * static_cast<size_t>(layout.height)) __builtin_trap();
    for (int32_t y = 0; y < layout.height; ++y) {
        const uint8_t* in = data + layout.pixelOffset + static_cast<size_t>(y) * layout.stride;
        const uint8_t* out = rgb.data() + static_cast<size_t>(y) * layout.stride;
        for (int32_t x = 0; x < layout.width; ++x) {
            const uint8_t* p = in + static_cast<size_t>(x) * 3;
            const uint8_t* q = out + static_cast<size_t>(x) * 3;
            // The input holds blue, green, red and the output red, green, blue, in the same row
            // order. Padding is not compared.
            if (q[0] != p[2] || q[1] != p[1] || q[2] != p[0]) __builtin_trap();
        }
    }
    return 0;
}
