#pragma once

#include <vector>

#include "Engine/Object/Lists.h"

namespace Fernhollow {

/// Multipliers that come and go, such as a room's effect on the pet in it.
class PetAdditionalCoefficients {
public:
    void AddCoefficient(float coefficient) { _coefficients.push_back(coefficient); }
    void RemoveCoefficient(float coefficient) { Engine::RemoveFirst(_coefficients, coefficient); }

    void AddCoefficients(const std::vector<float>& coefficients) {
        for (const float coefficient : coefficients) AddCoefficient(coefficient);
    }
    void RemoveCoefficients(const std::vector<float>& coefficients) {
        for (const float coefficient : coefficients) RemoveCoefficient(coefficient);
    }

    float CalcFinalCoefficient(float base) const {
        for (const float coefficient : _coefficients) base *= coefficient;
        return base;
    }

private:
    std::vector<float> _coefficients;
};

}  // namespace Fernhollow
