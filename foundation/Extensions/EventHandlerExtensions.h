// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ModelBase.h"

#include <QObject>

namespace Corvanel::Extensions::V2 {

class EventHandlerExtensions
{
public:
    EventHandlerExtensions() = delete;

    // Detaches every handler of one signal of sender; a null sender is left alone.
    template <typename Sender, typename Signal>
    static void RemoveAll(const Sender* sender, Signal signal)
    {
        if (sender != nullptr)
            QObject::disconnect(sender, signal, nullptr, nullptr);
    }

    // Detaches every handler of a model's property-changed event.
    static void RemoveAll(const MVVM::V2::ModelBase* model)
    {
        RemoveAll(model, &MVVM::V2::ModelBase::PropertyChanged);
    }
};

} // namespace Corvanel::Extensions::V2
