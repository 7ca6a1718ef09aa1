#pragma once
// A sound file decoded piece by piece, for music and voice: a track switch
// costs one small chunk of decoding, never the whole file. A looping stream
// wraps to the first sample when it reaches the end. In the browser an MP3
// is decoded whole by the browser instead (see browser_decode.h); until its
// answer comes the stream is pending and reads nothing.
#include <filesystem>
#include <memory>
#include <vector>

namespace eng {

struct BrowserDecode;

class SoundStream {
  public:
    // nullptr (with a log line) when the file is missing or unreadable.
    static std::unique_ptr<SoundStream> open(const std::filesystem::path& path, bool loop);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    const std::filesystem::path& path() const { return path_; }
    int rate() const;
    int channels() const;
    bool looping() const { return loop_; }
    bool finished() const { return finished_; }
    // Waiting for the browser's decoder: no layout known, nothing to read yet.
    bool pending() const;

    // Up to max_frames interleaved float frames into out (resized to what
    // was read). Returns the frame count; 0 once a one-shot stream is done.
    size_t read(size_t max_frames, std::vector<float>& out);

  private:
    SoundStream() = default;
    bool rewind();
    size_t read_decoded(size_t max_frames, std::vector<float>& out);
    std::filesystem::path path_;
    std::shared_ptr<BrowserDecode> decoded_;
    size_t cursor_ = 0;  // frames of decoded_ read
    void* file_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    bool loop_ = false;
    bool finished_ = false;
};

}  // namespace eng
