#pragma once
// Test helpers for sound: WAV files made by sox, and SDL's disk audio driver writing the mixed
// output to a file, which the tests read back as 16-bit stereo frames.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "support/wav_reader.h"
#include "support/temp_path.h"

namespace audiotest {

inline std::vector<uint8_t> readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline long fileSize(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    std::fclose(f);
    return size;
}

// A temporary folder, removed with its files at the end of the test.
struct TempDir {
    std::string path;
    TempDir() {
        path = makeTempFolder("orvane_sound_");
    }
    ~TempDir() {
        if (!path.empty()) std::system(("rm -rf '" + path + "'").c_str());
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

// Runs sox to write a mono 16-bit WAV: "synth ..." arguments, e.g. "0.2 sine 1000 vol 0.5".
inline std::vector<uint8_t> soxWav(const TempDir& dir, const std::string& name, int rate, const std::string& synth) {
    std::string path = dir.file(name);
    std::string command = "sox -D -n -r " + std::to_string(rate) + " -c 1 -b 16 '" + path + "' synth " + synth;
    int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command;
    return readFileBytes(path);
}

// The largest magnitude among the samples of a 16-bit WAV file.
inline int wavPeak(const std::vector<uint8_t>& wav) {
    DecodedWav decoded;
    const std::string error = decodeWav(wav, decoded);
    EXPECT_EQ(error, "");
    int peak = 0;
    for (int16_t sample : decoded.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

// The disk audio driver set up for this test; the device itself is opened by the code under test.
struct DiskAudio {
    std::string output;
    explicit DiskAudio(const TempDir& dir) : output(dir.file("output.raw")) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }
    ~DiskAudio() { audioClose(); }

    long bytesWritten() const { return fileSize(output); }

    // Lets the mixer write at least this many more frames (4 bytes each), then returns.
    // Bounded, so a stalled driver fails the test instead of hanging it.
    void runFrames(long frames) const {
        long target = bytesWritten() + frames * 4;
        for (int i = 0; i < 1000 && bytesWritten() < target; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // Closes the device and returns the interleaved left/right samples it wrote.
    std::vector<int16_t> finish() {
        audioClose();
        std::vector<uint8_t> bytes = readFileBytes(output);
        std::vector<int16_t> samples(bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        return samples;
    }
};

struct Heard {
    int peakLeft = 0;
    int peakRight = 0;
    long firstFrame = -1;  // first and last frame with any sound
    long lastFrame = -1;
    long signChangesLeft = 0;
};

inline Heard listen(const std::vector<int16_t>& samples) {
    Heard heard;
    int previous = 0;
    for (size_t frame = 0; frame * 2 + 1 < samples.size(); ++frame) {
        int left = samples[frame * 2], right = samples[frame * 2 + 1];
        heard.peakLeft = std::max(heard.peakLeft, std::abs(left));
        heard.peakRight = std::max(heard.peakRight, std::abs(right));
        if (left != 0 || right != 0) {
            if (heard.firstFrame < 0) heard.firstFrame = static_cast<long>(frame);
            heard.lastFrame = static_cast<long>(frame);
        }
        if (left != 0) {
            if (previous != 0 && (left > 0) != (previous > 0)) ++heard.signChangesLeft;
            previous = left;
        }
    }
    return heard;
}

}  // namespace audiotest
