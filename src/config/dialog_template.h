/*
 * Describes the settings dialog as a constant table, which the toolkit code walks from top to
 * bottom to create, place and connect the controls. The kind decides which widget is made, the
 * role decides what it is used for, and the index links a radio button to the value that is
 * stored. The order of entries matters as much as their content, since both tab order and radio
 * grouping follow it.
 */
#pragma once

// The settings dialog's controls in tab order, with their rectangles in dialog units. The
// toolkit code scales them to pixels with the factors below; the end-to-end tests click at
// the same scaled positions.
enum class ControlKind { DefaultButton, Button, GroupBox, RadioButton, CheckBox, Label };
// Roles separate meaning from appearance: the radio buttons of one group share a role and differ
// by index, while each push button has a role of its own that its click handler receives.
enum class ControlRole { None, Ok, Cancel, Resolution, ColorDepth, Refresh, Sound, FullScreen,
                         PresetCompatibility, PresetDesktop, PresetPreferred };

struct DialogControl {
    int id;  // 0 for controls nobody addresses
    ControlKind kind;
    ControlRole role;
    // For radio buttons this is also the number kept in ConfigValues and in the settings file, so
    // renumbering a button changes what existing files mean. Other kinds leave it at 0.
    int index;  // a radio button's position in its group
    const char* text;
    int x, y, width, height;
};

// At two pixels per unit in both directions the dialog area is 402 by 430 pixels.
constexpr const char* dialogTitle = "ZKTConfig";
constexpr int dialogWidthUnits = 201;
constexpr int dialogHeightUnits = 215;
constexpr int pixelsPerUnitX = 2;
constexpr int pixelsPerUnitY = 2;

// A radio button with index 0 opens a new group and the later ones join it, so it must come before
// the rest of its group. Each index must also stay below the button count that the dialog code
// declares for that group. As an example of scaling, OK lands at pixel 100, 388 and measures 100
// by 28.
constexpr DialogControl dialogControls[] = {
    {1, ControlKind::DefaultButton, ControlRole::Ok, 0, "OK", 50, 194, 50, 14},
    {2, ControlKind::Button, ControlRole::Cancel, 0, "Cancel", 104, 194, 50, 14},
    {0, ControlKind::GroupBox, ControlRole::None, 0, "Resolution", 7, 7, 74, 100},
    {1000, ControlKind::RadioButton, ControlRole::Resolution, 0, "640x480", 15, 18, 62, 15},
    {1001, ControlKind::RadioButton, ControlRole::Resolution, 1, "800x600", 15, 32, 62, 15},
    {1002, ControlKind::RadioButton, ControlRole::Resolution, 2, "1024x768", 15, 46, 62, 15},
    {1003, ControlKind::RadioButton, ControlRole::Resolution, 3, "1152x864", 15, 60, 62, 15},
    {1004, ControlKind::RadioButton, ControlRole::Resolution, 4, "1280x1024", 15, 74, 62, 15},
    {1005, ControlKind::RadioButton, ControlRole::Resolution, 5, "1600x1200", 15, 88, 62, 15},
    {1006, ControlKind::CheckBox, ControlRole::Sound, 0, "Use Sound", 7, 115, 54, 13},
    {0, ControlKind::GroupBox, ControlRole::None, 0, "Bit Depth", 87, 7, 44, 40},
    {1007, ControlKind::RadioButton, ControlRole::ColorDepth, 0, "16", 93, 18, 26, 13},
    {1008, ControlKind::RadioButton, ControlRole::ColorDepth, 1, "32", 93, 31, 26, 13},
    {0, ControlKind::GroupBox, ControlRole::None, 0, "Refresh Rate", 137, 7, 57, 118},
    {1009, ControlKind::RadioButton, ControlRole::Refresh, 0, "60", 146, 31, 36, 13},
    {1010, ControlKind::RadioButton, ControlRole::Refresh, 1, "70", 146, 44, 36, 13},
    {1011, ControlKind::RadioButton, ControlRole::Refresh, 2, "72", 146, 57, 36, 13},
    {1012, ControlKind::RadioButton, ControlRole::Refresh, 3, "75", 146, 70, 36, 13},
    {1013, ControlKind::RadioButton, ControlRole::Refresh, 4, "85", 146, 83, 36, 13},
    {1014, ControlKind::RadioButton, ControlRole::Refresh, 5, "100", 146, 96, 36, 13},
    {1015, ControlKind::RadioButton, ControlRole::Refresh, 6, "120", 146, 109, 36, 13},
    // Index 7 of its group although it sits above "60".
    {1016, ControlKind::RadioButton, ControlRole::Refresh, 7, "Default", 146, 18, 41, 9},
    {1017, ControlKind::Button, ControlRole::PresetCompatibility, 0, "Compatability", 7, 174, 55, 16},
    {1018, ControlKind::Button, ControlRole::PresetDesktop, 0, "Default", 73, 174, 55, 16},
    {1019, ControlKind::Button, ControlRole::PresetPreferred, 0, "Perferred", 139, 174, 55, 16},
    {0, ControlKind::Label, ControlRole::None, 0, "preconfigured option settings", 44, 159, 112, 11},
    {1020, ControlKind::CheckBox, ControlRole::FullScreen, 0, "Full Screen", 7, 129, 52, 13},
};
