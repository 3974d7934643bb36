// SPDX-License-Identifier: MIT
#include "app/Views/ViewRegistrations.h"

#include "app/Controls/ViewTable.h"

namespace Corvanel::Weather::Views {

const std::vector<ViewRegistration> &ViewRegistrations()
{
    static const std::vector<ViewRegistration> list = {
        {QStringLiteral("TabViewModel"), QUrl(QStringLiteral("qrc:/Tavelo/Views/TabView.qml"))},
        {QStringLiteral("DashboardViewModel"), QUrl(QStringLiteral("qrc:/Tavelo/Views/DashboardView.qml"))},
        {QStringLiteral("PollenViewModel"), QUrl(QStringLiteral("qrc:/Tavelo/Views/PollenView.qml"))},
        {QStringLiteral("AddLocationModalViewModel"),
         QUrl(QStringLiteral("qrc:/Tavelo/Widgets/AddLocationModal/AddLocationModalView.qml"))},
        {QStringLiteral("PrecipitationViewModel"), QUrl(QStringLiteral("qrc:/Tavelo/Views/PrecipitationView.qml"))},
        {QStringLiteral("WhatsNewViewModel"), QUrl(QStringLiteral("qrc:/Tavelo/Views/WhatsNewView.qml"))},
    };
    return list;
}

void RegisterViews()
{
    for (const ViewRegistration &entry : ViewRegistrations())
        Controls::ViewTable::Register(entry.ViewModelClass, entry.View);
}

} // namespace Corvanel::Weather::Views
