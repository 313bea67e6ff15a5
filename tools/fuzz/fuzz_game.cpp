// Every processor of the registry: with --game=<id> the input is a data file of that
// game; without it, the input's first byte picks the game and the rest is the file.
#include "fuzzsupport.h"

#include "processing/gameregistry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const GameDescriptor *chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialize();
    // libFuzzer leaves arguments starting with "--" to the target.
    for (int i = 1; i < *argc; ++i) {
        const char *argument = (*argv)[i];
        if (std::strncmp(argument, "--game=", 7) != 0)
            continue;
        chosen = GameRegistry::find(QString::fromUtf8(argument + 7));
        if (!chosen) {
            std::fprintf(stderr, "no game %s in the registry\n", argument + 7);
            std::exit(2);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (chosen) {
        fuzz::runProcessor(*chosen, data, size);
    } else if (size > 0) {
        const auto &games = GameRegistry::games();
        fuzz::runProcessor(games.at(data[0] % games.size()), data + 1, size - 1);
    }
    return 0;
}
