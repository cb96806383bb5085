#pragma once

// An information box with an OK button and no owner window; returns when it is dismissed.
void showMessageBox(const char* text, const char* caption);
