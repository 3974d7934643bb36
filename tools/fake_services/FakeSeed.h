// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace Corvanel::Tools {

// Repeatable pseudo-random numbers: the same place, date and purpose always give the same
// values, so two requests for one place and day get the same answer.
class FakeSeed {
public:
    // Coordinates count to four decimals (about 10 m), so "52.52" and "52.5200" agree.
    FakeSeed(double latitude, double longitude, const std::string &purpose);
    explicit FakeSeed(const std::string &purpose);

    FakeSeed Derive(const std::string &purpose) const;
    FakeSeed Derive(std::int64_t index) const;

    double Unit(std::uint64_t index = 0) const;                    // [0, 1)
    double Range(double from, double to, std::uint64_t index = 0) const;
    int Integer(int from, int to, std::uint64_t index = 0) const;  // [from, to]

private:
    explicit FakeSeed(std::uint64_t state) : _state(state) {}
    static std::uint64_t Hash(const std::string &text, std::uint64_t start);

    std::uint64_t _state;
};

} // namespace Corvanel::Tools
