// SPDX-License-Identifier: MIT
#include "tools/fake_services/FakeSeed.h"

#include <cmath>
#include <cstdio>

namespace Corvanel::Tools {

namespace {

// Hashes text with FNV-1a into a 64-bit state and draws numbers by scrambling that state with an
// index. Drawing never changes the state, so the order of calls does not matter and the same index
// repeats its number; separate quantities need separate indexes or a derived seed.
constexpr std::uint64_t FnvOffset = 14695981039346656037ull;
constexpr std::uint64_t FnvPrime = 1099511628211ull;

std::uint64_t SplitMix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

FakeSeed::FakeSeed(double latitude, double longitude, const std::string &purpose)
{
    char place[64];
    std::snprintf(place, sizeof place, "%.4f|%.4f|", latitude, longitude);
    // The place hash is the starting value for the purpose, which chains both as if they were one
    // string.
    _state = Hash(purpose, Hash(place, FnvOffset));
}

FakeSeed::FakeSeed(const std::string &purpose) : _state(Hash(purpose, FnvOffset)) {}

std::uint64_t FakeSeed::Hash(const std::string &text, std::uint64_t start)
{
    std::uint64_t h = start;
    // Unsigned bytes keep characters above 127 from being sign-extended before the XOR.
    for (const unsigned char c : text) {
        h ^= c;
        h *= FnvPrime;
    }
    return h;
}

FakeSeed FakeSeed::Derive(const std::string &purpose) const
{
    return FakeSeed(Hash("|" + purpose, SplitMix(_state)));
}

FakeSeed FakeSeed::Derive(std::int64_t index) const
{
    return FakeSeed(SplitMix(_state ^ SplitMix(static_cast<std::uint64_t>(index) + 0x51ull)));
}

double FakeSeed::Unit(std::uint64_t index) const
{
    // The top 53 bits fit a double exactly, so the result cannot round up to 1.0.
    return static_cast<double>(SplitMix(_state + index * 0xD1B54A32D192ED03ull) >> 11) * 0x1.0p-53;
}

double FakeSeed::Range(double from, double to, std::uint64_t index) const
{
    return from + (to - from) * Unit(index);
}

int FakeSeed::Integer(int from, int to, std::uint64_t index) const
{
    // The +1 makes the upper end reachable: for 1 to 6, a unit of 0.99 gives 1 + floor(5.94) = 6.
    return from + static_cast<int>(std::floor(Unit(index) * (to - from + 1)));
}

} // namespace Corvanel::Tools
