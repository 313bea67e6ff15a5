#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

struct GameDescriptor;

namespace fuzz {

// One application object, settings in a scratch home, no debug output.
void initialize();

// Writes the input as a data file of the game, runs a fresh processor over it
// and checks what the summary file gained: one row (or, for Jack in the Box, whole
// rows) on success, nothing on failure except a new file's column line.
void runProcessor(const GameDescriptor &game, const uint8_t *data, size_t size);

} // namespace fuzz
