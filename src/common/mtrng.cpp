#include "mtrng.h"

#include <algorithm>

namespace vexo {

MtRng::MtRng() : m_engine(std::random_device{}()) {}

int MtRng::draw(int n)
{
    if (n < 1)
        return 1;
    // Int(n x r) + 1 with r in [0, 1); the clamp guards the rounding at r just below 1.
    const int value = static_cast<int>(n * m_uniform(m_engine)) + 1;
    return std::min(value, n);
}

} // namespace vexo
