#pragma once
#include <string>
#include <vector>

#include "formats/bmp_writer.h"
#include "formats/ms3d_writer.h"
#include "pack_writer.h"

// The one way art goes into the pack: encode, then append under its name. A model the
// format cannot hold throws std::runtime_error naming the entry; assetgen reports it and
// writes no pack.
void addModel(std::vector<PackSource>& entries, const std::string& name, const Ms3dModelData& model);
void addBmp(std::vector<PackSource>& entries, const std::string& name, const RgbImage& image);
// Mono 16-bit PCM.
void addWav(std::vector<PackSource>& entries, const std::string& name, const std::vector<int16_t>& samples,
            uint32_t sampleRate);
