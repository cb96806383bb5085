/*
 * Follows sounds from a pack file on disk to the samples that reach the output. A test packs short
 * tones, opens the pack, loads them into the global soundTable, plays them by id while a disk
 * driver records, and then measures the recording. DiskAudio is built before initAudio runs, and
 * listen takes what finish returns once the frames have been run. Since appState, soundTable and
 * soundCount are shared by all the tests, SetUp puts them back first.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/sound.h"
#include "pack_writer.h"
#include "platform/audio.h"
#include "records/app_state.h"
#include "unit/audio_capture.h"


using namespace audiotest;

namespace {
constexpr int fullScale = 32767;

// A pack file on disk, opened and its directory read, as start-up leaves it.
struct OpenPack {
    std::FILE* file = nullptr;
    PackEntry* directory = nullptr;
    uint32_t count = 0;

    OpenPack(const TempDir& dir, const std::vector<PackSource>& entries) {
        std::string path = dir.file("Orvane.ZKT");
        std::string error;
        // EXPECT and not ASSERT: a fatal assertion returns from the function, which a constructor
        // does not allow. The code below therefore has to cope with a file that did not open.
        EXPECT_TRUE(writePackFile(path, entries, error)) << error;
        file = std::fopen(path.c_str(), "rb");
        EXPECT_NE(file, nullptr);
        if (file) {
            EXPECT_TRUE(readPackDirectory(directory, file, count));
        }
    }
    ~OpenPack() {
        // fclose must not be given null, while free accepts it, so only the file needs a check.
        if (file) std::fclose(file);
        std::free(directory);
    }
    void loadAllSounds() const {
        // Loads in the order of soundFileNames, because a sound's id is its position in the table.
        for (const char* name : soundFileNames) loadSample(name, file, directory, count);
    }
};

// Each test starts as the game does: sound on and an empty table.
class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        appState = AppState();
        soundTable.clear();
        soundCount = 0;
    }
    TempDir dir;
};

// Returns the louder side's peak and, if heardOut is given, the whole measurement. A quarter of a
// second is 11025 frames, so a 0.1 second tone of 4410 frames ends well inside the recording.
int32_t playAndHearPeak(DiskAudio& disk, int16_t id, int16_t pan, Heard* heardOut = nullptr) {
    disk.runFrames(2048);
    playSample(id, 0, -1, -1, pan, -1);
    disk.runFrames(44100 / 4);
    Heard heard = listen(disk.finish());
    if (heardOut) *heardOut = heard;
    return std::max(heard.peakLeft, heard.peakRight);
}
}  // namespace

TEST_F(Sound, PanIsClampedAndSplitBetweenTheSides) {
    std::vector<uint8_t> tone = soxWav(dir, "tone.wav", 44100, "0.1 sine 700 vol 0.5");
    struct Case {
        int16_t pan;
        double left;  // expected peak as a share of the sample's own peak
        double right;
    };
    // Pans beyond 100 either way must sound like 100. Panning lowers only the far side: at 50 the
    // left falls to 0.5 and the right stays whole, and the centre leaves both whole.
    const Case cases[] = {
        {-300, 1.0, 0.0}, {-100, 1.0, 0.0}, {150, 0.0, 1.0}, {100, 0.0, 1.0}, {0, 1.0, 1.0}, {50, 0.5, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pan " + std::to_string(c.pan));
        // Loading adds records to the table, so without this the second case would still play the
        // first case's record.
        SetUp();
        DiskAudio disk(dir);
        OpenPack pack(dir, {{"MovePiece1.wav", tone}});
        initAudio();
        ASSERT_EQ(loadSample("MovePiece1.wav", pack.file, pack.directory, pack.count), 1);
        Heard heard;
        playAndHearPeak(disk, soundMovePiece, c.pan, &heard);
        // The tone is made at volume 0.5, so its own peak is about 16383. At pan 50 the left
        // should reach about 8192, give or take 2 percent of the full peak, about 328.
        const double own = fullScale / 2.0;
        EXPECT_NEAR(heard.peakLeft, c.left * own, own / 50);
        EXPECT_NEAR(heard.peakRight, c.right * own, own / 50);
    }
}

// Check1.wav holds bytes no decoder takes and Check2.wav is missing; every other sound has
// its own loudness, so the level heard tells which one played.
TEST_F(Sound, MissingOrBrokenEntriesKeepEveryLaterIdInPlace) {
    std::vector<PackSource> entries;
    for (int id = 0; id < soundIdCount; ++id) {
        std::string name = soundFileNames[id];
        if (name == "Check2.wav") continue;
        if (name == "Check1.wav") {
            entries.push_back({name, std::vector<uint8_t>{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 1, 2}});
            continue;
        }
        // Levels lie 0.04 apart, and the check at the end allows 0.01, so a neighbouring id (0.32
        // or 0.40 around 0.36) cannot pass for the right one.
        std::string level = std::to_string(0.04 * (id + 1));
        entries.push_back({name, soxWav(dir, name, 44100, "0.1 sine 500 vol " + level)});
    }
    DiskAudio disk(dir);
    OpenPack pack(dir, entries);
    initAudio();
    pack.loadAllSounds();

    ASSERT_EQ(soundCount, soundIdCount);
    ASSERT_EQ(soundTable.size(), static_cast<size_t>(soundIdCount));
    for (int id = 0; id < soundIdCount; ++id) {
        // Ids 6 and 7 are Check1.wav and Check2.wav. Each keeps a record with handle 0, which
        // holds the later ids in place.
        if (id == 6 || id == 7) {
            EXPECT_EQ(soundTable[id].handle, 0u) << "id " << id;
            continue;
        }
        EXPECT_NE(soundTable[id].handle, 0u) << "id " << id;
        AudioSampleInfo info;
        ASSERT_TRUE(audioGetSampleInfo(soundTable[id].handle, info)) << "id " << id;
        EXPECT_EQ(info.minDistance, 35.0f) << "id " << id;
    }

    // Check3.wav, id 8, has the level 9 * 0.04 of the sounds it was made with.
    EXPECT_NEAR(playAndHearPeak(disk, soundCheck + 2, 0), 0.36 * fullScale, 0.01 * fullScale);
}

TEST_F(Sound, EmptyRecordsAndIdsOutsideTheTablePlayNothing) {
    std::vector<uint8_t> tone = soxWav(dir, "tone.wav", 44100, "0.1 sine 700 vol 0.5");
    DiskAudio disk(dir);
    OpenPack pack(dir, {{"NewGame1.wav", tone}});
    initAudio();
    // The failed load returns 0 but still takes a record, so NewGame1.wav lands on id 1 and the
    // count becomes 2.
    EXPECT_EQ(loadSample("MovePiece1.wav", pack.file, pack.directory, pack.count), 0);
    EXPECT_EQ(loadSample("NewGame1.wav", pack.file, pack.directory, pack.count), 1);
    ASSERT_EQ(soundCount, 2);

    disk.runFrames(2048);
    // Id 0 is the empty record and 2 is the first past the end; the rest try negative ids and both
    // ends of int16_t. Id 1, the one that could be heard, is left out.
    for (int16_t id : {int16_t(0), int16_t(2), int16_t(20), int16_t(-1), int16_t(32767), int16_t(-32768)})
        playSample(id, 0, -1, -1, 0, -1);
    disk.runFrames(4096);
    Heard heard = listen(disk.finish());
    EXPECT_EQ(heard.firstFrame, -1);
}

TEST_F(Sound, SoundOffMakesNoAudioCallAtAll) {
    std::vector<uint8_t> tone = soxWav(dir, "tone.wav", 44100, "0.1 sine 700 vol 0.5");
    std::vector<PackSource> entries;
    for (const char* name : soundFileNames) entries.push_back({name, tone});
    DiskAudio disk(dir);
    OpenPack pack(dir, entries);
    // Must be cleared before initAudio, as the test expects start-up itself to leave the device
    // alone.
    appState.soundEnabled = 0;

    initAudio();
    pack.loadAllSounds();
    for (int id = 0; id < soundIdCount; ++id) playSample(static_cast<int16_t>(id), 0, -1, -1, 0, -1);

    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(audioIsOpen());
    EXPECT_EQ(soundCount, 0);
    EXPECT_TRUE(soundTable.empty());
    EXPECT_EQ(disk.bytesWritten(), -1) << "the disk driver was opened";
}
