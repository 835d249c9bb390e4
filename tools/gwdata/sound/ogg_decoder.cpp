/*
 * Decodes a whole Ogg Vorbis file held in memory. libvorbisfile reads it through the Read, Seek
 * and Tell callbacks over a Reader cursor, and the decoded frames are collected as interleaved
 * floats. The Reader must stay alive until ov_clear, which both exit paths after opening call.
 */
#include "tools/gwdata/sound/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace gwdata::sound {
namespace {

struct Reader {
  const std::vector<uint8_t>* file;
  size_t at = 0;
};

size_t Read(void* out, size_t size, size_t count, void* source) {
  auto* reader = static_cast<Reader*>(source);
  // Copies at most what remains after the cursor; at the end this is 0, which libvorbisfile takes
  // as end of file.
  const size_t bytes = std::min(size * count, reader->file->size() - reader->at);
  std::memcpy(out, reader->file->data() + reader->at, bytes);
  reader->at += bytes;
  // Returns whole items, as fread does; a zero item size gives 0 instead of dividing.
  return size == 0 ? 0 : bytes / size;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* reader = static_cast<Reader*>(source);
  const auto size = static_cast<ogg_int64_t>(reader->file->size());
  ogg_int64_t to = offset;
  if (whence == SEEK_CUR) {
    to += static_cast<ogg_int64_t>(reader->at);
  } else if (whence == SEEK_END) {
    to += size;
  }
  // Positions before the start or past the end are refused with -1; the end itself (to == size) is
  // allowed.
  if (to < 0 || to > size) {
    return -1;
  }
  reader->at = static_cast<size_t>(to);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

}  // namespace

std::optional<DecodedOgg> DecodeOgg(const std::vector<uint8_t>& file, std::string& error) {
  Reader reader{&file};
  OggVorbis_File vf;
  const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks) != 0) {
    error = "not an Ogg Vorbis stream";
    return std::nullopt;
  }
  DecodedOgg decoded;
  const vorbis_info* info = ov_info(&vf, -1);
  decoded.channels = info->channels;
  decoded.rate = static_cast<int>(info->rate);
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long got = ov_read_float(&vf, &pcm, 4096, &section);
    if (got < 0) {
      error = "a damaged packet";
      ov_clear(&vf);
      return std::nullopt;
    }
    if (got == 0) {
      break;
    }
    for (long k = 0; k < got; ++k) {
      for (int c = 0; c < decoded.channels; ++c) {
        decoded.samples.push_back(pcm[c][k]);
      }
    }
  }
  ov_clear(&vf);
  return decoded;
}

}  // namespace gwdata::sound
