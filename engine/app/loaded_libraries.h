#pragma once
// Shared libraries loaded at run time (the GL driver and its compiler, the
// sound back end) are unloaded again when SDL shuts down. Memory they keep in
// their own globals is then reachable from nowhere, and a leak checker run at
// exit reports it, with no library name left to suppress it by. Marking every
// loaded library as never to be unloaded keeps them, and their memory, until
// the process ends, which is when the system frees them anyway.
namespace eng {

void keep_loaded_libraries();

}  // namespace eng
