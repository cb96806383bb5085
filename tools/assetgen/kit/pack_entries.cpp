/*
 * Encodes models, pictures and sounds in memory and appends each to the caller's list of pack
 * entries, in call order and without a check for repeated names.
 */
#include "kit/pack_entries.h"

#include <stdexcept>

#include "formats/wav_writer.h"

void addModel(std::vector<PackSource>& entries, const std::string& name, const Ms3dModelData& model) {
    PackSource e{name, {}};
    std::string error;
    // Thrown before the append, so a failed model leaves the list unchanged.
    if (!writeMs3d(model, e.data, error)) throw std::runtime_error(name + ": " + error);
    entries.push_back(std::move(e));
}

void addBmp(std::vector<PackSource>& entries, const std::string& name, const RgbImage& image) {
    entries.push_back(PackSource{name, encodeBmp24(image)});
}

void addWav(std::vector<PackSource>& entries, const std::string& name, const std::vector<int16_t>& samples,
            uint32_t sampleRate) {
    entries.push_back(PackSource{name, encodeWav16(samples, sampleRate, 1)});
}
