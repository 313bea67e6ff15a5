/*
 * Registers FrameGrabber as a QML type in ResourceTests 1.0, then runs the resources_sprites quick
 * tests.
 */
#include "framegrabber.h"
#include "quicktestsetup.h"

#include <QtQml>

int main(int argc, char **argv)
{
    qmlRegisterType<FrameGrabber>("ResourceTests", 1, 0, "FrameGrabber");
    return runQuickTests(argc, argv, "resources_sprites", QUICK_TEST_SOURCE_DIR);
}
