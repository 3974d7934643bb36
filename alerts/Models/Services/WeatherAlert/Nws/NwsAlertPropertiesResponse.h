// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/Nws/NwsGeocodeResponse.h"

#include "platform/Json/JsonDictionary.h"
#include "platform/Json/JsonMembers.h"

#include <QString>

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Nws {

// One NWS alert, its fields named as in the Common Alerting Protocol. Times stay text.
struct NwsAlertPropertiesResponse
{
    // Filled from the "id" inside the properties object; the enclosing NwsAlertResponse has an Id
    // of its own, read from the feature.
    QString Id;
    QString AreaDesc;
    // A null pointer until filled, so test it before reaching for the zone codes.
    std::shared_ptr<NwsGeocodeResponse> Geocode;
    // None and an empty list are different states; test the optional before iterating.
    std::optional<std::vector<QString>> AffectedZones;
    QString Sent;
    QString Effective;
    QString Onset;
    QString Expires;
    // Read from its own key, apart from Expires; neither is copied into the other here, so a
    // reader of this type must choose between them.
    QString Ends;
    QString Status;
    QString MessageType;
    QString Category;
    QString Severity;
    QString Certainty;
    QString Urgency;
    QString Event;
    QString Sender;
    QString SenderName;
    QString Headline;
    QString Description;
    QString Instruction;
    // A text of the alert itself, from the key "response"; it has nothing to do with the HTTP
    // response.
    QString Response;
    // Keys compared exactly; a JSON null value stays none.
    std::optional<Platform::JsonDictionary<std::optional<std::vector<QString>>>> Parameters;

    // Keys are camel-cased here, as in "areaDesc" or "messageType", unlike the underscored keys of
    // Meteoalarm. Parameters has two layers of none: the outer when there is no dictionary, the
    // inner for a key whose value is null, so a lookup must test both before using the list.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = NwsAlertPropertiesResponse;
        return std::tuple{JsonField<&R::Id>("id"),
                          JsonField<&R::AreaDesc>("areaDesc"),
                          JsonField<&R::Geocode>("geocode"),
                          JsonField<&R::AffectedZones>("affectedZones"),
                          JsonField<&R::Sent>("sent"),
                          JsonField<&R::Effective>("effective"),
                          JsonField<&R::Onset>("onset"),
                          JsonField<&R::Expires>("expires"),
                          JsonField<&R::Ends>("ends"),
                          JsonField<&R::Status>("status"),
                          JsonField<&R::MessageType>("messageType"),
                          JsonField<&R::Category>("category"),
                          JsonField<&R::Severity>("severity"),
                          JsonField<&R::Certainty>("certainty"),
                          JsonField<&R::Urgency>("urgency"),
                          JsonField<&R::Event>("event"),
                          JsonField<&R::Sender>("sender"),
                          JsonField<&R::SenderName>("senderName"),
                          JsonField<&R::Headline>("headline"),
                          JsonField<&R::Description>("description"),
                          JsonField<&R::Instruction>("instruction"),
                          JsonField<&R::Response>("response"),
                          JsonField<&R::Parameters>("parameters")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Nws
