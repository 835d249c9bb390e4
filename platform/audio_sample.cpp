/*
 * Decodes Ogg Vorbis from a memory buffer through libvorbisfile, using custom read, seek and tell
 * callbacks that move a cursor over a MemoryFile. VorbisReader opens and clears the decoder
 * handle. DecodeVorbis checks the stream's format, then ReadStereo collects stereo frames at the
 * source rate. Resample converts them to the requested rate, and the AudioSample constructor
 * stores the result.
 */
#include "platform/audio_sample.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

struct MemoryFile {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

// Behaves like fread: only whole items are copied. With 10 bytes left and size 4, it copies 2
// items (8 bytes) and advances the position by 8. Returning 0 signals end of data.
size_t ReadMemory(void* buffer, size_t size, size_t count, void* source) {
    auto& file = *static_cast<MemoryFile*>(source);
    if (size == 0) {
        return 0;
    }
    const size_t left = file.bytes.size() - file.position;
    const size_t items = std::min(count, left / size);
    if (items == 0) {
        return 0;
    }
    std::memcpy(buffer, file.bytes.data() + file.position, items * size);
    file.position += items * size;
    return items;
}

// Follows fseek rules: SEEK_SET counts from 0, SEEK_CUR from the cursor and SEEK_END from the
// size. A target past the end or before the start returns -1 and leaves the position unchanged.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file.bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(file.position);
    } else if (whence == SEEK_END) {
        base = size;
    }
    if (offset > size - base || base + offset < 0) {
        return -1;
    }
    file.position = static_cast<size_t>(base + offset);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryFile*>(source)->position);
}

// Owns an open OggVorbis_File so every exit path clears it.
class VorbisReader {
public:
    explicit VorbisReader(std::span<const uint8_t> bytes) : file_{bytes, 0} {
        // There is no close callback because the bytes belong to the caller; only the cursor lives
        // here.
        const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
        // ov_open_callbacks returns 0 on success; any other result leaves open_ false, so the
        // destructor skips ov_clear.
        open_ = ov_open_callbacks(&file_, &vf_, nullptr, 0, callbacks) == 0;
    }
    ~VorbisReader() {
        if (open_) {
            ov_clear(&vf_);
        }
    }
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    bool IsOpen() const { return open_; }
    OggVorbis_File* File() { return &vf_; }

private:
    // vf_ keeps a pointer to this member through the callbacks, which is why the reader cannot be
    // copied.
    MemoryFile file_;
    OggVorbis_File vf_{};
    bool open_ = false;
};

constexpr int kMinRate = 1000;
constexpr int kMaxRate = 192000;

// Reads every frame of the stream as stereo at its own rate.
bool ReadStereo(OggVorbis_File* vf, int channels, long rate, std::vector<float>& out,
                std::string& error) {
    // This caps decoded length at the sample limit measured at the source rate: 44100 Hz gives
    // 44100 * 120 = 5292000 frames.
    const size_t maxFrames = static_cast<size_t>(rate) * AudioSample::kMaxSeconds;
    int holes = 0;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Each call yields at most 4096 frames per channel and reports the logical stream
        // (section) it came from.
        const long got = ov_read_float(vf, &pcm, 4096, &section);
        if (got == 0) {
            return true;
        }
        // Up to 63 holes in the data are skipped. The 64th falls through to the negative-result
        // check and fails the decode.
        if (got == OV_HOLE && ++holes < 64) {
            continue;
        }
        if (got < 0) {
            error = "damaged Ogg Vorbis data";
            return false;
        }
        const vorbis_info* info = ov_info(vf, section);
        // Chained streams must keep the first stream's channel count and rate, because one rate is
        // used for the whole sample and its resampling.
        if (info == nullptr || info->channels != channels || info->rate != rate) {
            error = "Ogg Vorbis stream changes its format";
            return false;
        }
        // out holds two floats per frame, so its size is halved before comparing against the frame
        // limit.
        if (out.size() / 2 + static_cast<size_t>(got) > maxFrames) {
            error = "sample longer than " + std::to_string(AudioSample::kMaxSeconds) + " s";
            return false;
        }
        // Mono duplicates channel 0 into the right side; streams with more channels keep only the
        // first two.
        const float* right = pcm[channels > 1 ? 1 : 0];
        for (long i = 0; i < got; ++i) {
            out.push_back(pcm[0][i]);
            out.push_back(right[i]);
        }
    }
}

// Linear interpolation; good enough for short effects recorded near the output rate.
std::vector<float> Resample(const std::vector<float>& in, long from, int to) {
    const size_t inFrames = in.size() / 2;
    if (from == to || inFrames == 0) {
        return in;
    }
    // The output length is truncated to whole frames. For example, 1000 frames from 44100 to 48000
    // Hz gives 1088 frames with a step of 0.91875 source frames.
    const auto outFrames = static_cast<size_t>(static_cast<double>(inFrames) * to / static_cast<double>(from));
    std::vector<float> out(outFrames * 2);
    const double step = static_cast<double>(from) / to;
    for (size_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * step;
        // Both neighbours are clamped to the last frame, so the final output frames never read
        // past the input.
        const auto j = std::min(static_cast<size_t>(pos), inFrames - 1);
        const size_t k = std::min(j + 1, inFrames - 1);
        const auto t = static_cast<float>(pos - static_cast<double>(j));
        for (size_t c = 0; c < 2; ++c) {
            out[i * 2 + c] = in[j * 2 + c] * (1.0f - t) + in[k * 2 + c] * t;
        }
    }
    return out;
}

}  // namespace

AudioSample::AudioSample(std::vector<float> interleavedStereo) : frames_(std::move(interleavedStereo)) {
    // A trailing odd float is dropped so the data holds only whole frames: 5 floats become 4.
    frames_.resize(frames_.size() / 2 * 2);
}

bool AudioSample::DecodeVorbis(std::span<const uint8_t> file, int rate, AudioSample& out,
                               std::string& error) {
    VorbisReader reader(file);
    if (!reader.IsOpen()) {
        error = "not an Ogg Vorbis file";
        return false;
    }
    const vorbis_info* info = ov_info(reader.File(), -1);
    if (info == nullptr || info->channels < 1 || info->rate < kMinRate || info->rate > kMaxRate) {
        error = "unsupported Ogg Vorbis format";
        return false;
    }
    std::vector<float> stereo;
    if (!ReadStereo(reader.File(), info->channels, info->rate, stereo, error)) {
        return false;
    }
    // out is assigned only here, so it stays untouched on every failure path.
    out = AudioSample(Resample(stereo, info->rate, rate));
    return true;
}

}  // namespace platform
