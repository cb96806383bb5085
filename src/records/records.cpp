// The single definitions of the process-wide records. One object file, so any program that
// uses one record gets all of them, and a second definition elsewhere fails to link.
#include "records/analysis_state.h"
#include "records/app_state.h"
#include "records/engine_setup.h"
#include "records/clock_settings.h"
#include "records/game_state.h"
#include "records/input_state.h"
#include "records/layout_state.h"
#include "records/move_history.h"
#include "records/search_hand_over.h"
#include "records/session_state.h"
#include "records/view_state.h"

AnalysisState analysisState;
AppState appState;
InputState inputState;
ViewState viewState;
LayoutState layoutState;
GameState gameState;
SearchHandOver searchHandOver;
EngineSetup engineSetup;
std::vector<MoveSnapshot> moveHistory;
ClockSettings clockSettings;
SessionState sessionState;
