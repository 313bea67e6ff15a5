#pragma once

// Registers the stimulus engine's C++ types under the QML module "Stimulus" 1.0.
void registerStimulusQmlTypes();
