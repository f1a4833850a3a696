#pragma once

// Number of slaves behind the USB EtherCAT master box; 0 when the box cannot be reached or does
// not confirm PRE_OP. The count runs on a worker waited for at most guardMs; the library link is
// closed afterwards in every case. A running box device answers from its own count instead, so the
// link is never closed under it. GUI thread.
int countUsbBoxSlaves(unsigned guardMs = 3000);
