/*
 * Builds audio test data in memory: an Ogg Vorbis sine tone encoded with libvorbis and libogg, a
 * hand-laid ProTracker module, and an RMS measure. Encoder owns the libvorbis and libogg states
 * for one stream. EncodeVorbisTone writes the three header packets first, then feeds the signal in
 * chunks and drains after each one. It ends with a zero-length write and a last drain, so the
 * output is a complete stream.
 */
#include "audio_fixtures.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gw::test {
namespace {

// Writing the page header and then its body gives the page exactly as it appears in an Ogg file.
void AppendPage(const ogg_page& page, std::vector<uint8_t>& out) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};

    // Uses VBR quality 0.5 and stream serial number 7. Each state is set up from the one before
    // it, and the destructor clears them in reverse order.
    Encoder(int rate, int channels) {
        vorbis_info_init(&info);
        vorbis_encode_init_vbr(&info, channels, rate, 0.5f);
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 7);
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    // Vorbis needs its identification, comment and codebook packets before any audio. Flushing
    // puts them on pages of their own ahead of the first audio page.
    void WriteHeaders(std::vector<uint8_t>& out) {
        ogg_packet id, comments, books;
        vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &books);
        ogg_stream_packetin(&stream, &id);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &books);
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) {
            AppendPage(page, out);
        }
    }

    // Takes each block that the analysis has ready, passes it through bitrate management and turns
    // the resulting packets into full pages. The final flush also writes a partly filled page, so
    // every byte appended so far belongs to a complete page.
    void Drain(std::vector<uint8_t>& out) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(page, out);
                }
            }
        }
        while (ogg_stream_flush(&stream, &page) != 0) {
            AppendPage(page, out);
        }
    }
};

}  // namespace

std::vector<uint8_t> EncodeVorbisTone(double hz, double seconds, int rate, int channels,
                                      float amplitude) {
    Encoder encoder(rate, channels);
    std::vector<uint8_t> out;
    encoder.WriteHeaders(out);
    // Truncates toward zero. For example, 0.5 s at 44100 Hz gives 22050 frames.
    const int frames = static_cast<int>(seconds * rate);
    for (int done = 0; done < frames;) {
        // Feeds at most 1024 frames per call. For example, 22050 frames go in as 21 full chunks
        // and a last chunk of 546.
        const int n = std::min(1024, frames - done);
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, n);
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(done + i) / rate;
            const auto v = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * t));
            for (int c = 0; c < channels; ++c) {
                // Every channel gets the same value, so a stereo tone is the same on both sides.
                buffer[c][i] = v;
            }
        }
        vorbis_analysis_wrote(&encoder.dsp, n);
        encoder.Drain(out);
        done += n;
    }
    // Writing zero frames marks the end of the input, so the encoder flushes the remaining audio
    // and ends the stream.
    vorbis_analysis_wrote(&encoder.dsp, 0);
    encoder.Drain(out);
    return out;
}

std::vector<uint8_t> MakeModule(bool constant, int voices) {
    // The 1084-byte header is a 20-byte title, 31 sample headers of 30 bytes each, the song length
    // and restart bytes, a 128-entry order table and the 4-byte format tag. A pattern is 64 rows ×
    // 4 channels × 4 bytes = 1024 bytes.
    constexpr size_t kHeader = 1084;
    constexpr size_t kPattern = 64 * 4 * 4;
    constexpr size_t kSampleBytes = 64;
    std::vector<uint8_t> mod(kHeader + 2 * kPattern + kSampleBytes, 0);
    const char title[] = "gull wake test";
    std::copy(title, title + sizeof(title) - 1, mod.begin());
    // Sample 1: 32 words long, volume 64, looped over its whole length.
    uint8_t* sample = &mod[20];
    // Bytes 22–23 and 28–29 are big-endian word counts, so 32 words make 64 bytes. The loop start
    // at bytes 26–27 stays 0, so the loop covers the whole sample.
    sample[22] = 0;
    sample[23] = kSampleBytes / 2;
    sample[25] = 64;
    sample[28] = 0;
    sample[29] = kSampleBytes / 2;
    mod[950] = 2;    // song length: two orders
    mod[951] = 127;  // restart byte
    mod[952] = 0;    // order 0 -> pattern 0
    mod[953] = 1;    // order 1 -> pattern 1
    std::copy_n("M.K.", 4, mod.begin() + 1080);
    // Row 0 of each pattern: sample 1 at period 428, from channel 0 (pattern 0) or 1 (pattern 1).
    for (size_t pattern = 0; pattern < 2; ++pattern) {
        for (size_t v = 0; v < static_cast<size_t>(voices); ++v) {
            // The channel is (pattern + v) % 4, so with one voice pattern 0 uses channel 0 and
            // pattern 1 uses channel 1. More than four voices wrap onto cells that are already
            // written.
            uint8_t* cell = &mod[kHeader + pattern * kPattern + ((pattern + v) % 4) * 4];
            // The low nibble of byte 0 and byte 1 form the period 0x1AC = 428. The high nibble of
            // byte 2 is the sample number, 1, and the zero low nibble with byte 3 means no effect.
            cell[0] = 0x01;
            cell[1] = 0xAC;
            cell[2] = 0x10;
        }
    }
    uint8_t* data = &mod[kHeader + 2 * kPattern];
    for (size_t i = 0; i < kSampleBytes; ++i) {
        const bool high = constant || (i % 16) < 8;
        // 100 and -100 are signed 8-bit values. In square-wave mode the level flips every 8 bytes,
        // giving a 16-byte period.
        data[i] = static_cast<uint8_t>(high ? 100 : -100);
    }
    return mod;
}

double Rms(const std::vector<float>& data, size_t first, size_t step, size_t count) {
    double sum = 0;
    size_t n = 0;
    // Stops at the end of the data or after count values, where a count of 0 means no limit.
    for (size_t i = first; i < data.size() && (count == 0 || n < count); i += step, ++n) {
        sum += static_cast<double>(data[i]) * data[i];
    }
    // An empty selection returns 0 instead of dividing by zero.
    return n == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(n));
}

}  // namespace gw::test
