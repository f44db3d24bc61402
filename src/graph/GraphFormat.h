#pragma once

#include "app/Fixed.h"

namespace mv {

// One graph sample. Time is a day count (days since 30 December 1899 with the time of day
// as the fraction); 0 is the zero date-time of an empty sample.
class GraphFormat {
  public:
    GraphFormat() = default;
    GraphFormat(double time, Fixed rateE, Fixed rateM, Fixed rateAveE, Fixed rateAveM)
        : m_time(time),
          m_rateE(rateE),
          m_rateM(rateM),
          m_rateAveE(rateAveE),
          m_rateAveM(rateAveM) {}

    Fixed RateAveM() const { return m_rateAveM; }
    void RateAveM(Fixed vData) { m_rateAveM = vData; }
    Fixed RateAveE() const { return m_rateAveE; }
    void RateAveE(Fixed vData) { m_rateAveE = vData; }
    Fixed RateM() const { return m_rateM; }
    void RateM(Fixed vData) { m_rateM = vData; }
    Fixed RateE() const { return m_rateE; }
    void RateE(Fixed vData) { m_rateE = vData; }
    double Time() const { return m_time; }
    void Time(double vData) { m_time = vData; }

    void Clear() { *this = GraphFormat(); }
    bool isEmpty() const { return *this == GraphFormat(); }

    bool operator==(const GraphFormat&) const = default;

  private:
    double m_time = 0;
    Fixed m_rateE;
    Fixed m_rateM;
    Fixed m_rateAveE;
    Fixed m_rateAveM;
};

}  // namespace mv
