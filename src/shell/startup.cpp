#include "shell/startup.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "assets/asset_names.h"
#include "assets/pack.h"
#include "assets/sound.h"
#include "chess/new_game.h"
#include "engine_player/engine_list.h"
#include "engine_player/engine_player.h"
#include "game_record/game_record.h"
#include "interaction/analysis_commands.h"
#include "interaction/view_presets.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/display.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/random.h"
#include "render/view_layout.h"
#include "records/app_state.h"
#include "records/engine_setup.h"
#include "records/view_state.h"
#include "records/session_state.h"
#include "replay/continue_game.h"
#include "replay/replay_steps.h"
#include "shell/asset_catalogue.h"
#include "shell/frame_log.h"
#include "shell/install_layout.h"
#include "shell/main_loop.h"
#include "shell/preferences_sync.h"
#include "shell/settings_file.h"
#include "shell/window.h"

#include <GL/gl.h>

namespace {
constexpr const char* shutdownCaption = "SHUTDOWN ERROR";
constexpr const char* configCaption = "WAIT FOR CONFIG ERROR";

void clearBuffersTwice() {
    for (int pass = 0; pass < 2; ++pass) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glFlush();
    }
}

// Opens the pack and reads its directory; a missing or damaged pack ends the program here,
// before any window exists.
bool openPack() {
    // Close-on-exec: the settings tool started from here must not inherit the pack.
    appState.packFile = std::fopen(packFileName, "rbe");
    if (!appState.packFile) {
        showMessageBox("The asset pack \"Orvane.ZKT\" could not be opened. It must lie in the folder the game "
                       "is started from.",
                       shutdownCaption);
        return false;
    }
    bool readable = readPackDirectory(appState.packDirectory, appState.packFile, appState.packEntryCount);
    // A pack without the opening card would start to a black window that never changes.
    uint64_t offset = 0;
    if (readable &&
        locatePackEntry(aboutModelFile, appState.packDirectory, appState.packEntryCount, offset) == packEntryNotFound) {
        std::fprintf(stderr, "The pack holds no \"%s\", the opening card.\n", aboutModelFile);
        readable = false;
    }
    if (!readable) {
        showMessageBox("The asset pack \"Orvane.ZKT\" is damaged and cannot be read.", shutdownCaption);
        std::fclose(appState.packFile);
        appState.packFile = nullptr;
        return false;
    }
    return true;
}

// The settings program as the player knows it: the installed launcher's name where the game
// runs from its installed folder, the built program's name beside a built game.
std::string settingsProgramName() { return runsInstalled() ? "orvane-config" : "config"; }
}  // namespace

bool startDisplay(const char* title) {
    DisplayValues values;  // the defaults
    values.fullScreen = appState.fullScreen != 0;

    DisplaySettings settings;
    int fieldsRead = readDisplaySettings(settingsFileName, settings);
    if (fieldsRead < 0) {
        ProgramRun run = runProgramAndWait(executableDirectory() + "config");
        if (run == ProgramRun::StartFailed) {
            showMessageBox("Error executing config program", configCaption);
        } else if (run == ProgramRun::WaitFailed) {
            showMessageBox("Error waiting for program to start", configCaption);
            return false;
        } else {
            fieldsRead = readDisplaySettings(settingsFileName, settings);
        }
    }
    if (fieldsRead > 0) mapDisplaySettings(settings, fieldsRead, values);

    appState.screenWidth = values.screenWidth;
    appState.screenHeight = values.screenHeight;
    appState.colorBits = values.colorBits;
    appState.refreshRate = values.refreshRate;
    appState.soundEnabled = values.soundEnabled ? 1 : 0;
    appState.fullScreen = values.fullScreen ? 1 : 0;

    if (!createWindow(title, appState.screenWidth, appState.screenHeight, appState.colorBits, appState.refreshRate,
                      appState.fullScreen != 0, appState.packFile, appState.packDirectory, appState.packEntryCount))
        return false;
    clearBuffersTwice();
    return true;
}

int runGame(const PgnGame* replay) {
    // 1. Flags, the tick's time base and the cursor anchor.
    appState.quitRequested = 0;
    appState.ready = 0;
    viewState.lastTickMs = millisecondClock();
    initVideo();
    cursorScreenPosition(viewState.anchorCursorX, viewState.anchorCursorY);

    // 2. The asset pack.
    if (!openPack()) return 1;

    // 3. Settings, window and context.
    if (!startDisplay("Orvane")) {
        const std::string message = "Video mode not supported, try running " + settingsProgramName() + " first";
        showMessageBox(message.c_str(), shutdownCaption);
        // A start that failed is reported to the caller as a failure.
        return 1;
    }

    // 4. The view record's start values and layout, and the "3D Modern" camera. The layout
    // follows the window as it is, which full screen makes the monitor's size.
    int shownWidth = 0, shownHeight = 0;
    displayClientSize(shownWidth, shownHeight);
    initViewState(shownWidth, shownHeight);
    computeLayout(shownWidth, shownHeight);
    presetModernView();
    // The engines the players may choose, then the player's choices from the last run (an
    // engine among the players is kept by its name): the view, the board and pieces, the
    // players and the clocks, before the textures of step 5 load and the first game is set up.
    engineSetup.engines = findEngines(enginesFileName, executableDirectory());
    restorePreferences();

    // 5. Every model of the catalogue, with its texture renames.
    loadCatalogueModels();
    // The bitmaps of step 9 are read and decoded meanwhile, on a worker thread. Of the six
    // boards and piece sets only the chosen ones load now, the others when first chosen.
    startCatalogueTexturePrefetch(CatalogueTextures::chosenOnly);

    // 6. Random choices differ from run to run.
    seedRandom(static_cast<uint32_t>(std::time(nullptr)));

    // 7. The sound effects, in id order; with sound off no audio call is made at all.
    if (appState.soundEnabled) {
        initAudio();
        for (const char* name : soundFileNames)
            loadSample(name, appState.packFile, appState.packDirectory, appState.packEntryCount);
    }

    // 8. The first game, or the game to replay.
    newGame();
    if (replay) {
        startReplay(*replay);
        viewState.titleShown = 0;
    }

    // 9. The textures of every model.
    loadCatalogueTextures(CatalogueTextures::chosenOnly);

    // 10. The game record.
    appState.timerPeriodMs = 4;
    openRecordFile();
    if (!replay) sessionState.continueOffered = findUnfinishedGame() ? 1 : 0;

    // 11. The periodic tick.
    startTicks(gameTicks, static_cast<uint32_t>(appState.timerPeriodMs), schedulerClockMs());
    appState.timerId = 1;

    // Loading is done: its freed buffers go back, and large buffers from now on are kept out
    // of the heap.
    settleMemoryAfterLoading();

    // 12. Running.
    appState.ready = 1;
    openFrameLog();
    runMainLoop();
    closeFrameLog();
    flushPreferences();

    // Shutdown: the tick stops before the window goes, and no engine or analysis outlives the loop.
    stopGameEngines();
    stopTicks(gameTicks);
    stopAllAnalysis();
    appState.timerId = 0;
    destroyWindow();
    closeRecordFile();
    std::fclose(appState.packFile);
    appState.packFile = nullptr;
    return 0;
}
