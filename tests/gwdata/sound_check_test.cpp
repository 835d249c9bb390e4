/*
 * Checks the sound checker by building content indexes from generated Ogg tones and XM modules,
 * running CheckSounds on them and looking for expected lines in the joined problem list.
 * CompleteSounds builds an index that passes; each case leaves out one sound and adds its own
 * bytes under that name instead, so one broken sound is tested against otherwise good content. The
 * recipe test checks that every sound the game plays is made exactly once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "tools/gwdata/data_entry.h"
#include "tools/gwdata/sound/ogg_encoder.h"
#include "tools/gwdata/sound/sound_build.h"
#include "tools/gwdata/sound/sound_check.h"
#include "tools/gwdata/sound/xm_writer.h"

namespace gwdata {
namespace {

// A 0.5 s, 500 Hz tone; level 0 gives silence, and a level above clipAt is cut flat at its peaks.
std::vector<uint8_t> Ogg(float level, float clipAt = 1.0f) {
  sound::Mono tone(sound::Frames(0.5));
  for (size_t k = 0; k < tone.size(); ++k) {
    const double v = level * std::sin(2 * std::numbers::pi * 500 * static_cast<double>(k) / sound::kRate);
    tone[k] = std::clamp(static_cast<float>(v), -clipAt, clipAt);
  }
  return sound::EncodeOggVorbis(tone, 1);
}

// A module of `orders` 64-row patterns at 125 BPM (7.68 s each), one long note in each.
std::vector<uint8_t> Module(int orders) {
  sound::xm::Module m;
  m.channels = 2;
  sound::xm::Instrument in;
  sound::xm::Sample s;
  // The sample lasts 8 s, longer than one 7.68 s pattern, so the note sounds through the whole
  // pattern.
  for (int k = 0; k < 44100 * 8; ++k) {
    s.data.push_back(static_cast<int16_t>(8000 * std::sin(k * 0.06)));
  }
  in.samples.push_back(s);
  m.instruments.push_back(in);
  for (int k = 0; k < orders; ++k) {
    sound::xm::Pattern p;
    p.cells.resize(128);
    // Note 49 is the XM note for MIDI key 60, on instrument 1.
    p.cells[0] = {49, 1, 0, 0, 0};
    m.patterns.push_back(p);
    m.orders.push_back(static_cast<uint8_t>(k));
  }
  return sound::xm::Write(m);
}

// Every sound the game names but `except`, each a good tone, and a title music that passes.
ContentIndex CompleteSounds(const std::string& except = "") {
  ContentIndex index;
  const std::vector<uint8_t> good = Ogg(0.3f);
  for (const std::string& name : GameSoundNames()) {
    // Only the Ogg sounds go in here; the title music is added separately below, and except keeps
    // one name out so a case can add its own bytes for it.
    if (name.ends_with(".ogg") && name != except) {
      index.Add(name, good);
    }
  }
  if (except != "vibe-bgm.mo3") {
    // The passing title music has 24 orders; the case with 12 orders is reported.
    index.Add("vibe-bgm.mo3", Module(24));
  }
  return index;
}

std::string Problems(const ContentIndex& index) {
  CheckProblems problems;
  CheckSounds(index, problems);
  std::string all;
  // One line per problem, so a search finds each message whole.
  for (const std::string& line : problems.List()) {
    all += line + "\n";
  }
  return all;
}

TEST(SoundCheck, CompleteSoundsPass) { EXPECT_EQ(Problems(CompleteSounds()), ""); }

TEST(SoundCheck, FindsWhatIsWrongWithEachSound) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* problem;
  } cases[] = {
      {"PutFishka.ogg", Ogg(0.0f), "PutFishka.ogg: is silent"},
      {"Bomb.ogg", Ogg(3.0f), "Bomb.ogg: is clipped"},
      {"Error.ogg", {'O', 'g', 'g', 'S', 0}, "Error.ogg: does not decode"},
      {"vibe-bgm.mo3", {1, 2, 3}, "vibe-bgm.mo3: does not load as a music module"},
      {"vibe-bgm.mo3", Module(12), "vibe-bgm.mo3: has 12 orders"},
      {"harbour.mo3", Module(2), "harbour.mo3: lasts 15 s, less than two minutes"},
  };
  for (const auto& c : cases) {
    // The named sound is left out, then added back with the faulty bytes, so only that entry is
    // wrong.
    ContentIndex index = CompleteSounds(c.name);
    index.Add(c.name, c.bytes);
    EXPECT_NE(Problems(index).find(c.problem), std::string::npos) << c.problem << "\n" << Problems(index);
  }
}

TEST(SoundCheck, EverySoundTheGameOrItsFilesNameMustBeThere) {
  ContentIndex index = CompleteSounds();
  // The level file names music and ambience that the index lacks, so both are reported as missing.
  index.Add("Scene2_Level1.xml", TextBytes("<Tidecraft_Level PlayMusic=\"market.mo3\"><LevelEffects>"
                                           "<SoundEffect Name=\"AmbGulls.ogg\" Period=\"9000\"/>"
                                           "</LevelEffects></Tidecraft_Level>"));
  // Click.ogg is in the index and WindowOpen.ogg is not, so only the second is reported.
  index.Add("GullWake.li", TextBytes("OnMouseDown=PlaySound(Click.ogg);PlaySound(WindowOpen.ogg)"));
  const std::string problems = Problems(index);
  EXPECT_NE(problems.find("Scene2_Level1.xml: names the missing sound \"market.mo3\""), std::string::npos) << problems;
  EXPECT_NE(problems.find("names the missing sound \"AmbGulls.ogg\""), std::string::npos);
  EXPECT_NE(problems.find("GullWake.li: names the missing sound \"WindowOpen.ogg\""), std::string::npos);
  EXPECT_EQ(problems.find("\"Click.ogg\""), std::string::npos) << "Click.ogg is there";

  // An index holding only the title music reports every sound the game plays as missing.
  ContentIndex partial;
  partial.Add("vibe-bgm.mo3", Module(24));
  EXPECT_NE(Problems(partial).find("CatJump.ogg: the game plays this sound, but it is missing"), std::string::npos);
}

TEST(SoundRecipes, EverySampleTheGameAndItsLevelsPlayIsMadeOnce) {
  std::set<std::string> made;
  // Each recipe pairs a file name with how it is made; a name twice or an empty recipe fails.
  for (const auto& [name, how] : SampleRecipeList()) {
    EXPECT_TRUE(made.insert(name).second) << name << " is made twice";
    EXPECT_FALSE(how.empty()) << name;
  }
  for (const std::string& name : GameSoundNames()) {
    if (name.ends_with(".ogg")) {
      EXPECT_TRUE(made.contains(name)) << name;
    }
  }
  // Sounds named by level and interface files rather than by the game itself must have recipes
  // too.
  for (const char* name : {"AmbGulls.ogg", "AmbSurf.ogg", "AmbRigging.ogg", "AmbBell.ogg", "AmbHalyards.ogg",
                           "AmbFestival.ogg", "AmbRain.ogg", "AmbThunder.ogg", "Hover.ogg", "WindowOpen.ogg"}) {
    EXPECT_TRUE(made.contains(name)) << name;
  }
}

}  // namespace
}  // namespace gwdata
