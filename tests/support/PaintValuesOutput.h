#pragma once
// The painting's points and sizes in test messages: "(x,y)" and "W×H".

#include "PaintValues.h"

#include <ostream>

inline std::ostream &operator<<(std::ostream &os, Point p)
{
    return os << '(' << p.x << ',' << p.y << ')';
}

inline std::ostream &operator<<(std::ostream &os, Size s)
{
    return os << s.width << "×" << s.height;
}
