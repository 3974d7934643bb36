// SPDX-License-Identifier: MIT
#include "TestModels.h"

#include "foundation/Extensions/ModelBaseExtensions.h"
#include "foundation/Extensions/SubscriptionExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace FoundationTests;
using namespace Corvanel::Extensions::MVVM::V2;

TEST(Subscriptions, SubscribersGetTheGetterValueInOrderAndSeeNestedChanges)
{
    SampleModel model;
    QList<int> seen;
    model.Subscribe(SampleModel::DoubledProperty, [&](const QVariant& v) {
        seen << v.toInt();
        // The condition ends the recursion: the nested assignment delivers 10, not 6, so the
        // callback does not assign again.
        if (v.toInt() == 6)
            model.SetDoubled(5); // nested change: announced in full before the next subscriber
    });
    // The free-standing form feeds the same subscription list as the member function, so this
    // callback runs after the one above. The minus sign tells the two apart in the log.
    SubscriptionExtensions::Subscribe(model, SampleModel::DoubledProperty,
                                      [&](const QVariant& v) { seen << -v.toInt(); });
    model.SetDoubled(3);
    // The getter doubles: 6, nested 10 and -10, then the outer second subscriber reads 10.
    EXPECT_EQ(seen, QList<int>({6, 10, -10, -10}));
}

TEST(Subscriptions, CallbacksAddedOrRemovedDuringDeliveryTakeEffectNextTime)
{
    SampleModel model;
    int late = 0;
    int second = 0;
    model.Subscribe(SampleModel::CountProperty, [&](const QVariant&) {
        // The callback changes the list it is being called from: it drops the second subscriber
        // and adds a new one. The delivery under way is not affected, so at 10 the second
        // subscriber still runs once and the new one waits. At 11 the second is gone and the one
        // added at 10 runs; the one added at 11 waits again, hence 1 for both counters.
        model.ClearSubscriptions(SampleModel::CountProperty, QUuid(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        model.Subscribe(SampleModel::CountProperty, [&](const QVariant&) { ++late; });
    });
    // Owners are matched by value: this identifier is built separately from the one in the
    // callback above.
    model.Subscribe(SampleModel::CountProperty, [&](const QVariant&) { ++second; },
                    QUuid(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    model.SetCount(10);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(late, 0);
    model.SetCount(11);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(late, 1);
}

TEST(Subscriptions, ClearByOwnerKeepsOthersAndEmptyNameClearsAll)
{
    const QUuid ownerA = QUuid::createUuid();
    const QUuid ownerB = QUuid::createUuid();
    SampleModel model;
    QStringList calls;
    // Called again after each clearing, so each part starts from known callbacks: three on Name,
    // with no owner, A and B, and one on Count that belongs to A.
    auto subscribeAll = [&] {
        model.Subscribe("Name", [&](const QVariant&) { calls << "anon"; });
        model.Subscribe("Name", [&](const QVariant&) { calls << "A"; }, ownerA);
        model.Subscribe("Name", [&](const QVariant&) { calls << "B"; }, ownerB);
        model.Subscribe("Count", [&](const QVariant&) { calls << "A-count"; }, ownerA);
    };
    subscribeAll();
    // Name and owner narrow the removal together: A loses its callback on Name but keeps the one
    // on Count.
    SubscriptionExtensions::ClearSubscriptions(model, SampleModel::NameProperty, ownerA);
    model.SetName("1");
    model.SetCount(42);
    EXPECT_EQ(calls, QStringList({"anon", "B", "A-count"}));

    calls.clear();
    // After this call nothing is left on either property. The owner passed does not limit it,
    // since the callbacks without an owner and those of B are gone too.
    model.ClearSubscriptions(QString(""), ownerA);
    model.SetName("2");
    model.SetCount(43);
    EXPECT_TRUE(calls.isEmpty());

    subscribeAll();
    // Without an owner, the callbacks of all owners on Name are removed.
    model.ClearSubscriptions("Name");
    model.SetName("3");
    EXPECT_TRUE(calls.isEmpty());
}

TEST(Subscriptions, UnknownPropertyThrowsTheNotFoundMessage)
{
    SampleModel model;
    try {
        model.Subscribe("Nope", [](const QVariant&) {});
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Property \"Nope\" could not be found for type \"FoundationTests::SampleModel\"!");
    }
    // A missing name is reported as invalid_argument, a different kind from the runtime_error for
    // an unknown name.
    EXPECT_THROW(model.Subscribe(QString(), [](const QVariant&) {}), std::invalid_argument);
    // Nothing was added: a later change calls nobody.
    int calls = 0;
    model.Subscribe("Name", [&](const QVariant&) { ++calls; });
    model.SetName("x");
    EXPECT_EQ(calls, 1);
}

// Gives each test a new model whose collection is already assigned. That order matters: a
// subscription watches the collection the property holds at the moment of subscribing.
class CollectionWatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = std::make_shared<SampleModel>();
        children = std::make_shared<ChildList>();
        model->SetChildren(children);
    }

    // Counts announcements of Children and keeps the object delivered. The callback captures the
    // fixture and not the model, so it stays valid when a test destroys the model.
    void Watch()
    {
        model->Subscribe(SampleModel::ChildrenProperty, [this](const QVariant& v) {
            ++calls;
            lastValue = v.value<QObject*>();
        });
    }

    std::shared_ptr<SampleModel> model;
    std::shared_ptr<ChildList> children;
    // These start at zero for each test, because GoogleTest builds a new fixture object every
    // time.
    int calls = 0;
    QObject* lastValue = nullptr;
};

TEST_F(CollectionWatch, ChangesOfTheCollectionAndOfAddedItemsAnnounceTheProperty)
{
    Watch();
    auto item = std::make_shared<ChildModel>();
    children->Add(item);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastValue, children.get());

    // The item was added while the collection was watched, so it was subscribed to as well, and a
    // change of its title counts as a change of Children.
    item->SetTitle("changed");
    EXPECT_EQ(calls, 2);

    // A removed item keeps its subscriptions.
    children->Remove(item);
    EXPECT_EQ(calls, 3);
    item->SetRank(4);
    EXPECT_EQ(calls, 4);
}

TEST_F(CollectionWatch, ItemsPresentBeforeTheSubscriptionAreNotWatched)
{
    auto existing = std::make_shared<ChildModel>();
    children->Add(existing);
    Watch();
    existing->SetTitle("x");
    EXPECT_EQ(calls, 0);
}

TEST_F(CollectionWatch, SubscribingTwiceCallsEachSubscriberTwicePerChange)
{
    // Each Watch adds a subscriber and also a watch on the collection. One Add then triggers two
    // announcements, each reaching two subscribers: 2 x 2 = 4.
    Watch();
    Watch();
    children->Add(std::make_shared<ChildModel>());
    EXPECT_EQ(calls, 4);
}

TEST_F(CollectionWatch, ReplacedOrLateCollectionsAreNotWatched)
{
    Watch();
    auto replacement = std::make_shared<ChildList>();
    model->SetChildren(replacement);
    EXPECT_EQ(calls, 1); // the assignment itself
    // Assigning a collection is announced once, but the subscription does not move over to it, so
    // additions to the replacement go unheard.
    replacement->Add(std::make_shared<ChildModel>());
    EXPECT_EQ(calls, 1);

    SampleModel late;
    int lateCalls = 0;
    // The property holds no collection yet, so there is nothing to watch, and assigning one later
    // does not make up for it.
    late.Subscribe(SampleModel::TextsProperty, [&](const QVariant&) { ++lateCalls; });
    auto texts = std::make_shared<TextList>();
    late.SetTexts(texts);
    EXPECT_EQ(lateCalls, 1);
    texts->Add("a");
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(CollectionWatch, NothingIsAnnouncedOnceTheParentIsGone)
{
    Watch();
    auto item = std::make_shared<ChildModel>();
    children->Add(item);
    ASSERT_EQ(calls, 1);
    // Releases the model while the fixture still holds the collection and the test the item, so
    // both can go on changing.
    model.reset();
    item->SetTitle("after");   // the child's callback holds the parent weakly
    children->Add(std::make_shared<ChildModel>());
    EXPECT_EQ(calls, 1);
}

TEST(ModelBaseExtensionsTest, TypedSelectorFormsUseTheDescriptorName)
{
    SampleModel model;
    QStringList names;
    QObject::connect(&model, &ModelBase::PropertyChanged, [&](QObject*, const QString& n) { names << n; });
    int field = 0;
    // The field may live outside the model: the descriptor supplies only the name, and the value
    // is compared with and stored in the variable passed.
    ModelBaseExtensions::NotifyOfChange(model, SampleModel::CountProperty, 5, field);
    // UpdateProperty announces without comparing values, which suits a computed property such as
    // Summary that has no field of its own.
    ModelBaseExtensions::UpdateProperty(model, SampleModel::SummaryProperty);
    EXPECT_EQ(field, 5);
    EXPECT_EQ(names, QStringList({"Count", "Summary"}));
}

TEST(Subscriptions, ChangesPropagateUpThroughNestedCollections)
{
    NestModel parent;
    parent.SetSamples(std::make_shared<SampleList>());
    int calls = 0;
    // Samples must be assigned before this line, or there would be no collection to watch.
    parent.Subscribe(NestModel::SamplesProperty, [&](const QVariant&) { ++calls; });

    auto item = std::make_shared<SampleModel>();
    auto inner = std::make_shared<ChildList>();
    item->SetChildren(inner);
    parent.Samples()->Add(item); // the item's own Children list gets a watch too
    ASSERT_EQ(calls, 1);

    auto grandChild = std::make_shared<ChildModel>();
    // The change climbs step by step: the inner list changes, the item announces Children, and the
    // parent takes that as a change of Samples. The grandchild becomes watched on the way, so its
    // rank counts next.
    inner->Add(grandChild);
    EXPECT_EQ(calls, 2);
    grandChild->SetRank(3);
    EXPECT_EQ(calls, 3);
}
