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
    // The optional double is published as a QVariant, the second type given to the property macro
    // in SampleModel, so an unset value can show up by name as a null variant.
    EXPECT_EQ(temperature.metaType(), QMetaType::fromType<QVariant>());
    EXPECT_TRUE(temperature.hasNotifySignal());
    EXPECT_EQ(temperature.notifySignal().name(), "TemperatureChanged");

    EXPECT_TRUE(model.property("Temperature").isNull());
    model.SetTemperature(21.5);
    EXPECT_EQ(model.property("Temperature").toDouble(), 21.5);
    // A variant that holds nullptr counts as a write of "no value": setProperty reports success
    // and the optional loses the 21.5 set above.
    EXPECT_TRUE(model.setProperty("Temperature", QVariant::fromValue(nullptr)));
    EXPECT_FALSE(model.Temperature().has_value());

    // SampleModel declares Count with the initial value 3, and nothing has set it here.
    EXPECT_EQ(model.property("Count").toInt(), 3);
    EXPECT_FALSE(meta->property(meta->indexOfProperty("Summary")).isWritable());
}

TEST(ModelBaseMeta, SharedAndCollectionPropertiesAreSeenAsPointers)
{
    SampleModel model;
    const QMetaObject* meta = model.metaObject();
    // By name these properties have raw pointer types, although the C++ getters return shared_ptr.
    // Callers that go through the meta-object must therefore expect a pointer, as the reads below
    // do.
    EXPECT_EQ(meta->property(meta->indexOfProperty("Child")).metaType(),
              QMetaType::fromType<ChildModel*>());
    EXPECT_EQ(meta->property(meta->indexOfProperty("Children")).metaType(),
              QMetaType::fromType<ObservableCollectionBase*>());

    auto child = std::make_shared<ChildModel>();
    model.SetChild(child);
    EXPECT_EQ(model.property("Child").value<QObject*>(), child.get());
    // FromVariant leads back from the raw pointer to a shared_ptr. Equality of two shared_ptr
    // compares the stored addresses, so this proves it is the same object and not an equal copy.
    EXPECT_EQ(FromVariant<std::shared_ptr<ChildModel>>(model.PropertyValue("Child")), child);

    // Writing through the meta-object shares ownership with the caller's shared_ptr.
    auto other = std::make_shared<ChildModel>();
    EXPECT_TRUE(model.setProperty("Child", QVariant::fromValue(other.get())));
    EXPECT_EQ(model.Child(), other);
}

// A list property is one list model for the model's whole life: a list as long as the one before
// updates only the rows whose object changed, another length resets it, and the rows show the new
// list before anyone hears of it. By name it is still the list.
TEST(ModelBaseMeta, AListPropertyIsOneListModelWhoseRowsFollowTheList)
{
    SampleModel model;
    // Fetched before any list is set: the row object already exists for an empty list, so
    // connections made now also see the first SetRecords.
    auto* rows = model.property("Records").value<ObjectListModel*>();
    ASSERT_NE(rows, nullptr);
    const auto make = [] { return std::make_shared<ChildModel>(); };
    const std::vector<std::shared_ptr<ChildModel>> first{make(), make(), make()};
    int resets = 0;
    std::vector<std::pair<int, int>> changedRows;
    QObject::connect(rows, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(rows, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex& to) { changedRows.emplace_back(from.row(), to.row()); });
    // A row count is never -1, so this value would reveal a subscriber that did not run.
    int rowsWhenAnnounced = -1;
    // The property has two faces: subscribers receive the vector itself, while property("Records")
    // hands out the list model. Reading rowCount inside the callback is what proves that the rows
    // were refreshed before the announcement.
    model.Subscribe(SampleModel::RecordsProperty, [&](const QVariant& value) {
        rowsWhenAnnounced = rows->rowCount();
        EXPECT_EQ(value.value<std::vector<std::shared_ptr<ChildModel>>>(), model.Records());
    });

    // The length goes from 0 to 3, which is a reset and not a row update.
    model.SetRecords(first);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(rowsWhenAnnounced, 3);
    EXPECT_EQ(rows->data(rows->index(1), Qt::UserRole).value<QObject*>(), first[1].get());

    // Both lists have three entries and only entry 1 is another object, so exactly one dataChanged
    // from row 1 to row 1 is expected. Entries 0 and 2 must be the same pointers as before, or
    // their rows would be reported too.
    model.SetRecords({first[0], make(), first[2]});
    EXPECT_EQ(resets, 1) << "same length: in place";
    EXPECT_EQ(changedRows, (std::vector<std::pair<int, int>>{{1, 1}}));

    model.SetRecords({make()});
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(rows->property("count").toInt(), 1);
    EXPECT_EQ(model.property("Records").value<ObjectListModel*>(), rows) << "the same object";
    EXPECT_TRUE(model.metaObject()->property(model.metaObject()->indexOfProperty("Records")).isFinal());
}

namespace {

// One row of the table below: First brings a new model into a known state, Second is the
// assignment whose announcements are counted.
struct EqualityCase
{
    const char* Name;
    std::function<void(SampleModel&)> First;
    std::function<void(SampleModel&)> Second;
    int ExpectedAnnouncements; // of the second assignment
};

} // namespace

TEST(ModelBaseNotify, SecondAssignmentIsAnnouncedOnlyWhenItIsAChange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto shared = std::make_shared<ChildModel>();
    const QDate day(2024, 3, 1);
    // The expected counts fix what "equal" means for each type. Nothing over nothing is still a
    // change: null text, an empty optional and a null pointer are announced again when assigned
    // twice. A NaN equals a NaN for a double and an optional double, yet not inside a QPointF.
    // Date-times compare by date and clock time, so 10:00 in UTC equals 10:00 in local time, while
    // one millisecond more is a change. Shared objects compare by identity and not by content.
    const EqualityCase cases[] = {
        {"same text, other instance", [](auto& m) { m.SetName(QStringLiteral("a")); },
         [](auto& m) { m.SetName(QString(1, QLatin1Char('a'))); }, 0},
        {"text case differs", [](auto& m) { m.SetName("a"); }, [](auto& m) { m.SetName("A"); }, 1},
        {"null text twice", [](auto& m) { m.SetName(QString()); }, [](auto& m) { m.SetName(QString()); }, 1},
        {"empty after null", [](auto& m) { m.SetName(QString()); }, [](auto& m) { m.SetName(""); }, 1},
        {"same integer", [](auto& m) { m.SetCount(7); }, [](auto& m) { m.SetCount(7); }, 0},
        {"NaN over NaN", [nan](auto& m) { m.SetRatio(nan); }, [nan](auto& m) { m.SetRatio(nan); }, 0},
        {"-0 over +0", [](auto& m) { m.SetRatio(0.0); }, [](auto& m) { m.SetRatio(-0.0); }, 0},
        {"other double", [](auto& m) { m.SetRatio(1.0); }, [](auto& m) { m.SetRatio(1.5); }, 1},
        {"optional empty twice", [](auto& m) { m.SetTemperature(std::nullopt); },
         [](auto& m) { m.SetTemperature(std::nullopt); }, 1},
        {"optional same value", [](auto& m) { m.SetTemperature(2.0); },
         [](auto& m) { m.SetTemperature(2.0); }, 0},
        {"optional NaN twice", [nan](auto& m) { m.SetTemperature(nan); },
         [nan](auto& m) { m.SetTemperature(nan); }, 0},
        {"optional value after empty", [](auto& m) { m.SetTemperature(std::nullopt); },
         [](auto& m) { m.SetTemperature(0.0); }, 1},
        {"date-time, other Qt::TimeSpec", [day](auto& m) { m.SetWhen(QDateTime(day, QTime(10, 0), Qt::UTC)); },
         [day](auto& m) { m.SetWhen(QDateTime(day, QTime(10, 0), Qt::LocalTime)); }, 0},
        {"date-time, other tick", [day](auto& m) { m.SetWhen(QDateTime(day, QTime(10, 0))); },
         [day](auto& m) { m.SetWhen(QDateTime(day, QTime(10, 0, 0, 1))); }, 1},
        {"vector with NaN", [nan](auto& m) { m.SetOffset(QPointF(nan, 1)); },
         [nan](auto& m) { m.SetOffset(QPointF(nan, 1)); }, 1},
        {"vector equal", [](auto& m) { m.SetOffset(QPointF(2, 1)); },
         [](auto& m) { m.SetOffset(QPointF(2, 1)); }, 0},
        {"same reference", [shared](auto& m) { m.SetChild(shared); }, [shared](auto& m) { m.SetChild(shared); }, 0},
        {"other reference, same content", [](auto& m) { m.SetChild(std::make_shared<ChildModel>()); },
         [](auto& m) { m.SetChild(std::make_shared<ChildModel>()); }, 1},
        {"null reference twice", [](auto& m) { m.SetChild(nullptr); }, [](auto& m) { m.SetChild(nullptr); }, 1},
    };
    for (const auto& c : cases) {
        // Each case gets a new model, so no earlier value can decide whether a later assignment is
        // a change.
        SampleModel model;
        c.First(model);
        int announcements = 0;
        // Connected only after First has run; otherwise its announcement would be added to the
        // count of the second assignment.
        QObject::connect(&model, &ModelBase::PropertyChanged, [&](QObject*, const QString&) { ++announcements; });
        c.Second(model);
        EXPECT_EQ(announcements, c.ExpectedAnnouncements) << c.Name;
    }
}

TEST(ModelBaseNotify, OneChangeRunsEventSignalSubscriptionsThenFollowUpInOrder)
{
    SampleModel model;
    QStringList log;
    // The four observers are attached in the order in which they are expected to run, but the
    // order between them comes from NotifyOfChange: general signal, the property's own signal,
    // subscriptions in order of registration, then the follow-up.
    QObject::connect(&model, &ModelBase::PropertyChanged, [&](QObject* sender, const QString& name) {
        EXPECT_EQ(sender, &model);
        EXPECT_EQ(model.Name(), "x"); // the field is written before anything is told
        log << "event:" + name;
    });
    QObject::connect(&model, &SampleModel::NameChanged, [&] { log << "signal"; });
    model.Subscribe(SampleModel::NameProperty, [&](const QVariant& v) { log << "first:" + v.toString(); });
    model.Subscribe(SampleModel::NameProperty, [&](const QVariant& v) { log << "second:" + v.toString(); });

    model.SetNameThen("x", [&] { log << "then"; });
    EXPECT_EQ(log, QStringList({"event:Name", "signal", "first:x", "second:x", "then"}));

    log.clear();
    model.SetNameThen("x", [&] { log << "then"; });
    EXPECT_TRUE(log.isEmpty()) << "an equal value runs nothing, not even the follow-up";
}

TEST(ModelBaseNotify, NameThatIsNoPropertyStoresButAnnouncesNothing)
{
    SampleModel model;
    int announcements = 0;
    // The lambda takes no arguments; Qt lets a receiver accept fewer arguments than the signal
    // carries.
    QObject::connect(&model, &ModelBase::PropertyChanged, [&] { ++announcements; });
    model.SetHidden(5);
    EXPECT_EQ(model.Hidden(), 5);
    EXPECT_EQ(announcements, 0);

    bool ran = false;
    // UpdateProperty applies the same name check without a field: for a name the meta-object does
    // not know it returns quietly and skips the follow-up as well.
    model.UpdateProperty(QStringLiteral("Hidden"), [&] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST(ModelBaseNotify, MissingNameIsAnArgumentErrorAfterTheFieldIsWritten)
{
    SampleModel model;
    int field = 0;
    // A missing name is an error, unlike the unknown name in the test above. The field is passed
    // by reference and assigned before the name is checked, so the caller keeps the 4 although the
    // call throws.
    EXPECT_THROW(model.NotifyOfChange(QString(), 4, field), std::invalid_argument);
    EXPECT_EQ(field, 4);
    EXPECT_THROW(model.UpdateProperty(QString()), std::invalid_argument);
}

TEST(ModelBaseNotify, HandlerExceptionPropagatesAndStopsTheRemainingSteps)
{
    SampleModel model;
    bool subscriberRan = false;
    // The handler runs directly inside SetCount, so its exception leaves through the setter.
    QObject::connect(&model, &ModelBase::PropertyChanged, [] { throw std::runtime_error("handler"); });
    model.Subscribe(SampleModel::CountProperty, [&](const QVariant&) { subscriberRan = true; });
    EXPECT_THROW(model.SetCount(9), std::runtime_error);
    // There is no rollback: the field was written before the first handler was told, so Count
    // stays 9 while the subscribers never hear of it.
    EXPECT_EQ(model.Count(), 9);
    EXPECT_FALSE(subscriberRan);
}

TEST(ModelBaseIdentity, IsActiveAnnouncesOnlyRealChanges)
{
    SampleModel model;
    QStringList names;
    QObject::connect(&model, &ModelBase::PropertyChanged, [&](QObject*, const QString& n) { names << n; });
    EXPECT_FALSE(model.IsActive());
    model.SetIsActive(true);
    // The second call assigns the value already held and must add no second entry to the list.
    model.SetIsActive(true);
    EXPECT_EQ(names, QStringList{"IsActive"});
}

TEST(ModelBaseIdentity, ToStringIsTheIdentifierInDForm)
{
    SampleModel a;
    SampleModel b;
    const QString text = a.ToString();
    // 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12 plus 4 hyphens make 36 characters,
    // which leaves no room for braces. The hyphens then fall on the indexes 8, 13, 18 and 23.
    ASSERT_EQ(text.size(), 36);
    for (int hyphen : {8, 13, 18, 23})
        EXPECT_EQ(text[hyphen], QLatin1Char('-'));
    EXPECT_EQ(text, text.toLower());
    // The round trip through QUuid shows that the text carries the whole identifier.
    EXPECT_EQ(QUuid::fromString(text), a.Identifier());
    EXPECT_NE(a.Identifier(), b.Identifier());
    EXPECT_EQ(a.property("Identifier").value<QUuid>(), a.Identifier());
}
