// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Http/HttpHeaders.h"

#include <QByteArray>

namespace Corvanel::Weather::Services::ResponseText {

// The body as UTF-8 text: decoded by the character set that its Content-Type declares, UTF-8
// when it declares none. An unknown character set throws std::invalid_argument.
QByteArray Utf8(const Platform::HttpHeaders &headers, const QByteArray &body);

} // namespace Corvanel::Weather::Services::ResponseText
