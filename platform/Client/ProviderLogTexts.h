// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace Corvanel::Platform {

// The message templates of one provider operation. Each provider words its own; the named
// placeholders are filled in order with the operation's log arguments.
struct ProviderLogTexts
{
    QString Fetching;          // Debug, before sending; begins with "Fetching"
    QString NonSuccessStatus;  // Warning; contains "API returned {StatusCode}", StatusCode first
    QString RequestFailed;     // Error; begins with "HTTP request failed while fetching"
    QString Cancelled;         // Warning; contains "request timed out or was cancelled for"
    QString DeserializeFailed; // Error; begins with "Failed to deserialize"
    QString UnexpectedError;   // Error; begins with "Unexpected error fetching"
};

} // namespace Corvanel::Platform
