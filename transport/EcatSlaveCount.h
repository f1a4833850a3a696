#pragma once

// Number of joint modules behind the card library's master of device type devType (1 the PCIe
// card, 0 its USB variant); 0 when the master cannot be opened. A running card master answers
// from its own map: counting never closes or re-opens the library under a running bus.
// guardMs > 0 runs the count on a worker that is waited for at most that long. GUI thread.
int countCardSlaves(int devType, unsigned guardMs);
