#pragma once

// An information box with an OK button and no owner window; returns when it is dismissed.
void showMessageBox(const char* text, const char* caption);
// The same with the error icon.
void showErrorBox(const char* text, const char* caption);
