// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Commands/CommandBase.h"
#include "foundation/Interfaces/IDispatcher.h"
#include "foundation/Models/ModelBase.h"

#include "platform/Time/IClock.h"

#include <QDateTime>

#include <memory>

namespace Corvanel::Weather::Stores {

// What the status bar shows: the time of the last update, whether an update runs, whether the
// refresh button may be used, and the command behind it. Changed on the UI thread only.
class StatusStore final : public Corvanel::Extensions::MVVM::V2::ModelBase
{
    Q_OBJECT
public:
    using CommandPointer = std::shared_ptr<Corvanel::Extensions::MVVM::V2::CommandBase>;

    // The dispatcher carries the ends of the asynchronous refresh command's runs; the clock
    // gives "now" (the system clock when none is given).
    explicit StatusStore(std::shared_ptr<Corvanel::Extensions::MVVM::V2::IDispatcher> dispatcher,
                         std::shared_ptr<const Corvanel::Platform::IClock> clock = nullptr);

    TAVELO_PROPERTY_CUSTOM(QDateTime, LastUpdated)
    const QDateTime &LastUpdated() const { return m_LastUpdated; }
    // The smallest date and time (or none) stands for "now".
    void SetLastUpdated(QDateTime value);

    TAVELO_PROPERTY(bool, IsLoading, false)
    TAVELO_PROPERTY(bool, CanRefresh, false)
    TAVELO_PROPERTY_AS(CommandPointer, Corvanel::Extensions::MVVM::V2::CommandBase*, RefreshCommand)

private:
    std::shared_ptr<const Corvanel::Platform::IClock> _clock;
};

} // namespace Corvanel::Weather::Stores
