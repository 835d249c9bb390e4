/*
 * Turns a Module into XM file bytes in one pass. Write checks the module-wide limits, then
 * WriteHeader, one WritePattern per pattern and one WriteInstrument per instrument append in that
 * order to a single Bytes buffer, which is moved out as the result. Every multi-byte field is
 * little-endian. Patterns are packed cell by cell. Each instrument header is padded to a fixed
 * size before its sample headers and delta-coded sample data follow. NoteOfMidiKey and TuneSample
 * stand apart; callers use them to fill notes and sample tuning before writing.
 */
#include "tools/gwdata/sound/xm_writer.h"

#include <cmath>
#include <stdexcept>

namespace gwdata::sound::xm {
namespace {

// WriteHeader writes exactly these 20 bytes (the size field itself and eight 16-bit fields) before
// the 256-byte order table, so the two must change together.
constexpr uint32_t kHeaderSize = 276;  // from the header-size field: 20 bytes, then 256 orders
// WriteInstrument writes 241 bytes of fields and zero-pads the rest of these 263, counted from the
// header's own start.
constexpr uint32_t kInstrumentHeaderSize = 263;
// Matches what each sample header below takes: 4+4+4 for length and loop, six single bytes and a
// 22-byte name.
constexpr uint32_t kSampleHeaderSize = 40;
constexpr uint8_t kSample16Bit = 0x10;
constexpr uint8_t kEnvelopeOn = 1, kEnvelopeSustain = 2;
constexpr size_t kMaxSamplesPerInstrument = 16;

// Growing byte buffer: U16 and U32 write the low half first, and Text always writes exactly
// `width` bytes, cutting longer text and zero-filling shorter.
class Bytes {
public:
  void U8(uint32_t v) { out_.push_back(static_cast<uint8_t>(v)); }
  void U16(uint32_t v) { U8(v & 0xff), U8(v >> 8); }
  void U32(uint32_t v) { U16(v & 0xffff), U16(v >> 16); }
  void Text(const std::string& text, size_t width) {
    for (size_t k = 0; k < width; ++k) {
      U8(k < text.size() ? static_cast<uint8_t>(text[k]) : 0);
    }
  }
  void Zeros(size_t count) { out_.insert(out_.end(), count, 0); }
  size_t Size() const { return out_.size(); }
  std::vector<uint8_t>& Data() { return out_; }

private:
  std::vector<uint8_t> out_;
};

// The lead-in before the size field is 17+20+1+20+2 = 60 bytes; the order table always has 256
// entries, with unused slots zero.
void WriteHeader(Bytes& out, const Module& m) {
  out.Text("Extended Module: ", 17);
  out.Text(m.name, 20);
  out.U8(0x1a);
  out.Text("Gull Wake gwdata", 20);
  out.U16(0x0104);
  out.U32(kHeaderSize);
  out.U16(static_cast<uint32_t>(m.orders.size()));
  out.U16(static_cast<uint32_t>(m.restart));
  out.U16(static_cast<uint32_t>(m.channels));
  out.U16(static_cast<uint32_t>(m.patterns.size()));
  out.U16(static_cast<uint32_t>(m.instruments.size()));
  out.U16(1);  // linear frequency table
  out.U16(static_cast<uint32_t>(m.speed));
  out.U16(static_cast<uint32_t>(m.bpm));
  for (size_t k = 0; k < 256; ++k) {
    out.U8(k < m.orders.size() ? m.orders[k] : 0);
  }
}

// Packed cells: a flag byte (bit 7 set, bits 0-4 say which of the five fields follow).
void WritePattern(Bytes& out, const Pattern& p, int channels) {
  // Cells are packed into a scratch buffer first because the pattern header needs the packed size.
  // Note 49 with instrument 1 and nothing else packs as flags 0x83, then 49, 1; an empty cell is
  // the single byte 0x80.
  Bytes data;
  for (const Cell& c : p.cells) {
    const uint8_t fields[5] = {c.note, c.instrument, c.volume, c.effect, c.parameter};
    uint32_t flags = 0x80;
    for (uint32_t k = 0; k < 5; ++k) {
      flags |= fields[k] != 0 ? 1u << k : 0u;
    }
    data.U8(flags);
    for (uint8_t field : fields) {
      if (field != 0) {
        data.U8(field);
      }
    }
  }
  // Checked after packing but before anything of this pattern reaches `out`.
  if (p.cells.size() != static_cast<size_t>(p.rows * channels)) {
    throw std::runtime_error("a pattern's cells do not fill its rows");
  }
  // Header length 9 = 4 + 1 (packing type 0) + 2 (rows) + 2 (packed size).
  out.U32(9);
  out.U8(0);
  out.U16(static_cast<uint32_t>(p.rows));
  out.U16(static_cast<uint32_t>(data.Size()));
  out.Data().insert(out.Data().end(), data.Data().begin(), data.Data().end());
}

void WriteInstrument(Bytes& out, const Instrument& in) {
  if (in.samples.empty() || in.samples.size() > kMaxSamplesPerInstrument) {
    throw std::runtime_error("instrument \"" + in.name + "\" needs 1 to 16 samples");
  }
  const size_t start = out.Size();
  out.U32(kInstrumentHeaderSize);
  out.Text(in.name, 22);
  out.U8(0);
  out.U16(static_cast<uint32_t>(in.samples.size()));
  out.U32(kSampleHeaderSize);
  // Each of the 96 key-map entries must name an existing sample; the default all-zero map sends
  // every note to sample 0.
  for (uint8_t s : in.keymap) {
    if (s >= in.samples.size()) {
      throw std::runtime_error("instrument \"" + in.name + "\" maps a note to a missing sample");
    }
    out.U8(s);
  }
  // Volume envelope: full volume held at its sustain point until key-off, then the fade-out.
  out.U16(0), out.U16(64), out.U16(1), out.U16(64);
  // With the two points written above, this fills the 12 volume-envelope points of 4 bytes each.
  out.Zeros(40);
  out.Zeros(48);  // no panning envelope
  out.U8(2), out.U8(0);           // points: volume, panning
  out.U8(1), out.U8(0), out.U8(0);  // volume sustain point, loop start, loop end
  out.U8(0), out.U8(0), out.U8(0);  // panning sustain point, loop start, loop end
  out.U8(kEnvelopeOn | kEnvelopeSustain), out.U8(0);
  out.Zeros(4);  // no vibrato
  out.U16(in.fadeout);
  out.Zeros(start + kInstrumentHeaderSize - out.Size());
  for (const Sample& s : in.samples) {
    // Length in bytes, two per 16-bit value, as the 16-bit flag below requires.
    out.U32(static_cast<uint32_t>(s.data.size() * 2));
    out.U32(0), out.U32(0);  // no loop
    out.U8(s.volume);
    out.U8(static_cast<uint8_t>(s.finetune));
    out.U8(kSample16Bit);
    out.U8(s.panning);
    out.U8(static_cast<uint8_t>(s.relativeNote));
    out.U8(0);
    out.Text(s.name, 22);
  }
  // Sample data as differences from the previous value.
  for (const Sample& s : in.samples) {
    // Deltas restart at 0 for each sample and wrap through int16_t: 100 then 90 are stored as 100
    // and -10 (0xFFF6).
    int16_t previous = 0;
    for (int16_t v : s.data) {
      out.U16(static_cast<uint16_t>(static_cast<int16_t>(v - previous)));
      previous = v;
    }
  }
}

}  // namespace

// Key 12 is C-0 (note 1), so key 60 gives 49 (C-4); keys below 12 or above 107 give 0.
uint8_t NoteOfMidiKey(int key) {
  const int note = key - 11;
  return note >= 1 && note <= 96 ? static_cast<uint8_t>(note) : 0;
}

void TuneSample(Sample& sample, int rate, int rootKey) {
  // A sample with relative note 0 plays at 8363 Hz on C-4; each semitone is a factor 2^(1/12).
  const double semitones = 12 * std::log2(rate / 8363.0) + 60 - rootKey;
  // Taking the floor keeps the finetune in 0..127. For 44100 Hz at key 60, semitones is about
  // 28.78, giving relative note 28 and finetune 100; a fraction that rounds to 128 moves to the
  // next semitone with finetune 0.
  const int whole = static_cast<int>(std::floor(semitones));
  int fine = static_cast<int>(std::lround((semitones - whole) * 128));
  int relative = whole;
  if (fine > 127) {
    fine -= 128, ++relative;
  }
  if (relative < -96 || relative > 95) {
    throw std::runtime_error("sample \"" + sample.name + "\" is out of the module's pitch range");
  }
  sample.relativeNote = static_cast<int8_t>(relative);
  sample.finetune = static_cast<int8_t>(fine);
}

std::vector<uint8_t> Write(const Module& m) {
  // Pattern lengths are checked per pattern while writing, so a bad pattern throws after the
  // header is built but before anything is returned.
  if (m.channels < 2 || m.channels > kMaxChannels || m.channels % 2 != 0) {
    throw std::runtime_error("module \"" + m.name + "\" needs an even number of 2 to 32 channels");
  }
  if (m.orders.empty() || m.orders.size() > 256 || m.patterns.size() > 256 || m.instruments.size() > 128) {
    throw std::runtime_error("module \"" + m.name + "\" has too many or no orders, patterns or instruments");
  }
  for (uint8_t order : m.orders) {
    if (order >= m.patterns.size()) {
      throw std::runtime_error("module \"" + m.name + "\" orders a missing pattern");
    }
  }
  Bytes out;
  WriteHeader(out, m);
  for (const Pattern& p : m.patterns) {
    if (p.rows < 1 || p.rows > kMaxRows) {
      throw std::runtime_error("module \"" + m.name + "\" has a pattern of a bad length");
    }
    WritePattern(out, p, m.channels);
  }
  for (const Instrument& in : m.instruments) {
    WriteInstrument(out, in);
  }
  return std::move(out.Data());
}

}  // namespace gwdata::sound::xm
