// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Commands/AsyncCompletion.h"
#include "foundation/Models/ObservableCollection.h"

#include <QMetaType>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Corvanel::Extensions::V2 {

// Sequence helpers for standard containers, Qt containers and ObservableCollection<T>.
// Elements compare by their operator== (pointers by identity). A missing argument is a null
// pointer where one is accepted.
class CollectionExtensions
{
public:
    CollectionExtensions() = delete;

    template <typename Sequence>
    using Element = std::remove_cvref_t<decltype(*std::begin(std::declval<const Sequence&>()))>;

    // Calls predicate for each element of a copy of items, so predicate may change items.
    template <typename Sequence, typename Action>
    static void Apply(const Sequence& items, Action&& predicate)
    {
        for (const auto& item : Snapshot(items))
            predicate(item);
    }

    // Runs predicate(element, completion) for each element of a copy of items, one after the
    // other: the next starts when the previous one's completion has ended it. The first failure
    // stops the walk and fails done; otherwise done completes after the last element.
    template <typename Sequence, typename Operation>
    static void ApplyAsync(const Sequence& items, Operation predicate, MVVM::V2::AsyncCompletion done)
    {
        struct Walk
        {
            std::vector<Element<Sequence>> Items;
            Operation Predicate;
            MVVM::V2::AsyncCompletion Done;
            std::size_t Next = 0;
        };
        auto walk = std::make_shared<Walk>(Walk{Snapshot(items), std::move(predicate), std::move(done)});
        StepAsync(walk);
    }

    template <typename Collection, typename Sequence>
    static void AddRange(Collection& items, const Sequence& collection)
    {
        Apply(collection, [&items](const auto& item) { Append(items, item); });
    }

    // Removes, for each element of collection, the first equal element of items; collection may
    // be a view over items itself.
    template <typename Collection, typename Sequence>
    static void RemoveRange(Collection& items, const Sequence& collection)
    {
        Apply(collection, [&items](const auto& item) { RemoveFirst(items, item); });
    }

    // Whether the two differ as sets (order and repetitions ignored); false when either is missing.
    template <typename Source, typename Target>
    static bool CompareTo(const Source* source, const Target* target)
    {
        if (source == nullptr || target == nullptr)
            return false;
        const auto left = Snapshot(*source);
        const auto right = Snapshot(*target);
        for (const auto& item : left)
            if (std::find(right.begin(), right.end(), item) == right.end())
                return true;
        for (const auto& item : right)
            if (std::find(left.begin(), left.end(), item) == left.end())
                return true;
        return false;
    }

    // Removes from source what updated lacks, then appends what source lacks; elements in both
    // keep their places. A missing updated leaves source as it is.
    template <typename Collection, typename Sequence>
    static void SynchCollection(Collection& source, const Sequence* updated)
    {
        if (updated == nullptr)
            return;
        std::vector<Element<Sequence>> distinct;
        for (const auto& item : *updated)
            if (std::find(distinct.begin(), distinct.end(), item) == distinct.end())
                distinct.push_back(item);
        std::vector<Element<Collection>> toRemove;
        for (const auto& item : Snapshot(source))
            if (std::find(distinct.begin(), distinct.end(), item) == distinct.end()
                && std::find(toRemove.begin(), toRemove.end(), item) == toRemove.end())
                toRemove.push_back(item);
        if (!toRemove.empty())
            RemoveRange(source, toRemove);
        std::vector<Element<Sequence>> toAdd;
        const auto current = Snapshot(source);
        for (const auto& item : distinct)
            if (std::find(current.begin(), current.end(), item) == current.end())
                toAdd.push_back(item);
        if (!toAdd.empty())
            AddRange(source, toAdd);
    }

    // As above; with canSort the elements are then moved into the order of updatedCollection.
    template <typename T, typename List>
    static void SynchCollection(MVVM::V2::ObservableCollection<T>& source,
                                const List* updatedCollection, bool canSort = false)
    {
        SynchCollection<MVVM::V2::ObservableCollection<T>, List>(source, updatedCollection);
        if (!canSort || updatedCollection == nullptr)
            return;
        const auto order = Snapshot(*updatedCollection);
        // A repeated element leaves source shorter than the list; stop at its end.
        for (int i = 0; i < static_cast<int>(order.size()) && i < source.Count(); ++i) {
            const int index = source.IndexOf(order[static_cast<std::size_t>(i)]);
            if (index >= 0 && index != i)
                source.Move(index, i);
        }
    }

    // Hands a piece of work to a worker thread (a pool's Run, for instance).
    using WorkerRunner = std::function<void(std::function<void()>)>;

    // SynchCollection run on a worker handed out by runOnWorker; done ends when it has run, or
    // fails with its error. The caller keeps source and updated alive, and source safe to
    // change from that thread, until done has ended.
    template <typename Collection, typename Sequence>
    static void SynchCollectionAsync(Collection& source, const Sequence* updated,
                                     const WorkerRunner& runOnWorker, MVVM::V2::AsyncCompletion done)
    {
        RunOnWorker(runOnWorker, std::move(done),
                    [&source, updated] { SynchCollection<Collection, Sequence>(source, updated); });
    }

    template <typename T, typename List>
    static void SynchCollectionAsync(MVVM::V2::ObservableCollection<T>& source, const List* updatedCollection,
                                     bool canSort, const WorkerRunner& runOnWorker,
                                     MVVM::V2::AsyncCompletion done)
    {
        RunOnWorker(runOnWorker, std::move(done), [&source, updatedCollection, canSort] {
            SynchCollection<T, List>(source, updatedCollection, canSort);
        });
    }

    // Appends the elements of range that hold a T, skipping null and other elements.
    template <typename Collection>
    static Collection& PopulateFrom(Collection& collection, const QVariantList& range)
    {
        using T = Element<Collection>;
        for (const QVariant& item : range) {
            if (!item.isValid() || item.isNull() || item.metaType() != QMetaType::fromType<T>())
                continue;
            Append(collection, item.value<T>());
        }
        return collection;
    }

    template <typename Collection, typename Sequence>
        requires(!std::is_same_v<Sequence, QVariantList>)
    static Collection& PopulateFrom(Collection& collection, const Sequence& range)
    {
        for (const auto& item : range)
            Append(collection, item);
        return collection;
    }

    template <typename T>
    static bool IsEmpty(const MVVM::V2::ObservableCollection<T>& collection)
    {
        return collection.Count() == 0;
    }

    template <typename Sequence>
    static std::shared_ptr<MVVM::V2::ObservableCollection<Element<Sequence>>>
    ToObservableCollection(const Sequence& enumerable)
    {
        return std::make_shared<MVVM::V2::ObservableCollection<Element<Sequence>>>(
            Snapshot(enumerable));
    }

    // The element type of a typed sequence; none for an untyped list.
    template <typename Sequence>
    static std::optional<QMetaType> GetEnumeratedType(const Sequence&)
    {
        if constexpr (std::is_same_v<Sequence, QVariantList>)
            return std::nullopt;
        else
            return QMetaType::fromType<Element<Sequence>>();
    }
    static std::optional<QMetaType> GetEnumeratedType(const MVVM::V2::ObservableCollectionBase& c)
    {
        return c.ElementType();
    }

private:
    static void RunOnWorker(const WorkerRunner& runOnWorker, MVVM::V2::AsyncCompletion done,
                            std::function<void()> work)
    {
        try {
            runOnWorker([work = std::move(work), done] {
                try {
                    work();
                    done.Complete();
                } catch (...) {
                    done.Fail(std::current_exception());
                }
            });
        } catch (...) {
            done.Fail(std::current_exception());
        }
    }

    template <typename Walk>
    static void StepAsync(const std::shared_ptr<Walk>& walk)
    {
        if (walk->Next >= walk->Items.size()) {
            walk->Done.Complete();
            return;
        }
        const auto& item = walk->Items[walk->Next++];
        MVVM::V2::AsyncCompletion next([walk](std::exception_ptr error) {
            if (error)
                walk->Done.Fail(error);
            else
                StepAsync(walk);
        });
        try {
            walk->Predicate(item, next);
        } catch (...) {
            next.Fail(std::current_exception());
        }
    }

    template <typename Sequence>
    static std::vector<Element<Sequence>> Snapshot(const Sequence& items)
    {
        return std::vector<Element<Sequence>>(std::begin(items), std::end(items));
    }

    template <typename Collection, typename Item>
    static void Append(Collection& items, const Item& item)
    {
        if constexpr (requires { items.Add(item); })
            items.Add(item);
        else
            items.push_back(item);
    }

    template <typename Collection, typename Item>
    static void RemoveFirst(Collection& items, const Item& item)
    {
        if constexpr (requires { items.Remove(item); })
            items.Remove(item);
        else {
            auto it = std::find(items.begin(), items.end(), item);
            if (it != items.end())
                items.erase(it);
        }
    }
};

} // namespace Corvanel::Extensions::V2
