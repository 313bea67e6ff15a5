/*
 * Hands each input, unchanged, to the processor run under the id stroop.
 */
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::runProcessor(QStringLiteral("stroop"), data, size);
    return 0;
}
