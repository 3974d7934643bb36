// SPDX-License-Identifier: MIT
#include "app/Markup/BindablePropertyRegistry.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace Corvanel::Weather::Markup {

namespace {

// Never freed, like the entries it points to: a table freed at exit would leave them unreachable,
// which a leak checker reports as lost.
std::atomic<const BindableProperty *> *Entries()
{
    // The static is initialised once, even when threads ask together. The trailing parentheses
    // start each pointer at null, which marks a slot whose entry is not built yet.
    static std::atomic<const BindableProperty *> *const entries =
        new std::atomic<const BindableProperty *>[BindablePropertyRegistry::Rows().size()]();
    return entries;
}

const BindableProperty *Build(const BindablePropertyRow &row)
{
    const int index = row.Type->indexOfProperty(row.Name);
    // indexOfProperty searches base classes too and gives -1 for an unknown name, so this one test
    // rejects both. With an offset of 1, an inherited property at index 0 fails it.
    if (index < row.Type->propertyOffset())
        throw std::logic_error(std::string(row.Type->className()) + " declares no property "
                               + row.Name);
    return new BindableProperty(*row.Type, row.Type->property(index), row.OptionalOf,
                                row.OptionalType, row.DeclaredType, row.MakeList);
}

} // namespace

const BindableProperty &BindablePropertyRegistry::Describe(std::size_t slot)
{
    const std::span<const BindablePropertyRow> rows = Rows();
    if (slot >= rows.size())
        throw std::out_of_range("no bindable property in slot " + std::to_string(slot));
    std::atomic<const BindableProperty *> &entry = Entries()[slot];
    if (const BindableProperty *existing = entry.load(std::memory_order_acquire))
        return *existing;
    // Threads may build the same entry at once; the exchange keeps one, and unique_ptr frees a
    // loser's copy. If Build throws, the slot stays null and the next request tries again.
    std::unique_ptr<const BindableProperty> built(Build(rows[slot]));
    const BindableProperty *expected = nullptr;
    if (entry.compare_exchange_strong(expected, built.get(), std::memory_order_acq_rel))
        return *built.release(); // kept until the process ends
    return *expected;
}

std::ptrdiff_t BindablePropertyRegistry::SlotOf(const QMetaObject &type, const char *name)
{
    const std::span<const BindablePropertyRow> rows = Rows();
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        // Types match by address, so a derived class does not find a row of its base.
        if (rows[slot].Type == &type && std::strcmp(rows[slot].Name, name) == 0)
            return static_cast<std::ptrdiff_t>(slot);
    }
    return -1;
}

} // namespace Corvanel::Weather::Markup
