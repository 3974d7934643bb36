// SPDX-License-Identifier: MIT
#include "ui/Qml/StyleValueSet.h"
#include "ui/Resources/ApplicationResources.h"
#include "ui/Resources/Brush.h"
#include "ui/Resources/Thickness.h"
#include "ui/Styles/ApplicationStyles.h"
#include "ui/Styles/ControlThemes.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Corvanel::Ui;

namespace {

QVariant Read(const StyleValueSet &set, const char *name)
{
    const int index = set.metaObject()->indexOfProperty(name);
    return index < 0 ? QVariant() : set.metaObject()->property(index).read(&set);
}

} // namespace

// Every property the application's style sheet or control themes set reaches QML typed, with
// its flag; a name without one could only be read as an untyped map entry.
TEST(StyleValueSet, EveryPropertyTheApplicationSetsIsTyped)
{
    auto host = BuildApplicationResources({});
    QStringList names;
    for (const Style &style : BuildApplicationStyles(*host))
        for (const StyleSetter &setter : style.Setters)
            names << setter.Property;
    for (const ControlTheme &theme : BuildControlThemes(*host)) {
        for (const StyleSetter &setter : theme.Setters)
            names << setter.Property;
        for (const ControlStateStyle &state : theme.States)
            for (const StyleSetter &setter : state.Setters)
                names << setter.Property;
    }
    names.removeDuplicates();
    ASSERT_GT(names.size(), 30);
    const QMetaObject &meta = StyleValueSet::staticMetaObject;
    for (const QString &name : names) {
        const int value = meta.indexOfProperty(name.toLatin1());
        ASSERT_GE(value, 0) << name.toStdString();
        EXPECT_NE(meta.property(value).metaType(), QMetaType::fromType<QVariant>()) << name.toStdString();
        EXPECT_GE(meta.indexOfProperty(("Has" + name).toLatin1()), 0) << name.toStdString();
    }
}

// What QML reads for the forms a setter's value takes, and for nothing set.
TEST(StyleValueSet, ValuesAreTypedAndUnsetOnesNeutral)
{
    Brush brush(QColor(0xFF336699));
    StyleValueSet set;
    set.SetValues({{"Background", QVariant::fromValue<QObject *>(&brush)},
                   {"Foreground", QColor(0xFF102030)},
                   {"Padding", 8.0},
                   {"BorderThickness", QVariantList{1.0, 2.0, 3.0, 4.0}},
                   {"Margin", QVariant::fromValue(Thickness{5, 6, 7, 8})},
                   {"StrokeDashArray", QVariantList{2.0, 1.0}},
                   {"FontWeight", 700},
                   {"Opacity", 0.0},
                   {"IsVisible", true},
                   {"FontFamily", QStringLiteral("Inria Sans")}});
    const struct
    {
        const char *Name;
        QVariant Expected;
        bool Set;
    } cases[] = {
        {"Background", QColor(0xFF336699), true},
        {"Foreground", QColor(0xFF102030), true},
        {"Fill", QColor(Qt::transparent), false},
        {"Padding", QVariant::fromValue(QList<double>{8, 8, 8, 8}), true},
        {"BorderThickness", QVariant::fromValue(QList<double>{1, 2, 3, 4}), true},
        {"Margin", QVariant::fromValue(QList<double>{5, 6, 7, 8}), true},
        {"CornerRadius", 0.0, false},
        {"StrokeDashArray", QVariant::fromValue(QList<double>{2, 1}), true},
        {"FontWeight", 700, true},
        {"Orientation", 0, false},
        // A value equal to the neutral one is still set: a state's opacity 0 wins over a fallback.
        {"Opacity", 0.0, true},
        {"IsVisible", true, true},
        {"UseLayoutRounding", false, false},
        {"FontFamily", QStringLiteral("Inria Sans"), true},
        {"BoxShadow", QString(), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Read(set, c.Name), c.Expected) << c.Name;
        EXPECT_EQ(Read(set, (QByteArray("Has") + c.Name).constData()).toBool(), c.Set) << c.Name;
    }
    EXPECT_EQ(set.Effect(), nullptr);
    EXPECT_EQ(set.StrokeDashArray(), (QList<double>{2, 1}));
}

// A set changes in place: one signal for a real change, none for the same values, and the
// effect object keeps its identity while the style gives one.
TEST(StyleValueSet, ChangesInPlaceAndKeepsItsEffectObject)
{
    StyleValueSet set;
    QSignalSpy changed(&set, &StyleValueSet::Changed);
    const auto shadow = [](double opacity) {
        return QVariant::fromValue(DropShadowEffect{4, QColor(Qt::black), 0, 0, opacity});
    };
    set.SetValues({{"Effect", shadow(0.8)}});
    ShadowEffect *effect = set.Effect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->blurRadius(), 4);
    EXPECT_EQ(effect->opacity(), 0.8);
    set.SetValues({{"Effect", shadow(0.8)}});
    EXPECT_EQ(changed.count(), 1);

    set.SetValues({{"Effect", shadow(0.5)}});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(set.Effect(), effect);
    EXPECT_EQ(effect->opacity(), 0.5);

    set.SetValues({});
    EXPECT_EQ(set.Effect(), nullptr);
    EXPECT_FALSE(set.HasEffect());
}
