/*
 * Describes the settings dialog as one constant table, which the dialog code walks once to create,
 * place and bind each widget. An entry's kind decides which widget is made, and its role and index
 * decide which value or action it stands for. The order of the entries matters twice: it is the
 * Tab order, and it is how radio buttons find their group.
 */
#pragma once

// The settings dialog's controls in tab order, with their rectangles in dialog units. The
// toolkit code scales them to pixels with the factors below; the end-to-end tests click at
// the same scaled positions.
enum class ControlKind { DefaultButton, Button, GroupBox, RadioButton, CheckBox, Label };
// Ties a control to its meaning apart from its look and text. Push buttons carry their role as the
// click signal's data, while check boxes and radio buttons are filed under theirs so that values
// can be moved in and out. None marks pure decoration.
enum class ControlRole { None, Ok, Cancel, Resolution, ColorDepth, Refresh, Sound, FullScreen,
                         PresetCompatibility, PresetDesktop, PresetPreferred };

struct DialogControl {
    int id;  // 0 for controls nobody addresses
    ControlKind kind;
    ControlRole role;
    // This is also the value stored for the group and the slot in the dialog's widget array, so it
    // must stay below that array's size. Controls outside a radio group have 0.
    int index;  // a radio button's position in its group
    const char* text;
    int x, y, width, height;
};

constexpr const char* dialogTitle = "ZKTConfig";
constexpr int dialogWidthUnits = 221;
constexpr int dialogHeightUnits = 299;
// Positions and sizes are both multiplied by these factors: the window content is 221 * 2 = 442 by
// 299 * 2 = 598 pixels, and the OK button at 60, 278 lands at 120, 556 with a size of 100 by 28.
constexpr int pixelsPerUnitX = 2;
constexpr int pixelsPerUnitY = 2;

// The buttons of one radio group must follow each other with index 0 first, because index 0 starts
// a new group and later buttons join the latest one. Other kinds of control may stand between
// them. A group box only draws a frame; the buttons inside it are placed by their own dialog
// coordinates, not relative to the frame.
constexpr DialogControl dialogControls[] = {
    {1, ControlKind::DefaultButton, ControlRole::Ok, 0, "OK", 60, 278, 50, 14},
    {2, ControlKind::Button, ControlRole::Cancel, 0, "Cancel", 114, 278, 50, 14},
    {0, ControlKind::GroupBox, ControlRole::None, 0, "Resolution", 7, 7, 94, 184},
    {1000, ControlKind::RadioButton, ControlRole::Resolution, 0, "640x480", 15, 18, 82, 15},
    {1001, ControlKind::RadioButton, ControlRole::Resolution, 1, "800x600", 15, 32, 82, 15},
    {1002, ControlKind::RadioButton, ControlRole::Resolution, 2, "1024x768", 15, 46, 82, 15},
    {1003, ControlKind::RadioButton, ControlRole::Resolution, 3, "1152x864", 15, 60, 82, 15},
    {1004, ControlKind::RadioButton, ControlRole::Resolution, 4, "1280x1024", 15, 74, 82, 15},
    {1005, ControlKind::RadioButton, ControlRole::Resolution, 5, "1600x1200", 15, 88, 82, 15},
    // Labelled with the desktop's size when the dialog opens; the wide sizes follow.
    {1021, ControlKind::RadioButton, ControlRole::Resolution, 6, "Desktop", 15, 102, 82, 15},
    {1022, ControlKind::RadioButton, ControlRole::Resolution, 7, "1280x720", 15, 116, 82, 15},
    {1023, ControlKind::RadioButton, ControlRole::Resolution, 8, "1366x768", 15, 130, 82, 15},
    {1024, ControlKind::RadioButton, ControlRole::Resolution, 9, "1600x900", 15, 144, 82, 15},
    {1025, ControlKind::RadioButton, ControlRole::Resolution, 10, "1920x1080", 15, 158, 82, 15},
    {1026, ControlKind::RadioButton, ControlRole::Resolution, 11, "2560x1440", 15, 172, 82, 15},
    {1006, ControlKind::CheckBox, ControlRole::Sound, 0, "Use Sound", 7, 199, 54, 13},
    {0, ControlKind::GroupBox, ControlRole::None, 0, "Bit Depth", 107, 7, 44, 40},
    {1007, ControlKind::RadioButton, ControlRole::ColorDepth, 0, "16", 113, 18, 26, 13},
    {1008, ControlKind::RadioButton, ControlRole::ColorDepth, 1, "32", 113, 31, 26, 13},
    {0, ControlKind::GroupBox, ControlRole::None, 0, "Refresh Rate", 157, 7, 57, 118},
    {1009, ControlKind::RadioButton, ControlRole::Refresh, 0, "60", 166, 31, 36, 13},
    {1010, ControlKind::RadioButton, ControlRole::Refresh, 1, "70", 166, 44, 36, 13},
    {1011, ControlKind::RadioButton, ControlRole::Refresh, 2, "72", 166, 57, 36, 13},
    {1012, ControlKind::RadioButton, ControlRole::Refresh, 3, "75", 166, 70, 36, 13},
    {1013, ControlKind::RadioButton, ControlRole::Refresh, 4, "85", 166, 83, 36, 13},
    {1014, ControlKind::RadioButton, ControlRole::Refresh, 5, "100", 166, 96, 36, 13},
    {1015, ControlKind::RadioButton, ControlRole::Refresh, 6, "120", 166, 109, 36, 13},
    // Index 7 of its group although it sits above "60".
    {1016, ControlKind::RadioButton, ControlRole::Refresh, 7, "Default", 166, 18, 41, 9},
    {1017, ControlKind::Button, ControlRole::PresetCompatibility, 0, "Compatability", 17, 258, 55, 16},
    {1018, ControlKind::Button, ControlRole::PresetDesktop, 0, "Default", 83, 258, 55, 16},
    {1019, ControlKind::Button, ControlRole::PresetPreferred, 0, "Perferred", 149, 258, 55, 16},
    {0, ControlKind::Label, ControlRole::None, 0, "preconfigured option settings", 54, 243, 112, 11},
    {1020, ControlKind::CheckBox, ControlRole::FullScreen, 0, "Full Screen", 7, 213, 52, 13},
};
