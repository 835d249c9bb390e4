/*
 * Builds a one-system particle effect from an XML template and drives it with Update at chosen
 * times. Particles start at the system's Position (5,0) and move one unit per millisecond along x.
 * The tests check initial staggering, throw and emission timing, min and max particle counts,
 * lifetimes, how the effect finishes, independent clones, init morphs and exact load errors. Each
 * run seeds RandomSource, so random draws repeat.
 */
#include <gtest/gtest.h>

#include "core/game_error.h"
#include "core/random_source.h"
#include "fx/particle_effect.h"

namespace gw {
namespace {

// An effect whose particles fly right along a 2000 ms straight path and die past x = `deathX`.
std::string Effect(const std::string& systemAttributes, const std::string& effectAttributes = "",
                   int deathX = 100000) {
    // The path covers (0,0) to (2000,0) in 2 s, so a particle's x is 5 plus its age in
    // milliseconds. LiveValue gives a box from (-1,-1) to (deathX,1), and a particle dies once it
    // leaves the box. With the default 100000 the box is never left.
    return "<ParticleEffect Name=\"Test\" " + effectAttributes +
           "><Functions><Function Name=\"Path\" Dim=\"2\" Type=\"piecewise\" "
           "Script=\"Set Linear; Set Timing 2; Path (0,0) (2000,0); Ending Stop (2000,0)\"/></Functions>"
           "<Morphs><Morph Name=\"Fly\" Dim=\"2\"><Functions><Function Name=\"Path\"/></Functions></Morph>"
           "<Morph Name=\"Glow\" Dim=\"1\"/></Morphs>"
           "<Particles><Particle Name=\"Spark\"><Parameter Name=\"Position\" Dim=\"2\" Morph=\"Fly\" ClonedMorph=\"true\">"
           "<LiveValue>(-1,-1)-(" + std::to_string(deathX) + ",1)</LiveValue></Parameter>"
           "<Parameter Name=\"Alpha\" Dim=\"1\" Morph=\"Glow\"/></Particle></Particles>"
           "<ParticleSystems><ParticleSystem Name=\"S\" Template=\"Spark\" Position=\"(5,0)\" " + systemAttributes +
           "/></ParticleSystems></ParticleEffect>";
}

struct RunningEffect {
    RandomSource random{3};
    ParticleEffect effect{random};

    // LoadFromText, Start and Init are called in this order. Init is what creates the initial
    // particles, and they take the start time as their birth.
    explicit RunningEffect(const std::string& xml, uint32_t start = 1000) {
        effect.LoadFromText(xml, "efTest.xml");
        effect.Start(start);
        effect.Init();
    }
    const ParticleSystem& System() const { return *effect.Systems().At(0); }
};

// InitInterval "/4" divides the 2000 ms path into 500 ms steps. Particle k starts k*500 ms along
// its path, so x = 5 + 500k. After 100 ms more, particle 1 is at 5 + 600.
TEST(Particles, InitialParticlesAreStaggeredAlongTheirPath) {
    RunningEffect run(Effect("InitParticles=\"4\" InitInterval=\"/4\""));
    ASSERT_EQ(run.System().ParticleCount(), 4);
    EXPECT_EQ(run.System().InitInterval, 500u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(run.System().ParticleAt(k).ValueOf(0).x, 5.0f + 500.0f * static_cast<float>(k)) << k;
    }
    run.effect.Update(1100);
    EXPECT_FLOAT_EQ(run.System().ParticleAt(1).ValueOf(0).x, 5.0f + 600.0f);
}

// With both intervals at zero nothing is ever thrown, so over 4 s the count stays at the two
// initial particles.
TEST(Particles, NoIntervalsMeansOnlyTheInitialParticles) {
    RunningEffect run(Effect("InitParticles=\"2\" ThrowInterval=\"0\" EmissionInterval=\"0\" ParticlesPerThrow=\"3\""));
    for (uint32_t t = 1000; t < 5000; t += 100) {
        run.effect.Update(t);
    }
    EXPECT_EQ(run.System().ParticleCount(), 2);
}

TEST(Particles, ThrowsRespectMaxParticles) {
    // Particles die 300 ms after birth (x passes 300); throws every 100 ms, 3 at a time, at most 5.
    RunningEffect run(Effect("InitParticles=\"3\" ThrowInterval=\"100\" ParticlesPerThrow=\"3\" MaxParticles=\"5\"", "", 300));
    // A throw at 1100 would make 3 + 3 = 6, more than the maximum of 5, so it is skipped and the
    // count stays 3.
    run.effect.Update(1100);
    EXPECT_EQ(run.System().ParticleCount(), 3);
    run.effect.Update(1301);
    // The three initial particles died; a throw of three fits again.
    EXPECT_EQ(run.System().ParticleCount(), 3);
    // The new throw sits first in the list, which shows the dead initial particles were removed,
    // not kept ahead of it.
    EXPECT_EQ(run.System().ParticleAt(0).Birth(), 1301u);
}

TEST(Particles, EmissionsGroupThrows) {
    // One particle per throw every 100 ms, two throws per emission, then a pause. Throws land at
    // 1100 and 1200; the next one comes 1000 ms after the emission ended, at 2200, giving 3.
    RunningEffect run(Effect("ThrowInterval=\"100\" ParticlesPerThrow=\"1\" EmissionInterval=\"1000\" ThrowsPerEmission=\"2\""));
    int counts[] = {0, 0, 0, 0, 0};
    const uint32_t times[] = {1100, 1200, 1300, 1900, 2200};
    for (int i = 0; i < 5; ++i) {
        run.effect.Update(times[i]);
        counts[i] = run.System().ParticleCount();
    }
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 2);
    EXPECT_EQ(counts[2], 2);  // the emission ended at 1200; the pause lasts 1000 ms
    EXPECT_EQ(counts[3], 2);
    EXPECT_EQ(counts[4], 3);
}

TEST(Particles, DeadParticlesStayWhileAtMinParticles) {
    // All three particles are dead by 1400. Removal stops at MinParticles, so two dead particles
    // remain.
    RunningEffect run(Effect("InitParticles=\"3\" MinParticles=\"2\"", "", 300));
    run.effect.Update(1400);
    EXPECT_EQ(run.System().ParticleCount(), 2);
    EXPECT_TRUE(run.System().ParticleAt(0).Dead());
}

TEST(Particles, MaxLifetimeRemovesOldParticles) {
    // Born at 1000 with MaxLifetime 500, the particle is still present at age 500 (1500). It is
    // removed at 501, so the limit is inclusive.
    RunningEffect run(Effect("InitParticles=\"1\" MaxLifetime=\"500\""));
    run.effect.Update(1500);
    EXPECT_EQ(run.System().ParticleCount(), 1);
    run.effect.Update(1501);
    EXPECT_EQ(run.System().ParticleCount(), 0);
}

TEST(ParticleEffect, FinishesWhenTheLastParticleGoesOrTheLifetimeEnds) {
    // MinParticles 0 on the effect lets the last dead particle be removed, and the effect then
    // reports Finished.
    RunningEffect byCount(Effect("InitParticles=\"1\"", "MinParticles=\"0\"", 300));
    byCount.effect.Update(1200);
    EXPECT_FALSE(byCount.effect.Finished());
    byCount.effect.Update(1301);
    EXPECT_TRUE(byCount.effect.Finished());

    // Lifetime 250 from the start at 1000 ends at exactly 1250. A later Update with an earlier
    // time (900) does not move CurrentTime back.
    RunningEffect byTime(Effect("InitParticles=\"1\"", "Lifetime=\"250\""));
    byTime.effect.Update(1249);
    EXPECT_FALSE(byTime.effect.Finished());
    byTime.effect.Update(1250);
    EXPECT_TRUE(byTime.effect.Finished());
    byTime.effect.Update(900);
    EXPECT_EQ(byTime.effect.CurrentTime(), 1250u);
}

TEST(ParticleEffect, CloneIsIndependent) {
    RunningEffect run(Effect("InitParticles=\"2\""));
    // The clone is started and initialised on its own. Its particles are born at 5000, while the
    // source's stay at 1000.
    std::unique_ptr<ParticleEffect> copy = run.effect.Clone();
    copy->Start(5000);
    copy->Init();
    EXPECT_EQ(copy->Systems().At(0)->ParticleCount(), 2);
    EXPECT_EQ(copy->Systems().At(0)->ParticleAt(0).Birth(), 5000u);
    EXPECT_EQ(run.System().ParticleAt(0).Birth(), 1000u);
}

TEST(ParticleEffect, ReportsMalformedFiles) {
    const std::string ok = Effect("InitParticles=\"1\"");
    // Replaces only the first occurrence of `from`, so each case breaks one spot of the otherwise
    // valid effect.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = ok;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const std::pair<std::string, std::string> cases[] = {
        {"", "[TKelParticleEffect.LoadFromStream]: Invalid effect \"efTest.xml\""},
        {"<Other/>", "[TKelParticleEffect.AnalyzeXML]: Effect \"efTest.xml\" XML description has no <ParticleEffect> tag"},
        {replace("Name=\"Test\"", ""), "[TKelParticleEffect.AnalyzeXML]: Tag <ParticleEffect> has no \"Name\" attribute"},
        {replace("<Particles>", "<Particlez>"),
         "[TKelParticleEffect.AnalyzeXML]: Effect \"efTest.xml\" XML description has no <Particles> tag"},
        {replace("Morph=\"Glow\"", "Morph=\"Gloom\""),
         "[TKelParticleTemplate.AddParamTypeByTag]: <Parameter> tag \"Morph\" attribute contains unknown Morph name \"Gloom\""},
        {replace("(-1,-1)-(", "(-1,-1)/("),
         "[TKelParticleTemplate.AddParamTypeByTag]: <LiveValue> tag value \"(-1,-1)/(100000,1)\" has invalid syntax"},
        {replace("<LiveValue>", "<Lively/><LiveValue>"),
         "[TKelParticleTemplate.AddParamTypeByTag]: <Parameter> tag contains invalid tag <Lively>"},
        {replace("Name=\"Alpha\" ", ""),
         "[TKelParticleTemplate.AddParamTypeByTag]: <Parameter> tag has no \"Name\" attribute"},
        {replace("Template=\"Spark\"", ""),
         "[TKelParticleSystem.LoadFromTag]: <ParticleSystem> tag has no \"Template\" attribute"},
    };
    for (const auto& [xml, message] : cases) {
        RandomSource random;
        ParticleEffect effect(random);
        try {
            effect.LoadFromText(xml, "efTest.xml");
            ADD_FAILURE() << xml;
        } catch (const GameError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

// Each particle's own Fly copy gets a random Position y in [10,20) and its second path point moved
// to (0,1000). The LiveValue box is removed, so no particle dies. At 2000, 1000 ms into the 2 s
// path, the path gives y = 500. Adding the system Position (5,0) puts x at 5 and y in [510,520).
TEST(Particles, InitMorphsSetEachParticlesOwnCopy) {
    std::string xml = Effect("InitParticles=\"3\"");
    const std::string param = "ClonedMorph=\"true\">";
    xml.replace(xml.find(param), param.size(),
                param + "<InitMorphs><InitMorph Name=\"Fly\"><Property Name=\"Position\">(0,10)..(0,20)</Property>"
                        "<Property Name=\"Path.[2]\">(0,1000)</Property></InitMorph></InitMorphs>");
    const std::string live = "<LiveValue>(-1,-1)-(100000,1)</LiveValue>";
    xml.replace(xml.find(live), live.size(), "");
    RunningEffect run(xml);
    run.effect.Update(2000);
    for (int k = 0; k < 3; ++k) {
        const Vect v = run.System().ParticleAt(k).ValueOf(0);
        EXPECT_FLOAT_EQ(v.x, 5.0f);
        EXPECT_GE(v.y, 510.0f);
        EXPECT_LT(v.y, 520.0f);
    }
}

}  // namespace
}  // namespace gw
