/*
 * Builds the settings window from the control table, fills it with the current choice and runs a
 * GTK main loop until the user decides. Values travel in a circle: detected or stored values go to
 * the controls, the user changes the controls, and OK collects them again and writes the file. A
 * preset replaces the values and refreshes the controls, but writes nothing by itself. All
 * handlers share one dialog object, so one dialog can run at a time, and its widgets must be bound
 * before any value is moved.
 */
#include "config/settings_dialog.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include "config/config_logic.h"
#include "config/desktop_mode.h"
#include "config/dialog_template.h"
#include "config/program_icon.h"
#include "shell/settings_file.h"

namespace {

// The array sizes must cover the highest index the control table gives each group, since
// bindControl stores by that index. The refresh group runs from 0 to 7 and so needs 8.
constexpr int resolutionButtons = resolutionCount;
constexpr int colorDepthButtons = 2;
constexpr int refreshButtons = 8;

// The widgets the handlers need again after the window is built, with the values being edited. The
// visible widgets belong to the window and must not be used once it is destroyed.
struct SettingsDialog {
    GtkWidget* window = nullptr;
    GtkWidget* okButton = nullptr;
    GtkWidget* soundCheck = nullptr;
    GtkWidget* fullScreenCheck = nullptr;
    GtkWidget* resolution[resolutionButtons] = {};
    GtkWidget* colorDepth[colorDepthButtons] = {};
    GtkWidget* refresh[refreshButtons] = {};
    // A GTK radio group always has one active member; these never-shown members stand for
    // "no button of the group chosen" (a stored index outside its table).
    GtkWidget* resolutionNone = nullptr;
    GtkWidget* colorDepthNone = nullptr;
    GtkWidget* refreshNone = nullptr;
    // Between showing and OK these may lag behind the controls, as single clicks are not followed;
    // controlsToValues brings them up to date.
    ConfigValues values;
    // Kept from the opening of the dialog so that the desktop preset can be applied later without
    // asking the display again.
    DesktopMode desktop;
};

SettingsDialog dialog;

GtkWidget* hiddenRadioMember(GtkWidget* groupMember) {
    GtkWidget* none = gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(groupMember));
    // No container will adopt this widget, so the floating reference is turned into one held here;
    // it keeps the member alive for the dialog to select.
    g_object_ref_sink(none);
    return none;
}

void setRadioGroup(GtkWidget* const* buttons, int count, GtkWidget* none, int32_t index) {
    // With eight refresh buttons, index 7 chooses "Default", while -1 or 8 chooses the hidden
    // member and leaves all visible buttons off. Activating one member makes GTK switch off the
    // one that was active before.
    GtkWidget* chosen = index >= 0 && index < count ? buttons[index] : none;
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(chosen), TRUE);
}

// Leaves the value as it was when no visible button is chosen, so an unusual stored index
// goes back to the file unchanged.
void getRadioGroup(GtkWidget* const* buttons, int count, int32_t& index) {
    for (int i = 0; i < count; ++i) {
        if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(buttons[i]))) index = i;
    }
}

void valuesToControls() {
    // The game takes only 1 as "on"; the boxes show what the game will do.
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(dialog.soundCheck), dialog.values.soundEnabled == 1);
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(dialog.fullScreenCheck), dialog.values.fullScreen == 1);
    setRadioGroup(dialog.colorDepth, colorDepthButtons, dialog.colorDepthNone, dialog.values.colorDepthIndex);
    setRadioGroup(dialog.refresh, refreshButtons, dialog.refreshNone, dialog.values.refreshIndex);
    setRadioGroup(dialog.resolution, resolutionButtons, dialog.resolutionNone, dialog.values.resolutionIndex);
}

// The check boxes know only two states, so a stored flag of 2 is shown as off and becomes 0 here,
// even if the user never touched it. The radio groups keep such odd values instead.
void controlsToValues() {
    dialog.values.soundEnabled = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(dialog.soundCheck)) ? 1 : 0;
    dialog.values.fullScreen = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(dialog.fullScreenCheck)) ? 1 : 0;
    getRadioGroup(dialog.colorDepth, colorDepthButtons, dialog.values.colorDepthIndex);
    getRadioGroup(dialog.refresh, refreshButtons, dialog.values.refreshIndex);
    getRadioGroup(dialog.resolution, resolutionButtons, dialog.values.resolutionIndex);
}

void onOk() {
    controlsToValues();
    // A file that cannot be written is silently skipped; the dialog closes all the same.
    writeStoredValues(settingsFileName, dialog.values);
    gtk_main_quit();
}

void onCancel() { gtk_main_quit(); }

// Goes through the values rather than setting buttons directly, so each preset is defined in one
// place. Cancel still discards the result.
void onPreset(Preset preset) {
    applyPreset(preset, dialog.desktop, dialog.values);
    valuesToControls();
}

void onButtonClicked(GtkButton*, gpointer data) {
    switch (static_cast<ControlRole>(GPOINTER_TO_INT(data))) {
    case ControlRole::Ok: onOk(); break;
    case ControlRole::Cancel: onCancel(); break;
    case ControlRole::PresetCompatibility: onPreset(Preset::Compatibility); break;
    case ControlRole::PresetDesktop: onPreset(Preset::Desktop); break;
    case ControlRole::PresetPreferred: onPreset(Preset::Preferred); break;
    default: break;
    }
}

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer) {
    // Ends the main loop just as the Cancel button does.
    onCancel();
    // TRUE keeps GTK from destroying the window itself; runSettingsDialog does that after the main
    // loop has returned.
    return TRUE;
}

// Escape cancels; Enter presses the focused push button, or OK when the focus is elsewhere.
gboolean onKeyPress(GtkWidget*, GdkEventKey* event, gpointer) {
    switch (event->keyval) {
    case GDK_KEY_Escape:
        onCancel();
        return TRUE;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter: {
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(dialog.window));
        // Check boxes and radio buttons are GtkButtons too, so they are ruled out by their toggle
        // type. Enter on one of them therefore accepts the dialog instead of changing the choice.
        if (focus && GTK_IS_BUTTON(focus) && !GTK_IS_TOGGLE_BUTTON(focus)) gtk_widget_activate(focus);
        else gtk_widget_activate(dialog.okButton);
        return TRUE;
    }
    default:
        // FALSE passes the key on to GTK, which handles Tab, the arrows, Space and the rest.
        return FALSE;
    }
}

// Makes the widget for one table entry without placing it. groupLeader is the caller's memory
// between calls: it holds the first radio button of the current group, and the next ones join
// through it.
GtkWidget* createControl(const DialogControl& control, GtkWidget*& groupLeader) {
    GtkWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::DefaultButton:
    case ControlKind::Button:
        widget = gtk_button_new_with_label(control.text);
        // One handler serves all push buttons; the role is packed into the data pointer and
        // unpacked in onButtonClicked.
        g_signal_connect(widget, "clicked", G_CALLBACK(onButtonClicked),
                         GINT_TO_POINTER(static_cast<int>(control.role)));
        break;
    case ControlKind::GroupBox:
        widget = gtk_frame_new(control.text);
        break;
    case ControlKind::RadioButton:
        // A radio button with index 0 starts its group.
        if (control.index == 0) groupLeader = nullptr;
        widget = groupLeader ? gtk_radio_button_new_with_label_from_widget(GTK_RADIO_BUTTON(groupLeader), control.text)
                             : gtk_radio_button_new_with_label(nullptr, control.text);
        if (!groupLeader) groupLeader = widget;
        break;
    case ControlKind::CheckBox:
        widget = gtk_check_button_new_with_label(control.text);
        break;
    case ControlKind::Label:
        widget = gtk_label_new(control.text);
        gtk_label_set_justify(GTK_LABEL(widget), GTK_JUSTIFY_CENTER);
        gtk_label_set_xalign(GTK_LABEL(widget), 0.5f);
        break;
    }
    // This is a minimum: GTK still enlarges a widget whose content needs more room, which is why
    // the style below keeps padding and font small.
    gtk_widget_set_size_request(widget, control.width * pixelsPerUnitX, control.height * pixelsPerUnitY);
    return widget;
}

// Files the widget where the handlers look for it. Cancel and the presets need no entry, as their
// click signal carries all that is needed.
void bindControl(const DialogControl& control, GtkWidget* widget) {
    switch (control.role) {
    case ControlRole::Ok: dialog.okButton = widget; break;
    case ControlRole::Sound: dialog.soundCheck = widget; break;
    case ControlRole::FullScreen: dialog.fullScreenCheck = widget; break;
    case ControlRole::Resolution: dialog.resolution[control.index] = widget; break;
    case ControlRole::ColorDepth: dialog.colorDepth[control.index] = widget; break;
    case ControlRole::Refresh: dialog.refresh[control.index] = widget; break;
    default: break;
    }
}

// Compact controls, so that texts fit the template's rectangles under any theme.
void applyDialogStyle() {
    GtkCssProvider* css = gtk_css_provider_new();
    // The selectors match the widget name that buildWindow gives the window, so the rules reach
    // this window and its children only. The provider is added for the whole screen.
    gtk_css_provider_load_from_data(css,
                                    "#zkt-config { font-size: 9pt; }\n"
                                    "#zkt-config button { padding: 0 4px; min-height: 0; }\n",
                                    -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen holds its own reference to the provider, so the local one can go.
    g_object_unref(css);
}

void buildWindow() {
    dialog.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_set_name(dialog.window, "zkt-config");
    gtk_window_set_title(GTK_WINDOW(dialog.window), dialogTitle);
    gtk_window_set_resizable(GTK_WINDOW(dialog.window), FALSE);
    gtk_window_set_type_hint(GTK_WINDOW(dialog.window), GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_window_set_position(GTK_WINDOW(dialog.window), GTK_WIN_POS_CENTER);
    GdkPixbuf* icon = createProgramIcon(48);
    gtk_window_set_icon(GTK_WINDOW(dialog.window), icon);
    // The window keeps its own reference to the icon.
    g_object_unref(icon);
    applyDialogStyle();

    GtkWidget* fixed = gtk_fixed_new();
    gtk_widget_set_size_request(fixed, dialogWidthUnits * pixelsPerUnitX, dialogHeightUnits * pixelsPerUnitY);
    gtk_container_add(GTK_CONTAINER(dialog.window), fixed);

    GList* focusChain = nullptr;
    // Lives outside the loop because a radio group spans several table entries.
    GtkWidget* groupLeader = nullptr;
    for (const DialogControl& control : dialogControls) {
        GtkWidget* widget = createControl(control, groupLeader);
        bindControl(control, widget);
        gtk_fixed_put(GTK_FIXED(fixed), widget, control.x * pixelsPerUnitX, control.y * pixelsPerUnitY);
        if (control.kind != ControlKind::GroupBox && control.kind != ControlKind::Label)
            focusChain = g_list_append(focusChain, widget);
    }
    // Tab follows the template's order, not the position on screen ("Default" sits above "60").
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_container_set_focus_chain(GTK_CONTAINER(fixed), focusChain);
    G_GNUC_END_IGNORE_DEPRECATIONS
    g_list_free(focusChain);

    // The hidden members join through button 0 of each group, so they can be made only after the
    // loop has bound the buttons. They are never put into the window, so showing all its widgets
    // does not reveal them.
    dialog.resolutionNone = hiddenRadioMember(dialog.resolution[0]);
    dialog.colorDepthNone = hiddenRadioMember(dialog.colorDepth[0]);
    dialog.refreshNone = hiddenRadioMember(dialog.refresh[0]);

    // GTK accepts a widget as the window's default only if it is allowed to be one, so this must
    // come first.
    gtk_widget_set_can_default(dialog.okButton, TRUE);
    gtk_window_set_default(GTK_WINDOW(dialog.window), dialog.okButton);
    g_signal_connect(dialog.window, "delete-event", G_CALLBACK(onDelete), nullptr);
    g_signal_connect(dialog.window, "key-press-event", G_CALLBACK(onKeyPress), nullptr);
}

}  // namespace

// The order matters: the window must exist before the desktop entry can be relabelled, detection
// must fill the values before the file is read over them, and the controls are set last from the
// merged result.
void runSettingsDialog() {
    buildWindow();
    dialog.desktop = queryDesktopMode(gdk_display_get_default());
    gtk_button_set_label(GTK_BUTTON(dialog.resolution[desktopResolutionIndex]), desktopEntryLabel(dialog.desktop).c_str());
    detectDesktopMode(dialog.desktop, dialog.values);
    // A stored choice overrides the detected one, field by field.
    readStoredValues(settingsFileName, dialog.values);
    valuesToControls();
    gtk_widget_show_all(dialog.window);
    gtk_widget_grab_focus(dialog.okButton);
    // Blocks until OK, Cancel, Escape or the close box calls gtk_main_quit.
    gtk_main();
    gtk_widget_destroy(dialog.window);
}
