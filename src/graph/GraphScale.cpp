#include "graph/GraphScale.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace mv {
namespace {

template <std::size_t N>
struct ScaleTable {
    std::array<std::int64_t, N> values{};
    std::size_t size = 0;
    constexpr void add(std::int64_t v) { values[size++] = v; }
    constexpr void addRange(std::int64_t from, std::int64_t to, std::int64_t step) {
        for (std::int64_t v = from; v <= to; v += step) {
            add(v);
        }
    }
};

constexpr ScaleTable<51> makeExperienceTable() {
    ScaleTable<51> t;
    for (std::int64_t v : {1, 2, 4, 6, 8, 10}) {
        t.add(v);
    }
    t.addRange(20, 400, 10);
    t.addRange(500, 1000, 100);
    return t;
}

constexpr ScaleTable<37> makeMoneyTable() {
    ScaleTable<37> t;
    for (std::int64_t v : {10, 20, 40, 60, 80, 100, 200, 400, 600, 800, 1000}) {
        t.add(v);
    }
    t.addRange(2000, 10000, 1000);
    t.addRange(15000, 95000, 5000);
    return t;
}

constexpr auto kExperienceScales = makeExperienceTable();
constexpr auto kMoneyScales = makeMoneyTable();
static_assert(kExperienceScales.size == 51 && kMoneyScales.size == 37);

template <std::size_t N>
Fixed firstAbove(const ScaleTable<N>& table, Fixed v, std::int64_t beyond) {
    auto it = std::find_if(table.values.begin(), table.values.end(),
                           [v](std::int64_t s) { return Fixed::fromInt(s) > v; });
    return Fixed::fromInt(it == table.values.end() ? beyond : *it);
}

}  // namespace

Fixed GraphScaleE(Fixed v) {
    return firstAbove(kExperienceScales, v, 0);
}
Fixed GraphScaleM(Fixed v) {
    return firstAbove(kMoneyScales, v, 100000);
}

}  // namespace mv
