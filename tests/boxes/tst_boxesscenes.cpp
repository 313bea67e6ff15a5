/*
 * Declares the boxes_scenes quick test entry point through the shared setup macro.
 */
#include "quicktestsetup.h"
ZUVUZIZOV_QUICK_TEST_MAIN(boxes_scenes)
