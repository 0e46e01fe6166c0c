// PlayResSound and PlayFileSound: exactly which wave reaches the player and whether the
// call waits for it, and nothing at all with "Sounds On" off.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace orvanel::test {
namespace {

TEST(Sounds, EachCallPassesItsNameSourceAndWait) {
  Scene s;
  s.form.SoundsOn = true;
  s.form.PlayResSound("PHASERWAV", false);
  s.form.PlayResSound("EXPLODEWAV", true);
  s.form.PlayFileSound(kWarning, true);
  s.form.PlayFileSound(kWarning, false);
  EXPECT_EQ(s.sound.calls(), (std::vector<SoundCall>{
                                 {"PHASERWAV", SoundSource::ProgramResource, false},
                                 {"EXPLODEWAV", SoundSource::ProgramResource, true},
                                 {kWarning, SoundSource::File, true},
                                 {kWarning, SoundSource::File, false},
                             }));
}

TEST(Sounds, SoundsOffMakesNoCall) {
  Scene s;
  s.form.SoundsOn = false;
  s.form.PlayResSound("WARPWAV", false);
  s.form.PlayFileSound(kWarning, true);
  EXPECT_TRUE(s.sound.calls().empty());
}

// The system's buffer holds 255 characters and the terminating zero.
TEST(Sounds, ANameIsCutTo255Characters) {
  Scene s;
  s.form.PlayFileSound(std::string(300, 'w'), true);
  ASSERT_EQ(s.sound.calls().size(), 1u);
  EXPECT_EQ(s.sound.calls()[0].name, std::string(255, 'w'));
}

}  // namespace
}  // namespace orvanel::test
