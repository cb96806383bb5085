#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "assets/pack.h"

// A texture from a complete 24-bit BMP image in memory; 0 (and no texture created) for
// anything else. Needs the current OpenGL context.
uint32_t decodeBmpTexture(const uint8_t* bytes, size_t size);
// The named BMP from the pack as a texture; 0 when the name is missing or not decodable.
uint32_t loadTextureFromPack(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount);
