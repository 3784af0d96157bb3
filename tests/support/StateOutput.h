#pragma once
// States and solutions in test messages: "(A,B,C)" and "(A,B,C) N pours".

#include "CanState.h"
#include "Solution.h"

#include <ostream>

inline std::ostream &operator<<(std::ostream &os, const CanState &s)
{
    return os << '(' << s.A << ',' << s.B << ',' << s.C << ')';
}

inline std::ostream &operator<<(std::ostream &os, const Solution &solution)
{
    return os << solution.state << ' ' << solution.pours << " pours";
}
