// SPDX-License-Identifier: MIT
#include "app/Stores/StatusStore.h"

#include "foundation/Commands/RelayCommandAsync.h"

#include "platform/Time/SystemClock.h"

namespace Corvanel::Weather::Stores {

using Corvanel::Extensions::MVVM::V2::AsyncCompletion;
using Corvanel::Extensions::MVVM::V2::RelayCommandAsync;

namespace {

bool IsSmallestDateTime(const QDateTime &value)
{
    return !value.isValid() || (value.date() == QDate(1, 1, 1) && value.time() == QTime(0, 0));
}

} // namespace

StatusStore::StatusStore(std::shared_ptr<Corvanel::Extensions::MVVM::V2::IDispatcher> dispatcher,
                         std::shared_ptr<const Corvanel::Platform::IClock> clock)
    : _clock(clock ? std::move(clock) : Corvanel::Platform::SystemClock::Instance())
{
    // Set directly: nobody observes a store under construction.
    m_LastUpdated = _clock->LocalNow();
    // Until the dashboard installs its own, the button does nothing.
    SetRefreshCommand(std::make_shared<RelayCommandAsync>(std::move(dispatcher), [](AsyncCompletion done) { done.Complete(); }));
}

void StatusStore::SetLastUpdated(QDateTime value)
{
    if (IsSmallestDateTime(value))
        value = _clock->LocalNow();
    NotifyOfChange(LastUpdatedProperty, std::move(value), m_LastUpdated);
}

} // namespace Corvanel::Weather::Stores
