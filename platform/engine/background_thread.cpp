/*
 * Gives the calling thread alone the nice value 19, the lowest priority of that scale; outside
 * Linux it does nothing.
 */
#include "platform/engine/background_thread.h"

#include <sys/resource.h>
#include <unistd.h>

void GiveWayToOtherThreads() {
#ifdef __linux__
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}
