// SPDX-License-Identifier: MIT
#include "ui/Styles/StyleTexts.h"

#include <QString>

#include <gtest/gtest.h>

using namespace Corvanel::Ui;

// Checks the two parsers for style texts: one turns a scale transform into its factor, the other
// looks up one property in a comma-separated transition list and gives its duration and easing.
// Both answer with an empty optional when the text doesn't fit, so a caller can tell a bad text
// from a real value.
TEST(StyleTexts, ScaleTransformGivesItsFactorAndNothingElseParses)
{
    EXPECT_EQ(ParseScaleTransform(u"scale(1.02)"), 1.02);
    EXPECT_EQ(ParseScaleTransform(u" scale( 2 ) "), 2.0);
    EXPECT_EQ(ParseScaleTransform(u"scale(-0.5)"), -0.5);
    for (const char *text : {"", "scale()", "scale(1.2.3)", "scale(inf)", "scale(1, 2)", "translate(4)", "scale(1.02"})
        EXPECT_FALSE(ParseScaleTransform(QString::fromLatin1(text))) << text;
}

TEST(StyleTexts, TransitionOfAPropertyFromTheList)
{
    const auto transform = FindTransition(u"RenderTransform 0.1 CircularEaseInOut", u"RenderTransform");
    ASSERT_TRUE(transform);
    EXPECT_DOUBLE_EQ(transform->Seconds, 0.1);
    EXPECT_EQ(transform->Easing, QEasingCurve::InOutCirc);

    // The wanted entry may stand anywhere in the list, and one without an easing name runs
    // linearly.
    const auto second = FindTransition(u"Opacity 0.2 SineEaseIn, RenderTransform 1", u"RenderTransform");
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(second->Seconds, 1);
    EXPECT_EQ(second->Easing, QEasingCurve::Linear);

    struct Easing
    {
        const char *name;
        QEasingCurve::Type type;
    };
    for (const Easing &e : {Easing{"QuadraticEaseIn", QEasingCurve::InQuad}, Easing{"BounceEaseOut", QEasingCurve::OutBounce},
                            Easing{"ExponentialEaseInOut", QEasingCurve::InOutExpo}, Easing{"LinearEasing", QEasingCurve::Linear}}) {
        const auto found = FindTransition(QStringLiteral("RenderTransform 0.5 ") + QString::fromLatin1(e.name), u"RenderTransform");
        ASSERT_TRUE(found) << e.name;
        EXPECT_EQ(found->Easing, e.type) << e.name;
    }

    // An unknown easing fails instead of falling back to Linear, and RenderTransformX shows that
    // the property name must match whole.
    for (const char *list : {"", "Opacity 0.1", "RenderTransform", "RenderTransform -1", "RenderTransform x CircularEaseInOut",
                             "RenderTransform 0.1 Wobbly", "RenderTransform 0.1 CircularEase", "RenderTransformX 0.1"})
        EXPECT_FALSE(FindTransition(QString::fromLatin1(list), u"RenderTransform")) << list;
}
