// SPDX-License-Identifier: MIT
#pragma once

#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaCapAreaResponse.h"

#include "platform/Xml/XmlMembers.h"

#include <QString>

#include <optional>
#include <tuple>
#include <vector>

namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada {

// The "info" block of a CAP alert. All members are texts as written (times included).
struct EnvironmentCanadaCapInfoResponse
{
    // The enclosing alert keeps just the last of several info blocks, so this is the language of
    // that block and of the texts below.
    QString Language;
    QString Category;
    QString Event;
    QString Urgency;
    QString Severity;
    QString Certainty;
    // Times must be parsed before they are compared, as their offsets may differ: "10:00:00-05:00"
    // is 15:00 UTC and so later than "12:00:00+00:00", though it sorts first as text.
    QString Effective;
    QString Expires;
    // A text of this block, separate from the Sender of the enclosing alert.
    QString SenderName;
    QString Headline;
    QString Description;
    QString Instruction;
    QString Web;
    // Holds one area at most, in contrast to the list of geocodes inside it. It must be tested
    // before AreaDesc or Polygon is read.
    std::optional<EnvironmentCanadaCapAreaResponse> Area;

    static constexpr auto XmlMembers()
    {
        using Platform::XmlElementField;
        using R = EnvironmentCanadaCapInfoResponse;
        return std::tuple{XmlElementField<&R::Language>("language"), XmlElementField<&R::Category>("category"),
                          XmlElementField<&R::Event>("event"), XmlElementField<&R::Urgency>("urgency"),
                          XmlElementField<&R::Severity>("severity"), XmlElementField<&R::Certainty>("certainty"),
                          XmlElementField<&R::Effective>("effective"), XmlElementField<&R::Expires>("expires"),
                          XmlElementField<&R::SenderName>("senderName"),
                          XmlElementField<&R::Headline>("headline"),
                          XmlElementField<&R::Description>("description"),
                          XmlElementField<&R::Instruction>("instruction"), XmlElementField<&R::Web>("web"),
                          XmlElementField<&R::Area>("area")};
    }
};

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada
