// Seeded random mouse input over the whole window, through the window's routing:
// presses, releases, moves and double clicks with every button and modifier,
// over the triangle, the marker, the texture labels, every other control, the
// background, and beyond the window while a button is held.
//
// After every event the window must equal a reference window that was given
// only the presses routed to Image1 inside the triangle, and after each such
// press it must show exactly that press's results as the model gives them.
// Each press of the left, right or middle button must reach the topmost
// visible control under the pointer, or, while the left button is down, the
// control that took the left press; Back and Forward reach nothing, and the
// second press of a double click arrives as a press. Each left click on a
// link must open its address, and nothing else may open one.
//
// Reproduce a failure with TEXWATER_RANDOM_SEED=<seed printed in the log>.
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

#include "random_session.h"

namespace {

constexpr int kActions = 12000;
constexpr unsigned kDefaultSeed = 20251215;

unsigned Seed() {
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("TEXWATER_RANDOM_SEED").toUInt(&ok);
    return ok ? seed : kDefaultSeed;
}

TEST(RandomInput, EveryEventShowsTheLastValidPressAndNothingElse) {
    const unsigned seed = Seed();
    std::printf("seed %u (set TEXWATER_RANDOM_SEED to repeat another)\n", seed);
    TFormUnderTest driven;
    driven.Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&driven.Form));
    TFormUnderTest reference;

    QElapsedTimer clock;
    clock.start();
    TRandomSession session(driven, reference.Form, seed);
    session.Run(kActions);
    std::printf("%d events, %d presses inside the triangle, %d link clicks in %lld ms\n", session.Events(),
                session.ValidPresses(), session.Clicks(), static_cast<long long>(clock.elapsed()));
    if (testing::Test::HasFailure()) return;
    // The mix must keep exercising the results: presses inside the triangle and link clicks.
    EXPECT_GT(session.ValidPresses(), kActions / 20);
    EXPECT_GT(session.Clicks(), 0);
}

}  // namespace
