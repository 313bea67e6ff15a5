#pragma once

// Makes Sleepy Squirrels' types known to QML: "LTTrial" and "Squirrel" in the module
// "LondonTowers" 1.0, and LondonTowersController (not creatable) in "EBComponents" 1.0.
// Safe to call more than once.
void registerLondonTowersQmlTypes();

// Makes Monkey Towers' types known to QML: "MTTrial" and "Monkey" in the module
// "MonkeyTowers" 1.0, and MonkeyTowersController (not creatable) in "EBComponents" 1.0.
// Safe to call more than once.
void registerMonkeyTowersQmlTypes();
