/*
 * Checks that two soap sounds asked for back to back come out at the gain of one, and do so again
 * in a second round.
 */
#include "core/sound/SoundTest.h"
#include "pet/model/PetSoundControll.h"

namespace slurpkin {
namespace {

using PetSoundControllTest = SoundTest;

TEST_F(PetSoundControllTest, SoapSoundsThatFollowTooCloselyPlayOnce) {
    auto& bank = Instantiate({"pet/model/PetSoundControll"}).Require<PetSoundControll>();
    for (int round = 0; round < 2; ++round) {
        bank.PlaySoapSound();
        bank.PlaySoapSound();
        EXPECT_NEAR(GainOf("audio/pet/soapSFX", 0, 0.25f), 1, 0.03f);
    }
}

}  // namespace
}  // namespace slurpkin
