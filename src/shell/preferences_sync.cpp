#include "shell/preferences_sync.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game_record/player_names.h"
#include "interaction/view_presets.h"
#include "records/app_state.h"
#include "records/clock_settings.h"
#include "records/engine_setup.h"
#include "records/game_state.h"
#include "records/view_state.h"
#include "replay/replay_state.h"
#include "shell/install_layout.h"
#include "shell/preferences_file.h"

namespace {
std::string path;
Preferences written;      // what the file holds now
uint64_t lastWriteMs = 0, lastLookMs = 0;
bool writeFailed = false;  // said once; the game keeps playing
bool rewriteDue = false;   // the file on disk is damaged

bool spinning() {
    const ViewState& v = viewState;
    return (v.spinMode == 1 && v.spinSpeed != 0) || (v.spinMode == 0 && v.liveScene.yaw != 0);
}

// An engine side is kept by the name its line in the engines file gives it.
constexpr const char* enginePrefix = "Engine ";

std::string keptPlayerName(int side, const int16_t* type, const int16_t* level) {
    const size_t engine = static_cast<size_t>(engineSetup.engineOfSide[side]);
    if (type[side] == playerEngine && engine < engineSetup.engines.size())
        return enginePrefix + engineSetup.engines[engine].name;
    return playerName(type[side], level[side]);
}

// An engine no longer set up leaves the side as it was.
void readKeptPlayer(int side, const std::string& name) {
    const std::string prefix = enginePrefix;
    if (name.compare(0, prefix.size(), prefix) != 0) {
        readPlayerName(name, gameState.playerType[side], gameState.computerLevel[side]);
        return;
    }
    for (size_t engine = 0; engine < engineSetup.engines.size(); ++engine) {
        if (engineSetup.engines[engine].name != name.substr(prefix.size())) continue;
        gameState.playerType[side] = playerEngine;
        engineSetup.engineOfSide[side] = static_cast<int16_t>(engine);
        return;
    }
}

Preferences capture() {
    const ViewState& v = viewState;
    Preferences p;
    p.boardIndex = v.boardIndex;
    p.pieceSetIndex = v.pieceSetIndex;
    const int preset = viewPresetShown();
    p.view = preset < 0 ? ViewChoice::free : static_cast<ViewChoice>(preset);
    const SceneState& s = v.liveScene;
    p.camera = {v.flatView, s.yaw, s.pitch, s.distance, s.height, s.panX, s.panY, s.panZ};
    // A turning board is kept where it stood when the turn began, not written every frame.
    if (spinning()) p.camera.yaw = written.camera.yaw;
    p.shadowsOn = v.shadowsOn;
    p.reflectionsOn = v.reflectionsOn;
    p.clockOn = v.clockOn;
    p.capturesOn = v.capturesOn;
    p.movesOn = v.movesOn;
    p.spinSpeed = v.spinMode == 1 ? v.spinSpeed : 0;
    // A replay lends both sides to the file's game; the players are the ones from before it.
    const int16_t* type = appState.replaying ? replayState.playerType : gameState.playerType;
    const int16_t* level = appState.replaying ? replayState.computerLevel : gameState.computerLevel;
    p.white = keptPlayerName(sideWhite, type, level);
    p.black = keptPlayerName(sideBlack, type, level);
    p.timeControl = clockSettings.control;
    p.flagFalls = clockSettings.flagFalls;
    // The board's orientation is taken here and put back in apply.
    return p;
}

void apply(const Preferences& p) {
    ViewState& v = viewState;
    v.boardIndex = p.boardIndex;
    v.pieceSetIndex = p.pieceSetIndex;
    switch (p.view) {
    case ViewChoice::flat: presetFlatView(); break;
    case ViewChoice::classic: presetClassicView(); break;
    case ViewChoice::modern: presetModernView(); break;
    case ViewChoice::free: {
        presetModernView();
        const CameraPlace& c = p.camera;
        SceneState& s = v.liveScene;
        v.flatView = c.flatView;
        s.yaw = c.yaw;
        s.pitch = c.pitch;
        s.distance = c.distance;
        s.height = c.height;
        s.panX = c.panX;
        s.panY = c.panY;
        s.panZ = c.panZ;
        break;
    }
    }
    v.spinSpeed = p.spinSpeed;
    v.shadowsOn = p.shadowsOn;
    v.reflectionsOn = p.reflectionsOn;
    v.clockOn = p.clockOn;
    v.capturesOn = p.capturesOn;
    v.movesOn = p.movesOn;
    // A player this program cannot field (another kind's name) leaves that side as it was.
    readKeptPlayer(sideWhite, p.white);
    readKeptPlayer(sideBlack, p.black);
    clockSettings.control = p.timeControl;
    clockSettings.flagFalls = p.flagFalls;
}

void write(const Preferences& p) {
    if (path.empty() || writeFailed) return;
    std::string error;
    if (savePreferences(path, p, error)) {
        written = p;
        rewriteDue = false;
        return;
    }
    writeFailed = true;
    std::fprintf(stderr, "Your choices cannot be kept: \"%s\" cannot be written (%s).\n", path.c_str(), error.c_str());
}
}  // namespace

void restorePreferences() {
    path = preferencesPath(runsInstalled(), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (path.empty()) {
        std::fprintf(stderr, "Your choices cannot be kept: neither HOME nor XDG_CONFIG_HOME is set.\n");
        written = capture();
        return;
    }
    std::string problems;
    const Preferences p = loadPreferences(path, problems);
    if (!problems.empty()) {
        // One message, however many lines were damaged: the first says what kind of damage.
        const std::string first = problems.substr(0, problems.find('\n'));
        std::fprintf(stderr, "\"%s\": %s; the defaults are used for what could not be read.\n", path.c_str(),
                     first.c_str());
    }
    apply(p);
    written = capture();
    // A damaged file is written whole again at once.
    rewriteDue = !problems.empty();
}

void keepPreferences(uint64_t nowMs) {
    // Looked at four times a second, written at most twice: a frame does not build the record.
    if (nowMs - lastWriteMs < 500 || nowMs - lastLookMs < 250) return;
    lastLookMs = nowMs;
    const Preferences now = capture();
    if (!rewriteDue && now == written) return;
    lastWriteMs = nowMs;
    write(now);
}

void flushPreferences() {
    const Preferences now = capture();
    if (rewriteDue || !(now == written)) write(now);
}
