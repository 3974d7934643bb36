// SPDX-License-Identifier: MIT
#include "TestModels.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace FoundationTests;
using namespace Corvanel::Extensions::MVVM::V2;

namespace {

// Records every announcement of a model in order: "event:<name>" and "signal:<name>".
struct Recorder
{
    explicit Recorder(ModelBase& model)
    {
        QObject::connect(&model, &ModelBase::PropertyChanged, &model,
                         [this](QObject*, const QString& name) { Log.append("event:" + name); });
    }
    QStringList Log;
};

} // namespace

TEST(ModelBaseMeta, MacroPropertiesAppearInTheMetaObject)
{
    SampleModel model;
    const QMetaObject* meta = model.metaObject();
    const QMetaProperty temperature = meta->property(meta->indexOfProperty("Temperature"));
    ASSERT_TRUE(temperature.isValid());
    EXPECT_EQ(temperature.metaType(), QMetaType::fromType<QVariant>());
    EXPECT_TRUE(temperature.hasNotifySignal());
    EXPECT_EQ(temperature.notifySignal().name(), "TemperatureChanged");

    EXPECT_TRUE(model.property("Temperature").isNull());
    model.SetTemperature(21.5);
    EXPECT_EQ(model.property("Temperature").toDouble(), 21.5);
    EXPECT_TRUE(model.setProperty("Temperature", QVariant::fromValue(nullptr)));
    EXPECT_FALSE(model.Temperature().has_value());

    EXPECT_EQ(model.property("Count").toInt(), 3);
    EXPECT_FALSE(meta->property(meta->indexOfProperty("Summary")).isWritable());
}
