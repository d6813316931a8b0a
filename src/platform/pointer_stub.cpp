// TEMPORARY on the browser branch, until the desktop branch's pointer presses arrive (they replace
// this file): a press is taken and means nothing yet.
#include "platform/pointer.h"

void QueuePointer(const PointerPress&) {}
