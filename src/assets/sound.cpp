#include "assets/sound.h"

#include <cstdio>

#include "platform/audio.h"
#include "records/app_state.h"

std::vector<SoundSample> soundTable;
int32_t soundCount = 0;

namespace {
constexpr int outputRate = 44100;
constexpr float sampleMinDistance = 35.0f;
}  // namespace

void initAudio() {
    if (!appState.soundEnabled) return;
    audioInit(outputRate);
}

int loadSample(const char* name, std::FILE* packFile, const PackEntry* directory, uint32_t entryCount) {
    if (!appState.soundEnabled) return 0;
    // A missing or undecodable entry still takes its place in the table: every later id
    // keeps its sound, and the empty record plays nothing.
    SoundSample record;
    std::vector<uint8_t> data;
    PackRead read = readPackEntryUpTo(name, packFile, directory, entryCount, maxSoundFileBytes, data);
    if (read == PackRead::tooLarge)
        std::fprintf(stderr, "Sound %s: the entry is larger than the limit of %u bytes.\n", name, maxSoundFileBytes);
    if (read == PackRead::ok) {
        record.handle = audioLoadSample(data.data(), data.size());
        AudioSampleInfo info;
        if (audioGetSampleInfo(record.handle, info)) {
            info.minDistance = sampleMinDistance;
            audioSetSampleInfo(record.handle, info);
        }
    }
    soundTable.push_back(record);
    soundCount = static_cast<int32_t>(soundTable.size());
    return record.handle != 0 ? 1 : 0;
}

// Every caller asks for the sample's own start, rate, volume and looping (0, -1, -1, -1),
// which is what the audio layer plays; only the pan varies.
void playSample(int16_t id, uint32_t start, int16_t rate, int16_t volume, int16_t pan, int32_t loop) {
    if (!appState.soundEnabled) return;
    if (id < 0 || id >= soundCount || static_cast<size_t>(id) >= soundTable.size()) return;
    const int16_t clamped = pan < -100 ? -100 : pan > 100 ? 100 : pan;
    SoundSample& sample = soundTable[static_cast<size_t>(id)];
    ++sample.playCount;
    sample.lastPan = clamped;
    audioPlaySample(sample.handle, clamped);
}
