// SPDX-License-Identifier: MIT
#pragma once

namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada {

// The feed is Atom; the alert embedded in an entry, and everything inside it, is CAP 1.2.
inline constexpr const char* AtomNamespace = "http://www.w3.org/2005/Atom";
inline constexpr const char* CapNamespace = "urn:oasis:names:tc:emergency:cap:1.2";

} // namespace Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada
