#pragma once
// Threads that paint ahead of need run beside the frames: on a device with few cores they
// must hardly delay a frame, or the work meant to shorten one lengthens others.

// Called on the worker itself: it gives way to every other thread. It is not starved
// outright, as the lowest class would allow, since a frame may wait for the few instructions
// it spends holding a lock, and the main thread's rest between frames leaves it time.
void GiveWayToOtherThreads();
