/*
 * Expands the quick-test main macro from quicktestsetup.h for processing_screen.
 */
#include "quicktestsetup.h"
ZUVUZIZOV_QUICK_TEST_MAIN(processing_screen)
