#pragma once
// A volume ramp, linear in decibels, advanced by the caller's clock. It
// keeps its own time instead of riding on the scene tree, so a music fade
// carries on while the game is paused.
namespace eng {

class VolumeFade {
  public:
    VolumeFade() = default;
    VolumeFade(float from_db, float to_db, double seconds)
        : from_(from_db), to_(to_db), seconds_(seconds), running_(true) {}

    bool running() const { return running_; }
    void cancel() { running_ = false; }
    // Advances by dt and returns the volume now; stops running at the end.
    float advance(double dt);

  private:
    float from_ = 0.0f;
    float to_ = 0.0f;
    double seconds_ = 0.0;
    double elapsed_ = 0.0;
    bool running_ = false;
};

}  // namespace eng
