/*
 * On Linux, gives the calling thread the weakest nice value, 19.
 */
#include "platform/engine/worker_priority.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

void GiveWayToOtherThreads() {
#ifdef __linux__
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}
