#pragma once
// For a worker thread that paints ahead of need: called first on that thread, it lowers the
// thread's priority so that on a device with few cores it hardly delays a frame. It is not
// starved outright, as the lowest class would allow, since a frame may wait for the few
// instructions it spends holding a lock.

void GiveWayToOtherThreads();
