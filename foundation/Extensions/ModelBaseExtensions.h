// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ModelBase.h"

#include <functional>
#include <type_traits>

namespace Corvanel::Extensions::MVVM::V2 {

// The notifying setter and the announcement by typed selector, as free helpers.
class ModelBaseExtensions
{
public:
    ModelBaseExtensions() = delete;

    // T is deduced from the descriptor and the field, which must agree. std::type_identity_t keeps
    // newValue out of the deduction, so an int 5 can be passed for a double property and converts.
    template <typename Model, typename T>
        requires std::is_base_of_v<ModelBase, Model>
    static void NotifyOfChange(Model& model, const PropertyDescriptor<T>& property,
                               std::type_identity_t<T> newValue, T& valueReference,
                               const std::function<void()>& onChanged = {})
    {
        model.template NotifyOfChange<T>(property.PropertyName(), std::move(newValue), valueReference,
                                         onChanged);
    }

    template <typename Model, typename T>
        requires std::is_base_of_v<INotify, Model>
    static void UpdateProperty(Model& model, const PropertyDescriptor<T>& property,
                               const std::function<void()>& onChanged = {})
    {
        // The cast makes the call look up UpdateProperty in INotify, so an overload of that name
        // declared in Model or a class between them cannot hide it.
        static_cast<INotify&>(model).UpdateProperty(property.PropertyName(), onChanged);
    }
};

} // namespace Corvanel::Extensions::MVVM::V2
