/*
 * Encodes mono floats as one Ogg Vorbis stream in memory. The three header packets go out first,
 * then the samples reach the analyser in chunks of kBlock, and Drain moves each finished packet
 * into the Ogg stream and each full page into bytes. An empty write then marks the end of the
 * stream, and a flush emits the last, partial page.
 */
#include "tools/gwdata/sound/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace gwdata::sound {
namespace {

constexpr float kQuality = 0.4f;
constexpr size_t kBlock = 1024;

// The encoder's structures, cleared in reverse order of their setup.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  std::vector<uint8_t> bytes;

  Encoder() { vorbis_info_init(&info); }
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // A page on the wire is its header bytes followed directly by its body bytes.
  void Append(const ogg_page& page) {
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
  }
  void Drain() {
    ogg_packet packet;
    ogg_page page;
    // Loops while the analyser has a block ready. Pages are taken here only once full, so a
    // partial page stays in the stream until the final flush.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          Append(page);
        }
      }
    }
  }
};

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(const Mono& samples, int serial) {
  Encoder enc;
  if (vorbis_encode_init_vbr(&enc.info, 1, kRate, kQuality) != 0) {
    throw std::runtime_error("the Vorbis encoder refuses its settings");
  }
  vorbis_comment_init(&enc.comment);
  vorbis_analysis_init(&enc.dsp, &enc.info);
  vorbis_block_init(&enc.dsp, &enc.block);
  ogg_stream_init(&enc.stream, serial);
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&enc.stream, &header);
  ogg_stream_packetin(&enc.stream, &comments);
  ogg_stream_packetin(&enc.stream, &codebooks);
  ogg_page page;
  // Flushing makes the headers end a page, so the audio begins on a fresh page, as Vorbis streams
  // require.
  while (ogg_stream_flush(&enc.stream, &page) != 0) {
    enc.Append(page);
  }
  for (size_t at = 0; at < samples.size(); at += kBlock) {
    // The last chunk takes the remainder: 2500 samples go in as 1024, 1024 and 452. Empty input
    // skips the loop and gives little more than the headers.
    const size_t count = std::min(kBlock, samples.size() - at);
    float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(count));
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), count, buffer[0]);
    vorbis_analysis_wrote(&enc.dsp, static_cast<int>(count));
    enc.Drain();
  }
  vorbis_analysis_wrote(&enc.dsp, 0);
  enc.Drain();
  while (ogg_stream_flush(&enc.stream, &page) != 0) {
    enc.Append(page);
  }
  return enc.bytes;
}

}  // namespace gwdata::sound
