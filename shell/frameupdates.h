#pragma once

// Asks the platform to deliver window updates at once instead of batching them on a
// short idle timer, so a stimulus reaches the screen a few milliseconds sooner after its
// time is logged. Call before the application object exists; an explicit setting in
// the environment is kept.
void requestImmediateFrameUpdates();
