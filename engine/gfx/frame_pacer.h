#pragma once
// Keeps the GL queue to one frame in flight where nothing else does. A
// window's swap makes the driver wait for the frame before last; an
// offscreen surface's swap is a no-op, so with a software rasteriser the
// main thread would queue frame after frame while the rasteriser's threads
// fall behind, and memory and the measured frame times run away. After each
// frame this waits for the previous frame's fence and sets one for this
// frame, as a double-buffered swap chain would.
namespace eng {

class FramePacer {
  public:
    FramePacer() = default;
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // Call once a frame, after its last draw, with the GL context current.
    void frame_done();
    // Drops the pending fence; call while the context is still current.
    void reset();

  private:
    void* fence_ = nullptr;  // the previous frame's GLsync
};

}  // namespace eng
