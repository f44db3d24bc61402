#include "graph/GraphBuffer.h"

#include <algorithm>
#include <cmath>

#include "graph/GraphErrors.h"

namespace mv {
namespace {

const Fixed kNoValue = Fixed::fromInt(-1);

// The nearest whole number; the stored rates are capped at kRateLimit, so it fits.
std::int32_t wholeRate(Fixed v) {
    return static_cast<std::int32_t>(v.roundHalfEven());
}

Fixed capRate(Fixed rate) {
    return std::min(rate, Fixed::fromInt(GraphBuffer::kRateLimit));
}

// sum / count in double precision, to the nearest ten-thousandth; 0 when nothing counted.
Fixed average(Fixed sum, int count) {
    if (count == 0) {
        return Fixed();
    }
    return Fixed::fromDouble(sum.toDouble() / count).value_or(Fixed());
}

}  // namespace

GraphBuffer::GraphBuffer(NowSource now)
    : m_now(std::move(now)), m_samples(kInitialSize, NewGraphData(0, {}, {}, {}, {})) {}

GraphFormat GraphBuffer::NewGraphData(double time, Fixed rateE, Fixed rateM, Fixed rateAveE,
                                      Fixed rateAveM) {
    return GraphFormat(time, rateE, rateM, rateAveE, rateAveM);
}

Result<const GraphFormat*> GraphBuffer::Value(int index) const {
    if (index < 0 || index >= BufferSize()) {
        return kSubscriptOutOfRange;
    }
    return &m_samples[static_cast<std::size_t>(index)];
}

Status GraphBuffer::BufferSize(int size) {
    if (size <= 0) {
        return kSubscriptOutOfRange;
    }
    m_samples.resize(static_cast<std::size_t>(std::min(size, kMaxSize)),
                     NewGraphData(0, {}, {}, {}, {}));
    return {};
}

std::int32_t GraphBuffer::MaxValueTime() const {
    return static_cast<std::int32_t>(std::nearbyint(m_maxValue.Time()));
}
std::int32_t GraphBuffer::MaxValueRateE() const {
    return wholeRate(m_maxValue.RateE());
}
std::int32_t GraphBuffer::MaxValueRateM() const {
    return wholeRate(m_maxValue.RateM());
}
std::int32_t GraphBuffer::MaxValueRateAveE() const {
    return wholeRate(m_maxValue.RateAveE());
}
std::int32_t GraphBuffer::MaxValueRateAveM() const {
    return wholeRate(m_maxValue.RateAveM());
}

void GraphBuffer::DataShift(int n, int shiftDirection) {
    if (n < 0) {
        return;
    }
    n = std::min(n, BufferSize());
    auto first = m_samples.begin();
    auto last = m_samples.end();
    if (shiftDirection == kTowardsOlder) {
        std::rotate(first, last - n, last);
        std::fill(first, first + n, NewGraphData(0, {}, {}, {}, {}));
    } else if (shiftDirection == kTowardsNewer) {
        std::rotate(first, first + n, last);
        std::fill(last - n, last, NewGraphData(0, {}, {}, {}, {}));
    }
}

void GraphBuffer::AddGraphData(Fixed nRateE, Fixed nRateM, int aveNum, int maxNum, double nTime) {
    DataShift(1, kTowardsOlder);
    if (nTime == 0) {
        nTime = m_now();
    }
    aveNum = std::min(aveNum, BufferSize());

    GraphFormat& newest = m_samples.front();
    newest.Time(nTime);
    newest.RateE(capRate(nRateE));
    newest.RateM(capRate(nRateM));

    // Empty samples count as real zeros; only the no-value marker leaves the window.
    int countE = aveNum;
    int countM = aveNum;
    Fixed sumE;
    Fixed sumM;
    for (int i = 0; i < aveNum; ++i) {
        const GraphFormat& s = m_samples[static_cast<std::size_t>(i)];
        if (s.RateE() == kNoValue) {
            --countE;
        } else {
            sumE += s.RateE();
        }
        if (s.RateM() == kNoValue) {
            --countM;
        } else {
            sumM += s.RateM();
        }
    }
    newest.RateAveE(average(sumE, countE));
    newest.RateAveM(average(sumM, countM));
    m_aveNum = aveNum;

    FindMaxValue(maxNum);
}

void GraphBuffer::FindMaxValue(int maxNum) {
    m_maxValue.Clear();
    maxNum = std::min(maxNum, BufferSize());
    for (int i = 0; i < maxNum; ++i) {
        const GraphFormat& s = m_samples[static_cast<std::size_t>(i)];
        m_maxValue.Time(std::max(m_maxValue.Time(), s.Time()));
        m_maxValue.RateE(std::max(m_maxValue.RateE(), s.RateE()));
        m_maxValue.RateM(std::max(m_maxValue.RateM(), s.RateM()));
        m_maxValue.RateAveE(std::max(m_maxValue.RateAveE(), s.RateAveE()));
        m_maxValue.RateAveM(std::max(m_maxValue.RateAveM(), s.RateAveM()));
    }
    m_maxNum = maxNum;
}

}  // namespace mv
