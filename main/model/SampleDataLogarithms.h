#pragma once
// The natural logarithms of the values of a rose computation's samples.
#include <string>
#include <vector>

class clsSampleData;

namespace modStatisticalFunctions {

// Sizes `logs` to elements 1..n (n the samples' count rounded) and makes element i the
// natural logarithm of value i, 0 for a value of 0. A negative value has no logarithm: the
// elements from it on stay 0 and the function returns false with `failure` saying which.
[[nodiscard]] bool CopySampleValuesToArray(const clsSampleData &samples, std::vector<double> &logs,
                                           std::string &failure);

} // namespace modStatisticalFunctions
