#pragma once
// Names of parameterized cases as gtest and CTest list them, of letters, digits and underscores:
// "A8_B5_C3" for capacities, "A8_B0_C0" for a state, "CapA7" and "Seed2" for plain numbers.

#include "CanState.h"
#include "Pour.h"

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

inline std::string capacitiesName(const Capacities &c)
{
    return "A" + std::to_string(c.A) + "_B" + std::to_string(c.B) + "_C" + std::to_string(c.C);
}

inline std::string stateName(const CanState &s)
{
    return "A" + std::to_string(s.A) + "_B" + std::to_string(s.B) + "_C" + std::to_string(s.C);
}

// Name generators, the last argument of INSTANTIATE_TEST_SUITE_P.

inline std::string capacitiesCaseName(const testing::TestParamInfo<Capacities> &info)
{
    return capacitiesName(info.param);
}

// Cases that take every capacity triple with this capA.
inline std::string capACaseName(const testing::TestParamInfo<std::int32_t> &info)
{
    return "CapA" + std::to_string(info.param);
}

// Cases that draw their volumes from a random engine seeded by the parameter.
inline std::string seedCaseName(const testing::TestParamInfo<int> &info)
{
    return "Seed" + std::to_string(info.param);
}

// Tables of cases whose every case has its `name`: `caseName` names each case by it (the last
// argument of INSTANTIATE_TEST_SUITE_P), and with `using testsupport::PrintTo;` in the namespace
// of the case's type a failed check prints the case by it too.
namespace testsupport {

template<typename Case>
concept NamedCase = requires(const Case &c)
{
    std::string_view(c.name);
};

// Chosen over gtest's own printer, which prints the case's bytes, as the more constrained.
template<NamedCase Case> void PrintTo(const Case &c, std::ostream *os)
{
    *os << std::string_view(c.name);
}

inline constexpr auto caseName = [](const auto &info) { return std::string(info.param.name); };

} // namespace testsupport
