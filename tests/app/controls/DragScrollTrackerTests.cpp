// SPDX-License-Identifier: MIT
#include "app/Controls/AttachedProperties/DragScrollTracker.h"

#include <gtest/gtest.h>

using namespace Corvanel::Weather::Controls::AttachedProperties;

TEST(DragScrollTracker, TheContentFollowsTheDraggingPointerFromTheFirstPixel)
{
    DragScrollTracker horizontal(ScrollAxis::Horizontal);
    ASSERT_TRUE(horizontal.Press(true, {50, 10}));
    EXPECT_EQ(horizontal.Move({80, 40}, 100, 500), 70.0);   // 30 to the right, y ignored
    EXPECT_EQ(horizontal.Move({70, 0}, 70, 500), 80.0);     // 10 back to the left
    EXPECT_EQ(horizontal.Move({71, 0}, 80, 500), 79.0);     // no threshold
    EXPECT_EQ(horizontal.Move({0, 0}, 79, 100), 100.0);     // held at the end of the content
    EXPECT_EQ(horizontal.Move({500, 0}, 100, 100), 0.0);    // and at its start
    horizontal.Release();
    EXPECT_EQ(horizontal.Move({400, 0}, 0, 100), std::nullopt);

    DragScrollTracker vertical(ScrollAxis::Vertical);
    vertical.Press(true, {0, 100});
    EXPECT_EQ(vertical.Move({50, 60}, 10, 500), 50.0);
}

TEST(DragScrollTracker, OnlyALeftPressStartsADrag)
{
    DragScrollTracker tracker(ScrollAxis::Horizontal);
    EXPECT_EQ(tracker.Move({10, 0}, 100, 500), std::nullopt); // no press before it
    EXPECT_FALSE(tracker.Press(false, {0, 0}));
    EXPECT_FALSE(tracker.IsDragging());
    EXPECT_EQ(tracker.Move({10, 0}, 100, 500), std::nullopt);
}

TEST(WheelPaging, AWheelTurnOnTheOtherAxisPagesTheViewer)
{
    struct Case { ScrollAxis axis; QPointF delta; int direction; };
    const Case cases[] = {
        {ScrollAxis::Horizontal, {0, 120}, -1},  // away from the user: one page left
        {ScrollAxis::Horizontal, {0, -120}, 1},
        {ScrollAxis::Horizontal, {120, 0}, 0},   // a horizontal turn is the viewer's own
        {ScrollAxis::Horizontal, {15, 120}, 0},
        {ScrollAxis::Horizontal, {0, 0}, 0},
        {ScrollAxis::Vertical, {0, -120}, 0},    // the viewer scrolls by itself
        {ScrollAxis::Vertical, {-120, 0}, 1},    // one page down
        {ScrollAxis::Vertical, {120, 0}, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WheelPaging::Direction(c.axis, c.delta), c.direction) << c.delta.x() << "," << c.delta.y();
    EXPECT_EQ(WheelPaging::PagedOffset(500, 300, 1000, -1), 200);
    EXPECT_EQ(WheelPaging::PagedOffset(200, 300, 1000, -1), 0);
    EXPECT_EQ(WheelPaging::PagedOffset(900, 300, 1000, 1), 1000);
}
