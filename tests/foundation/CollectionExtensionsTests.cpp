// SPDX-License-Identifier: MIT
#include "TestModels.h"

#include "foundation/Extensions/CollectionExtensions.h"

#include <QList>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace FoundationTests;
using Corvanel::Extensions::V2::CollectionExtensions;
using Corvanel::Extensions::MVVM::V2::CollectionChangedAction;
using Corvanel::Extensions::MVVM::V2::CollectionChangedEventArgs;
using Corvanel::Extensions::MVVM::V2::ObservableCollection;
using Corvanel::Extensions::MVVM::V2::ObservableCollectionBase;

// The action erases from the very vector being visited, yet all four values arrive in order, so
// Apply has to walk a copy taken before the first call. Iterating over items itself would skip
// elements or use invalidated iterators as soon as std::erase shifts the rest.
TEST(CollectionExtensionsTest, ApplyVisitsASnapshotSoTheActionMayRemove)
{
    std::vector<int> items{1, 2, 3, 4};
    std::vector<int> visited;
    CollectionExtensions::Apply(items, [&](int i) {
        visited.push_back(i);
        // i is a by-value copy, so shrinking items cannot change the value that std::erase
        // compares with.
        std::erase(items, i);
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(items.empty());
}

TEST(CollectionExtensionsTest, RemoveRangeTakesAViewOverTheSameList)
{
    QList<int> items{1, 2, 3, 2, 5};
    // Returns a finished QList, not a lazy range, so removing from items cannot disturb the values
    // still to be removed. Here it yields {2, 2}, and both 2s leave the list.
    auto evens = [&items] {
        QList<int> view;
        for (int i : items)
            if (i % 2 == 0)
                view.append(i);
        return view;
    };
    CollectionExtensions::RemoveRange(items, evens());
    EXPECT_EQ(items, (QList<int>{1, 3, 5}));
    // 7 is not in the list and is passed over without an error; 1 is removed.
    CollectionExtensions::RemoveRange(items, QList<int>{7, 1});
    EXPECT_EQ(items, (QList<int>{3, 5}));
    // Appends in the given order and keeps duplicates: 3 is already present and is added again at
    // the end.
    CollectionExtensions::AddRange(items, std::vector<int>{9, 3});
    EXPECT_EQ(items, (QList<int>{3, 5, 9, 3}));
}

// The result reads the opposite way to an equality test: true means the two differ. A null on
// either side gives false, so false alone does not prove that both hold the same elements.
TEST(CollectionExtensionsTest, CompareToTellsWhetherTheSetsDiffer)
{
    const std::vector<int> a{1, 2, 2};
    const std::vector<int> b{2, 1};
    const std::vector<int> c{1};
    const std::vector<int> d{1, 3};
    // Order and repetition do not count: {1, 2, 2} and {2, 1} both come down to the set {1, 2}.
    EXPECT_FALSE(CollectionExtensions::CompareTo(&a, &b));
    // 3 is in d but not in c. Both argument orders are tried because a check that looked for c's
    // elements in d would find nothing missing.
    EXPECT_TRUE(CollectionExtensions::CompareTo(&c, &d));
    EXPECT_TRUE(CollectionExtensions::CompareTo(&d, &c));
    const std::vector<int>* missing = nullptr;
    EXPECT_FALSE(CollectionExtensions::CompareTo(missing, &a));
    EXPECT_FALSE(CollectionExtensions::CompareTo(&a, missing));
}

TEST(CollectionExtensionsTest, SynchCollectionKeepsCommonElementsInPlace)
{
    struct Case
    {
        QStringList Source;
        QStringList Updated;
        // True puts the result in the order of Updated; false leaves the kept elements in source
        // order and puts new ones at the end.
        bool CanSort;
        QStringList Expected;
    };
    // In the first row B leaves, A and C stay where they were and D is appended, giving {A, C, D};
    // sorting turns the same input into {C, D, A}. In the last row the second X finds the first
    // already added, so an empty source ends with one X.
    const Case cases[] = {
        {{"A", "B", "C"}, {"C", "D", "A"}, false, {"A", "C", "D"}},
        {{"A", "B", "C"}, {"C", "D", "A"}, true, {"C", "D", "A"}},
        {{"A", "A", "B"}, {"B"}, false, {"A", "B"}}, // a repeated element loses its first occurrence only
        {{"A", "B"}, {"B", "A"}, true, {"B", "A"}},
        {{}, {"X", "X"}, false, {"X"}},
    };
    for (const auto& c : cases) {
        TextList source;
        source.ResetTo(std::vector<QString>(c.Source.begin(), c.Source.end()));
        CollectionExtensions::SynchCollection(source, &c.Updated, c.CanSort);
        EXPECT_EQ(QStringList(source.begin(), source.end()), c.Expected) << c.Source.join(",").toStdString();
    }

    // A null pointer means that there is no update, not an empty one, so {1, 2} stays instead of
    // being cleared. The cast supplies the container type that a bare nullptr lacks.
    std::vector<int> plain{1, 2};
    CollectionExtensions::SynchCollection(plain, static_cast<const std::vector<int>*>(nullptr));
    EXPECT_EQ(plain, (std::vector<int>{1, 2}));
}

// Taking C from index 2 to index 0 turns A, B, C into C, A, B in one step, so a single Move is
// expected. Removing and re-adding C, or resetting the list, would fail here.
TEST(CollectionExtensionsTest, SortingUsesSingleMoveEvents)
{
    TextList source{"A", "B", "C"};
    QList<CollectionChangedAction> actions;
    // Connected after construction, so filling the list with its first three texts is not
    // recorded.
    QObject::connect(&source, &ObservableCollectionBase::CollectionChanged,
                     [&](const CollectionChangedEventArgs& e) { actions << e.Action; });
    const QStringList updated{"C", "A", "B"};
    CollectionExtensions::SynchCollection(source, &updated, true);
    EXPECT_EQ(actions, QList<CollectionChangedAction>{CollectionChangedAction::Move});
}

TEST(CollectionExtensionsTest, PopulateFromAnUntypedArrayTakesOnlyTheElementType)
{
    std::vector<QString> texts;
    // Two texts, an integer and an invalid QVariant. The integer is dropped, not converted to "3",
    // although QVariant could do so: the stored type decides.
    const QVariantList range{QVariant(QStringLiteral("a")), QVariant(3), QVariant(), QVariant(QStringLiteral("b"))};
    // Comparing addresses shows that the caller gets back its own container, not a copy.
    EXPECT_EQ(&CollectionExtensions::PopulateFrom(texts, range), &texts);
    EXPECT_EQ(texts, (std::vector<QString>{"a", "b"}));

    auto observable = CollectionExtensions::ToObservableCollection(QList<int>{4, 5});
    EXPECT_EQ(observable->Items(), (std::vector<int>{4, 5}));
    EXPECT_FALSE(CollectionExtensions::IsEmpty(*observable));
    // PopulateFrom adds to what is there: 4 and 5 stay, and 6 makes the count three.
    CollectionExtensions::PopulateFrom(*observable, std::vector<int>{6});
    EXPECT_EQ(observable->Count(), 3);
}

TEST(CollectionExtensionsTest, EnumeratedTypeOfTypedAndUntypedSequences)
{
    TextList texts;
    // The cast hides the template argument, so the answer QString has to come from the object at
    // run time.
    EXPECT_EQ(CollectionExtensions::GetEnumeratedType(static_cast<const ObservableCollectionBase&>(texts)),
              QMetaType::fromType<QString>());
    // An empty vector is enough, since the type is known without looking at an element.
    EXPECT_EQ(CollectionExtensions::GetEnumeratedType(std::vector<double>{}), QMetaType::fromType<double>());
    // The elements of a QVariantList may each hold a different type, so there is no single answer.
    EXPECT_FALSE(CollectionExtensions::GetEnumeratedType(QVariantList{}).has_value());
}

TEST(ObservableCollectionTest, EveryChangeIsOneCollectionEventAndListModelRows)
{
    TextList list;
    QList<CollectionChangedEventArgs> events;
    QObject::connect(&list, &ObservableCollectionBase::CollectionChanged,
                     [&](const CollectionChangedEventArgs& e) { events << e; });
    int inserted = 0;
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });

    // The contents go [a], [b, a], [b, c], [c, b], [b], [x, y]. The indexes and items expected
    // below follow from this sequence; RemoveAt(0), for one, takes out c because the move has just
    // put b behind it.
    list.Add("a");
    list.Insert(0, "b");
    list.SetItem(1, "c");
    list.Move(0, 1);
    list.RemoveAt(0);
    list.ResetTo({"x", "y"});
    // ASSERT stops the test here, because the lines below index into events and would run past its
    // end if one were missing.
    ASSERT_EQ(events.size(), 6);
    EXPECT_EQ(events[0].Action, CollectionChangedAction::Add);
    EXPECT_EQ(events[1].NewStartingIndex, 0);
    EXPECT_EQ(events[2].Action, CollectionChangedAction::Replace);
    EXPECT_EQ(events[2].OldItems, QVariantList{"a"});
    EXPECT_EQ(events[2].NewItems, QVariantList{"c"});
    EXPECT_EQ(events[3].Action, CollectionChangedAction::Move);
    EXPECT_EQ(events[3].OldStartingIndex, 0);
    EXPECT_EQ(events[3].NewStartingIndex, 1);
    EXPECT_EQ(events[4].OldItems, QVariantList{"c"});
    EXPECT_EQ(events[5].Action, CollectionChangedAction::Reset);
    // A Reset still carries the old and the new contents, so a handler can let go of the old
    // items.
    EXPECT_EQ(events[5].OldItems, QVariantList{"b"});
    EXPECT_EQ(events[5].NewItems, (QVariantList{"x", "y"}));
    // Add and Insert account for both; replacing, moving and resetting must not show up as
    // inserted rows.
    EXPECT_EQ(inserted, 2);

    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.data(list.index(1)).toString(), "y");
    EXPECT_EQ(list.roleNames().value(Qt::DisplayRole), "modelData");
    EXPECT_EQ(list.property("Count").toInt(), 2);
    // The list holds two items at this point, so index 5 is out of range and raises an exception.
    EXPECT_THROW(list.RemoveAt(5), std::out_of_range);
}

TEST(ObservableCollectionTest, ModelItemsReachQmlAsObjects)
{
    ChildList list;
    auto child = std::make_shared<ChildModel>();
    list.Add(child);
    // The model hands out the address of the very object that was added, not a copy or a wrapper.
    EXPECT_EQ(list.data(list.index(0)).value<QObject*>(), child.get());
    EXPECT_TRUE(list.ElementsAreSubscribable());
    // The temporary list is empty, so the answer depends on the element type and not on the
    // contents.
    EXPECT_FALSE(TextList().ElementsAreSubscribable());
}

TEST(CollectionExtensionsTest, ApplyAsyncRunsOneAfterTheOtherAndStopsAtAFailure)
{
    using Corvanel::Extensions::MVVM::V2::AsyncCompletion;
    std::vector<AsyncCompletion> pending;
    std::vector<int> started;
    std::exception_ptr failure;
    bool completed = false;
    CollectionExtensions::ApplyAsync(
        std::vector<int>{1, 2, 3},
        [&](int i, AsyncCompletion next) {
            started.push_back(i);
            // The completion is stored, not called, so the test decides when each item ends.
            pending.push_back(next);
        },
        AsyncCompletion([&](std::exception_ptr e) {
            // A null exception_ptr stands for success.
            completed = !e;
            failure = e;
        }));
    EXPECT_EQ(started, std::vector<int>{1});
    pending[0].Complete();
    EXPECT_EQ(started, (std::vector<int>{1, 2}));
    pending[1].Fail(std::make_exception_ptr(std::runtime_error("second")));
    // The failure of item 2 keeps item 3 from starting and goes straight to the final completion.
    EXPECT_EQ(started, (std::vector<int>{1, 2}));
    EXPECT_FALSE(completed);
    EXPECT_TRUE(failure);

    bool emptyDone = false;
    CollectionExtensions::ApplyAsync(std::vector<int>{}, [](int, AsyncCompletion) {},
                                     AsyncCompletion([&](std::exception_ptr e) { emptyDone = !e; }));
    // With no items the final completion runs before ApplyAsync returns, so a caller never waits
    // for an end that cannot come.
    EXPECT_TRUE(emptyDone);
}

TEST(CollectionExtensionsTest, SynchCollectionAsyncRunsOnTheWorkerAndThenEnds)
{
    using Corvanel::Extensions::MVVM::V2::AsyncCompletion;
    std::vector<std::function<void()>> worker; // runs when the test says so
    // Queues the work without starting it, which lets the test look at the collections in between.
    const CollectionExtensions::WorkerRunner run = [&worker](std::function<void()> work) {
        worker.push_back(std::move(work));
    };
    std::vector<std::optional<bool>> ends; // true: completed, false: failed

    std::vector<QString> plain{"A", "B", "C"};
    const std::vector<QString> updated{"C", "D", "A"};
    CollectionExtensions::SynchCollectionAsync(plain, &updated, run,
                                               AsyncCompletion([&](std::exception_ptr e) { ends.push_back(!e); }));
    ObservableCollection<QString> sorted(std::vector<QString>{"A", "B", "C"});
    CollectionExtensions::SynchCollectionAsync(sorted, &updated, true, run,
                                               AsyncCompletion([&](std::exception_ptr e) { ends.push_back(!e); }));
    EXPECT_EQ(plain.size(), 3u); // nothing happens before the worker runs
    EXPECT_TRUE(ends.empty());

    std::thread thread([&worker] {
        for (auto& work : worker)
            work();
    });
    // Joining before the results are read makes the thread's writes visible here, so no lock is
    // needed.
    thread.join();
    EXPECT_EQ(plain, (std::vector<QString>{"A", "C", "D"}));
    EXPECT_EQ(sorted.Items(), (std::vector<QString>{"C", "D", "A"}));
    EXPECT_EQ(ends, (std::vector<std::optional<bool>>{true, true}));

    bool failed = false;
    // The runner itself throws. The error arrives through the completion and does not escape to
    // the caller.
    CollectionExtensions::SynchCollectionAsync(
        plain, &updated, [](std::function<void()>) { throw std::runtime_error("no worker"); },
        AsyncCompletion([&](std::exception_ptr e) { failed = e != nullptr; }));
    EXPECT_TRUE(failed);
}
