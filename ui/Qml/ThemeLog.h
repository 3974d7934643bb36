// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

namespace Corvanel::Ui {

// Resources and styles that QML asks for and that do not exist, or cannot be built.
Q_DECLARE_LOGGING_CATEGORY(lcTheme)

} // namespace Corvanel::Ui
