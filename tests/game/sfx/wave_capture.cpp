// The engine's capture of the mixer output, built into this program too, so
// levels here are measured the same way as the engine's own.
#include "tests/engine/audio/wave_capture.cpp"
