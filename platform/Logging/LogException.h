// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>

namespace Corvanel::Platform {

// The failure attached to a log event: its type name and message, captured as text so the
// event can outlive the exception object and cross threads.
struct LogException {
    QString Type;
    QString Message;

    static LogException From(const std::exception &error);
    // Describes whatever the pointer holds, also non-std exceptions.
    static LogException From(const std::exception_ptr &error);

    // "Type: Message"
    QString ToString() const;

    friend bool operator==(const LogException &, const LogException &) = default;
};

} // namespace Corvanel::Platform
