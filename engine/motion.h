#pragma once

namespace quorvel::engine {

// Steps of a motion over distance twips at step twips each: the quotient rounded to
// the nearest integer, an exact half to the even neighbour.
constexpr int stepCount(int distance, int step) {
    const int quotient = distance / step;
    const int twiceRest = 2 * (distance % step);
    if (twiceRest > step || (twiceRest == step && quotient % 2 != 0)) {
        return quotient + 1;
    }
    return quotient;
}

}  // namespace quorvel::engine
