#pragma once
// States, capacities and solutions in test messages: "(A,B,C)", "capacities A,B,C" and
// "(A,B,C) N pours".

#include "CanState.h"
#include "Pour.h"
#include "Solution.h"

#include <ostream>

inline std::ostream &operator<<(std::ostream &os, const CanState &s)
{
    return os << '(' << s.A << ',' << s.B << ',' << s.C << ')';
}

inline std::ostream &operator<<(std::ostream &os, const Capacities &c)
{
    return os << "capacities " << c.A << ',' << c.B << ',' << c.C;
}

inline std::ostream &operator<<(std::ostream &os, const Solution &solution)
{
    return os << solution.state << ' ' << solution.pours << " pours";
}
