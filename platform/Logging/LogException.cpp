// SPDX-License-Identifier: MIT
#include "platform/Logging/LogException.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Corvanel::Platform {
namespace {

// Turns exceptions into a type name and a message. Both From overloads end in plain text, the
// pointer form by rethrowing to reach the object. A type name that cannot be demangled is kept in
// its raw form.
QString TypeName(const std::type_info &type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : type.name());
}

} // namespace

// typeid on the reference gives the dynamic type, so a std::runtime_error caught as std::exception
// keeps its own name.
LogException LogException::From(const std::exception &error) {
    return {TypeName(typeid(error)), QString::fromUtf8(error.what())};
}

LogException LogException::From(const std::exception_ptr &error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return From(e);
    } catch (...) {
        // A thrown int, for example, lands here: it has no what() to read.
        return {QStringLiteral("unknown exception"), QString()};
    }
}

QString LogException::ToString() const {
    return Message.isEmpty() ? Type : Type + QStringLiteral(": ") + Message;
}

} // namespace Corvanel::Platform
