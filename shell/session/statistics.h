#pragma once

#include <cmath>
#include <numeric>

// Statistics of a list of numbers, shared by the games and the summaries: the mean and
// the population standard deviation, both 0 for an empty list.
namespace Statistics {

template <typename Container>
double mean(const Container &values)
{
    if (values.isEmpty())
        return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

template <typename Container>
double standardDeviation(const Container &values)
{
    if (values.isEmpty())
        return 0;
    const double m = mean(values);
    const double squares = std::accumulate(values.begin(), values.end(), 0.0,
                                           [m](double sum, double value) {
                                               return sum + (value - m) * (value - m);
                                           });
    return std::sqrt(squares / values.size());
}

} // namespace Statistics
