// Feeds arbitrary bytes to the MS3D parser, then exercises everything that reads what it
// filled: slot arrays, joints and animation. No OpenGL is involved.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "models/model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so any read past the input is caught.
    std::vector<uint8_t> image(data, data + size);
    Ms3dModel model;
    const char* failure = nullptr;
    const bool ok = parseMs3dImage(model, image.data(), image.size(), &failure);
    if (!ok && failure == nullptr) __builtin_trap();
    // A refused model may be half filled; everything below must cope with that too.
    for (size_t s = 0; s < model.slots.size(); ++s) model.fillSlotVertices(model.slots[s], static_cast<int32_t>(s));
    model.replaceTextureName("a.bmp", "b.bmp");
    model.looping = (size & 1) != 0;
    model.advanceAnimation();
    return 0;
}
