#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/Error.h"
#include "graph/GraphFormat.h"

namespace mv {

// The rate graph's history: a fixed-length, newest-first sequence of samples with moving
// averages, and the maxima of the newest samples that scale the graph's axes.
class GraphBuffer {
  public:
    static constexpr int kInitialSize = 512;
    static constexpr int kMaxSize = 65535;
    static constexpr std::int64_t kRateLimit = 2147483;  // whole units per hour
    static constexpr int kTowardsOlder = 0;
    static constexpr int kTowardsNewer = 1;

    // The current local date-time as a day count, for samples added without a time.
    using NowSource = std::function<double()>;

    explicit GraphBuffer(NowSource now);

    // The stored sample at 0-based position Index (0 = newest), or error 9 outside the
    // buffer. The pointer is valid until the buffer is next changed.
    Result<const GraphFormat*> Value(int index) const;

    int BufferSize() const { return static_cast<int>(m_samples.size()); }
    // 0 or less fails with error 9 and changes nothing; above kMaxSize is taken as kMaxSize.
    Status BufferSize(int size);

    int MaxNum() const { return m_maxNum; }
    int AveNum() const { return m_aveNum; }
    // The maxima rounded to whole numbers, halves to even; the time as a whole day count.
    std::int32_t MaxValueTime() const;
    std::int32_t MaxValueRateE() const;
    std::int32_t MaxValueRateM() const;
    std::int32_t MaxValueRateAveE() const;
    std::int32_t MaxValueRateAveM() const;

    void DataShift(int n, int shiftDirection);
    void AddGraphData(Fixed nRateE, Fixed nRateM, int aveNum, int maxNum, double nTime = 0);

  private:
    static GraphFormat NewGraphData(double time, Fixed rateE, Fixed rateM, Fixed rateAveE,
                                    Fixed rateAveM);
    void FindMaxValue(int maxNum);

    NowSource m_now;
    std::vector<GraphFormat> m_samples;
    GraphFormat m_maxValue;
    int m_maxNum = 0;
    int m_aveNum = 0;
};

}  // namespace mv
