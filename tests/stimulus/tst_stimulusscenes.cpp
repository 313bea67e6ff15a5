/*
 * Runs the stimulus_scenes QML tests through the project's quick-test main.
 */
#include "quicktestsetup.h"
ZUVUZIZOV_QUICK_TEST_MAIN(stimulus_scenes)
