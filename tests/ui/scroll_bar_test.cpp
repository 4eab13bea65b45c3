// The scroll bar's model: Value stays inside the range whichever end is
// larger, the up arrow moves towards Min, and the change event fires only
// when Value really changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/headless/headless_backend.h"

namespace {

using ui::headless::HeadlessBackend;

// A form holding the one scroll bar that the tests drive.
class SpinForm : public ui::Form {
 public:
  SpinForm() : ui::Form("SpinForm") {}
  ui::ScrollBar VScroll4{*this, "VScroll4"};
};

class ScrollBarTest : public ::testing::Test {
 protected:
  // The form is loaded before the handlers are set, and each handler records the event with Value
  // as it stands when the event fires.
  void SetUp() override {
    form.Load();
    bar.OnChange = [this] { events.push_back("change " + std::to_string(bar.Value())); };
    bar.OnScroll = [this] { events.push_back("scroll " + std::to_string(bar.Value())); };
  }

  // A range and a value set without recording their events.
  void Prepare(std::int64_t min, std::int64_t max, std::int64_t value) {
    // Value is set after both ends so that it is clamped to the final range. Events from these
    // setters are cleared, so a test sees only what it does next.
    bar.SetMin(min);
    bar.SetMax(max);
    bar.SetValue(value);
    events.clear();
  }

  HeadlessBackend backend;
  SpinForm form;
  // Refers into form, which is declared above it and so is built first.
  ui::ScrollBar& bar = form.VScroll4;
  std::vector<std::string> events;
};

// The defaults are 0 to 32767, with Value 0 and both steps 1.
TEST_F(ScrollBarTest, StartsAsTheClassicControl) {
  EXPECT_EQ(form.VScroll4.Kind(), ui::ControlKind::ScrollBar);
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 32767);
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(bar.SmallChange(), 1);
  EXPECT_EQ(bar.LargeChange(), 1);
}

// One clamp case: the range ends, the value set, and the Value expected afterwards.
struct ClampCase {
  std::int64_t min, max, value, expected;
};

class ScrollBarClampTest : public ScrollBarTest, public ::testing::WithParamInterface<ClampCase> {};

// Either end may be the larger one; for {100, 1, 0, 1} the range is 1..100, so 0 is clamped to 1.
TEST_P(ScrollBarClampTest, ValueStaysBetweenMinAndMax) {
  const ClampCase& c = GetParam();
  bar.SetMin(c.min);
  bar.SetMax(c.max);
  bar.SetValue(c.value);
  EXPECT_EQ(bar.Value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BothOrientations, ScrollBarClampTest,
    ::testing::Values(ClampCase{0, 100, 50, 50}, ClampCase{0, 100, -5, 0}, ClampCase{0, 100, 101, 100},
                      // Min the larger end, as the spin buttons have it.
                      ClampCase{100, 1, 50, 50}, ClampCase{100, 1, 0, 1}, ClampCase{100, 1, 500, 100},
                      ClampCase{-10, -20, 0, -10}, ClampCase{-10, -20, -30, -20}, ClampCase{7, 7, 9, 7},
                      ClampCase{0, 200000, 150000, 150000}, ClampCase{262143, 0, 300000, 262143}));

// Max 100 pulls 500 down to 100. Widening to 2000 and -5 leaves it there. Min 3000 makes the range
// 2000..3000, so 100 goes to the nearest end, 2000. Only these two moves fire change.
TEST_F(ScrollBarTest, NarrowingTheRangePullsValueInAndReportsTheChange) {
  Prepare(0, 1000, 500);
  bar.SetMax(100);
  EXPECT_EQ(bar.Value(), 100);
  bar.SetMax(2000);  // widening leaves Value where it is
  bar.SetMin(-5);
  EXPECT_EQ(bar.Value(), 100);
  bar.SetMin(3000);  // now the top end, above the old value
  EXPECT_EQ(bar.Value(), 2000);
  EXPECT_EQ(events, (std::vector<std::string>{"change 100", "change 2000"}));
}

// The order must match the act array in the step test, which is indexed by this enum.
enum class Action { LineUp, LineDown, PageUp, PageDown };

struct StepCase {
  const char* what;
  std::int64_t min, max, value;
  Action action;
  std::int64_t expected;
};

class ScrollBarStepTest : public ScrollBarTest, public ::testing::WithParamInterface<StepCase> {};

// Small change 3, large change 50. Up moves towards Min and down towards Max: with Min 100 and Max
// 0, LineUp takes 10 to 13.
TEST_P(ScrollBarStepTest, ArrowsAndPagesMoveTowardsTheirEnd) {
  const StepCase& c = GetParam();
  Prepare(c.min, c.max, c.value);
  bar.SetSmallChange(3);
  bar.SetLargeChange(50);
  const std::function<void()> act[] = {[&] { bar.RaiseLineUp(); }, [&] { bar.RaiseLineDown(); },
                                       [&] { bar.RaisePageUp(); }, [&] { bar.RaisePageDown(); }};
  // Calls the lambda at the enum's position in the array.
  act[static_cast<int>(c.action)]();
  EXPECT_EQ(bar.Value(), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    BothOrientations, ScrollBarStepTest,
    ::testing::Values(StepCase{"min on top: up lowers", 0, 100, 10, Action::LineUp, 7},
                      StepCase{"min on top: down raises", 0, 100, 10, Action::LineDown, 13},
                      StepCase{"min on top: page up", 0, 100, 60, Action::PageUp, 10},
                      StepCase{"min on top: page down", 0, 100, 10, Action::PageDown, 60},
                      StepCase{"min on top: up stops at min", 0, 100, 1, Action::LineUp, 0},
                      StepCase{"min on top: page down stops at max", 0, 100, 80, Action::PageDown, 100},
                      StepCase{"max on top: up raises", 100, 0, 10, Action::LineUp, 13},
                      StepCase{"max on top: down lowers", 100, 0, 10, Action::LineDown, 7},
                      StepCase{"max on top: page up", 100, 0, 10, Action::PageUp, 60},
                      StepCase{"max on top: page down", 100, 0, 60, Action::PageDown, 10},
                      StepCase{"max on top: up stops at the top", 100, 0, 99, Action::LineUp, 100},
                      StepCase{"max on top: page down stops at the bottom", 100, 0, 20, Action::PageDown, 0},
                      StepCase{"big spin: up", 200000, 1, 150000, Action::LineUp, 150003},
                      StepCase{"big spin: down", 200000, 1, 150000, Action::LineDown, 149997}));

// Min 10 is the top and Value already sits there, so stepping up, setting 10, setting 99 (clamped
// to 10) and setting Min 10 again all leave Value alone: no events and no Value sync.
TEST_F(ScrollBarTest, ChangeEventAndPeerOnlyWhenValueChanges) {
  Prepare(10, 0, 10);  // at the top
  const int shown = backend.SyncCount(bar, ui::Prop::Value);
  bar.RaiseLineUp();
  bar.RaisePageUp();
  bar.SetValue(10);
  bar.SetValue(99);  // clamped to where it already is
  bar.SetMin(10);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(backend.SyncCount(bar, ui::Prop::Value), shown);

  // One step towards Max 0 takes 10 to 9, and SetValue takes it to 4: two changes and two syncs.
  bar.RaiseLineDown();
  bar.SetValue(4);
  EXPECT_EQ(events, (std::vector<std::string>{"change 9", "change 4"}));
  EXPECT_EQ(backend.SyncCount(bar, ui::Prop::Value), shown + 2);
}

TEST_F(ScrollBarTest, RangeChangesReachThePeerAsStyle) {
  // Setting the ends to their current 0 and 32767 sends nothing; each real change below reaches
  // the window once, as a style change.
  const int before = backend.SyncCount(bar, ui::Prop::Style);
  bar.SetMin(0);
  bar.SetMax(32767);
  EXPECT_EQ(backend.SyncCount(bar, ui::Prop::Style), before);
  bar.SetMin(5000);
  bar.SetMax(1);
  EXPECT_EQ(backend.SyncCount(bar, ui::Prop::Style), before + 2);
}

TEST_F(ScrollBarTest, StepsNeverGoBelowOne) {
  // Steps below one are raised to one, so LineDown moves 5 to 6.
  bar.SetSmallChange(0);
  bar.SetLargeChange(-20);
  EXPECT_EQ(bar.SmallChange(), 1);
  EXPECT_EQ(bar.LargeChange(), 1);
  Prepare(0, 10, 5);
  bar.RaiseLineDown();
  EXPECT_EQ(bar.Value(), 6);
}

// While dragging, scroll fires for each new clamped value: the repeated 45 fires once, and 500
// becomes 100. When the drag is let go, change fires only if the final value differs from where
// the drag began, 40 here.
TEST_F(ScrollBarTest, DraggingScrollsAndReportsOneChangeWhenLetGo) {
  Prepare(0, 100, 40);
  bar.RaiseTrack(45);
  bar.RaiseTrack(45);
  bar.RaiseTrack(500);  // dragged past the end
  bar.RaiseTrackEnd(70);
  EXPECT_EQ(bar.Value(), 70);
  EXPECT_EQ(events, (std::vector<std::string>{"scroll 45", "scroll 100", "change 70"}));

  events.clear();
  bar.RaiseTrack(20);
  // The drag began at 70 and ends at 70, so no change is reported.
  bar.RaiseTrackEnd(70);  // back where the drag began
  EXPECT_EQ(events, (std::vector<std::string>{"scroll 20"}));
}

TEST_F(ScrollBarTest, StepsAcrossTheWholeSixtyFourBitRangeDoNotOverflow) {
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
  // Min is the highest int64 and Max the lowest; Value starts 5 below the top.
  Prepare(kHighest, kLowest, kHighest - 5);
  bar.SetLargeChange(kHighest);
  // Stepping up by the highest value from 5 below the top is clamped at the top.
  bar.RaisePageUp();
  EXPECT_EQ(bar.Value(), kHighest);
  bar.RaisePageDown();
  EXPECT_EQ(bar.Value(), 0);
  bar.RaisePageDown();
  EXPECT_EQ(bar.Value(), -kHighest);
  // From -kHighest one more page would pass below the lowest value; it stops at kLowest instead of
  // wrapping around.
  bar.RaisePageDown();
  EXPECT_EQ(bar.Value(), kLowest);
  // A memory size far beyond 16 and 32 bits.
  Prepare(0, 1LL << 40, (1LL << 40) - 1);
  // 2^40 - 1 plus one step reaches Max 2^40 exactly.
  bar.RaiseLineDown();
  EXPECT_EQ(bar.Value(), 1LL << 40);
}

}  // namespace
