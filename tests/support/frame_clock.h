// Game time for runs driven by scripted ticks: a sixtieth of a second for
// each frame the driver counts, so the measured frame rate is 60 and the
// stage clock advances as in play, however fast the run goes.
#pragma once

// Installs the clock over the driver's frame counter; clock_set(nullptr)
// takes it away.
void frame_clock_set(const long *frames);
