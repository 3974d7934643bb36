// SPDX-License-Identifier: MIT
#include "app/Views/StatusBarTexts.h"

namespace Corvanel::Weather::Views {

QString StatusBarTexts::RefreshInterval(std::optional<int> minutes)
{
    if (!minutes)
        return QStringLiteral("-");
    return QString::number(*minutes) + QStringLiteral(" Minute Refresh");
}

} // namespace Corvanel::Weather::Views
