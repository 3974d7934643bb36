// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>
#include <typeindex>
#include <typeinfo>

class QObject;

namespace Corvanel::Weather::Hosting {

// What code that makes objects on demand (the router, the tab view model) needs of the
// container: services by type and by meta-object class name. The container implements it, so
// that such code does not link the host.
class IServiceProvider
{
public:
    virtual ~IServiceProvider() = default;

    // The single instance of T, or none when T is not registered.
    template <typename T>
    std::shared_ptr<T> GetService()
    {
        return std::static_pointer_cast<T>(GetService(std::type_index(typeid(T))));
    }

    // The single instance registered under the type, or none.
    virtual std::shared_ptr<void> GetService(std::type_index type) = 0;

    // The single instance registered under the meta-object class name (as QObject::metaObject()
    // ->className() spells it), or none.
    virtual std::shared_ptr<QObject> GetServiceByClassName(const QString &className) = 0;
};

} // namespace Corvanel::Weather::Hosting
