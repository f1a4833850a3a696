#pragma once

#include "SearchNum.h"

// Fills the EtherCAT counts of an agent search answer (USB master box, card PCIe, card USB) from
// any thread. The counts open and close the vendor libraries and read the masters' device maps,
// which only the GUI thread may do, so off the GUI thread they are queued to it and waited for at
// most waitMs (the box and the card's USB variant each guard themselves for 3000 ms). On the GUI
// thread they run at once. False when the GUI thread did not answer in time (or there is no
// application): the three counts are then 0 and the queued count is skipped when it comes up.
bool fillEcatCountsOnGuiThread(SearchNum &counts, int waitMs = 7000);
