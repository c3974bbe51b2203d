#pragma once

#include "ports.h"

#include <random>

namespace vexo {

// One generator, seeded once: draws made microseconds apart stay independent.
class MtRng final : public Rng {
public:
    MtRng();
    int draw(int n) override;

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

} // namespace vexo
