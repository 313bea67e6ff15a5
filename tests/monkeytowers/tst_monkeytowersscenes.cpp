/*
 * Runs the monkeytowers_scenes Quick tests through the shared test main.
 */
#include "quicktestsetup.h"
ZUVUZIZOV_QUICK_TEST_MAIN(monkeytowers_scenes)
