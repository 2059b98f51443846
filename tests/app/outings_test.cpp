#include "app/programs.h"

namespace lantern {
namespace {

TEST(SampleGame, EveryFeatureSceneIsLeftInMidLoadEnteredAgainAndUsed) {
    const PracticeServer server;
    EXPECT_TRUE(DrivenClient(server).Plays(SourcePath("sample/outings.lua")));
}

}  // namespace
}  // namespace lantern
