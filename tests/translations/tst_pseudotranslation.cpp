/*
 * Entry point for the pseudotranslation quick tests, built from the shared quick test setup.
 */
#include "quicktestsetup.h"
ZUVUZIZOV_QUICK_TEST_MAIN(pseudotranslation)
