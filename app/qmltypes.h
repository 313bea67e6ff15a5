#pragma once

// Registers the types start-up offers to QML under "EBComponents" 1.0.
void registerStartupQmlTypes();

// Loads the bundled fonts and maps the family names the scenes use onto them; once.
void loadApplicationFonts();

// Gives every window the desktop entry's icon.
void setApplicationIcon();
