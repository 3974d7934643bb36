// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonMembers.h"

#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::Bom {

// One warning of a state's BOM warnings file. Times stay text.
struct BomWarningResponse
{
    QString Id;
    // Plain text, as is Phase: this record accepts any word, so a reader must be ready for values
    // it does not know.
    QString Type;
    QString Phase;
    QString Title;
    // Bound to its own key and not derived from Title, so either one can be null while the other
    // is set.
    QString ShortTitle;
    QString IssueTime;
    QString ExpiryTime;
    QString State;
    // The feed's own wording; nothing in this record turns it into one of the severity words used
    // by WeatherAlertItem.
    QString WarningLevel;
    // Empty on a new record; none for JSON null. A null entry is a null text.
    std::optional<std::vector<QString>> Areas = std::vector<QString>{};
    // Has the same default as Areas: has_value() is true on a new record although the list holds
    // nothing, so a reader has to test for none and for empty.
    std::optional<std::vector<QString>> LocationIds = std::vector<QString>{};
    QString Description;
    QString ProductId;
    QString Url;

    // Member and key are paired explicitly, as "short_title" for ShortTitle.
    static constexpr auto JsonMembers()
    {
        using Platform::JsonField;
        using R = BomWarningResponse;
        return std::tuple{JsonField<&R::Id>("id"),
                          JsonField<&R::Type>("type"),
                          JsonField<&R::Phase>("phase"),
                          JsonField<&R::Title>("title"),
                          JsonField<&R::ShortTitle>("short_title"),
                          JsonField<&R::IssueTime>("issue_time"),
                          JsonField<&R::ExpiryTime>("expiry_time"),
                          JsonField<&R::State>("state"),
                          JsonField<&R::WarningLevel>("warning_level"),
                          JsonField<&R::Areas>("areas"),
                          JsonField<&R::LocationIds>("location_ids"),
                          JsonField<&R::Description>("description"),
                          JsonField<&R::ProductId>("product_id"),
                          JsonField<&R::Url>("url")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::Bom
