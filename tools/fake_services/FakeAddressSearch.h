// SPDX-License-Identifier: MIT
#pragma once

#include "tools/fake_services/FakeAnswer.h"

namespace Corvanel::Tools {

// Answers of the address-search host ("/search", Nominatim's JSON form) and of the geocoding
// host ("/v1.9/geocode", which wants "api_key": missing or a key beginning with "bad" is
// refused with 403, as the service does).
class FakeAddressSearch {
public:
    static FakeAnswer Search(const FakeQuery &query);
    static FakeAnswer Geocode(const FakeQuery &query);
};

// Keys beginning with "bad" (any case) stand for keys the service refuses.
bool IsRefusedKey(const std::string &key);

} // namespace Corvanel::Tools
