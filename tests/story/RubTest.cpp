/*
 * Checks how rubbing changes opacity, when it counts as done, and when its sound and star come.
 * Two tests rub the soap on the body through touches, starting from soapTakenUpAgain; the third
 * builds a Rub of its own and calls it directly with a probe sprite, so that the order of its
 * zones can be seen event by event.
 */
#include "story/StoryTestScene.h"

namespace kiboo::storytest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The soap is carried to the body and a finger is put on it again, ready to rub.
Story& soapTakenUpAgain(Play& play) {
    Story& story = open<QuickStory>(play);
    carrySoap(play, story);
    play.down(play.centreOf("Tool_Shop1_1.png"));
    play.frame();
    return story;
}

TEST(Rub, FoamRewardsOnTheEightyFirstMoveAndIsCappedOnTheEightyThird) {
    Play play;
    Story& story = soapTakenUpAgain(play);
    // Each move adds 3: 80 moves give 240, not yet done, and the next gives 243, done. The 83rd
    // would give 249 but sets the full 255 instead, and only then does the hand go.
    play.rubOver(story.P(800, 300), 80);
    EXPECT_EQ(story.body->opacity(), 240);
    EXPECT_FALSE(story.foam->isDone());
    play.rubOver(story.P(800, 300), 1);
    EXPECT_EQ(story.body->opacity(), 243);
    EXPECT_TRUE(story.foam->isDone());
    play.wait(0.1);
    EXPECT_EQ(play.count("sound particle.mp3"), 2) << "the drop's and the foam's";
    play.rubOver(story.P(800, 300), 1);
    EXPECT_EQ(story.body->opacity(), 246);
    EXPECT_TRUE(play.sees("Hand.png"));
    play.rubOver(story.P(800, 300), 1);
    EXPECT_EQ(story.body->opacity(), 255);
    EXPECT_FALSE(play.sees("Hand.png"));
    play.wait(0.1);
    EXPECT_EQ(play.count("sound particle.mp3"), 2) << "the reward comes once";
}

TEST(Rub, ItsSoundPlaysOnceWhileTheToolIsOnTheTargetAndStopsOffItAndWhenLetGo) {
    Play play;
    Story& story = soapTakenUpAgain(play);
    play.rubOver(story.P(800, 300), 5);
    EXPECT_EQ(play.count("loop Mask.mp3"), 1);
    EXPECT_EQ(story.body->opacity(), 15);
    // Off the body, the two moves must stop the loop and leave the opacity at 15.
    play.rubOver(story.P(200, 500), 2);
    EXPECT_THAT(play.loops(), IsEmpty());
    EXPECT_EQ(story.body->opacity(), 15) << "off the target nothing else changes";
    play.rubOver(story.P(800, 300), 2);
    EXPECT_THAT(play.loops(), ElementsAre("Mask.mp3"));

    play.up(play.fingerAt());
    play.frame();
    EXPECT_THAT(play.loops(), IsEmpty());
    EXPECT_EQ(story.step, Story::Foam) << "let go early, the task waits";
    play.down(play.centreOf("Tool_Shop1_1.png"));
    play.rubOver(story.P(800, 300), 1);
    // Eight moves on the body in all, 5 + 2 + 1, at 3 each.
    EXPECT_EQ(story.body->opacity(), 24) << "and goes on from where it was";
    EXPECT_THAT(play.loops(), Not(IsEmpty()));
}

TEST(Rub, AWipeTriesItsZonesInOrderAndAWipedZoneEndsTheEvent) {
    Play play;
    Story& story = open<QuickStory>(play);
    const auto wet = [&](double y) {
        return story.add("Body_shop.png", {.at = story.P(300, y), .scale = story.m, .z = 30});
    };
    Sprite* upper = wet(400);
    Sprite* lower = wet(360);
    Sprite* follower = wet(360);
    Rub wipe(story, rubs::bathTowel,
             {{.target = upper, .lead = upper}, {.target = lower, .lead = lower, .followers = {follower}}});
    // Unseen, and placed at 380, between the zones at 400 and 360, so that one event can reach
    // both.
    Sprite* probe = story.add("Dummy_1_1.png", {.at = story.P(300, 380), .scale = story.m, .opacity = 0});
    ASSERT_TRUE(probe->meets(*upper) && probe->meets(*lower));

    // Ten is taken off at each event, so 25 events bring 255 down to 5. Both zones fade together
    // because neither was done before the last of these events.
    for (int event = 1; event <= 25; ++event) EXPECT_TRUE(wipe.rub(*probe));
    EXPECT_EQ(upper->opacity(), 5);
    EXPECT_EQ(lower->opacity(), 5);
    EXPECT_EQ(follower->opacity(), 5);
    EXPECT_TRUE(wipe.isDone());
    play.frame();
    EXPECT_EQ(play.count("sound particle.mp3"), 2) << "a star for each zone";

    // The upper zone is now done but still under the probe, so it takes this event for itself: it
    // stops at 0, and the lower one is not reached.
    wipe.rub(*probe);
    EXPECT_EQ(upper->opacity(), 0);
    EXPECT_EQ(lower->opacity(), 5) << "the upper zone ended the event";
    EXPECT_THAT(play.loops(), ElementsAre("Mask.mp3")) << "and left the sound alone";
    probe->setPosition(story.P(900, 100));
    EXPECT_FALSE(wipe.rub(*probe));
    EXPECT_THAT(play.loops(), IsEmpty());
}

}  // namespace
}  // namespace kiboo::storytest
