#pragma once

#include <string>
#include <utility>
#include <variant>

namespace mv {

// A failure as the error-trap line reports it: a number and an English description.
// System failures carry the errno value; other modules may add their own numbers.
struct Error {
    int number = 0;
    std::string description;

    // errno e with its English text (independent of the locale), prefixed by what failed.
    static Error fromErrno(int e, const std::string& what);
    bool operator==(const Error&) const = default;
};

// The outcome of an operation without a value: ok, or the error that stopped it.
class [[nodiscard]] Status {
  public:
    Status() = default;
    Status(Error e) : m_failed(true), m_error(std::move(e)) {}  // NOLINT: implicit on purpose
    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    // Only meaningful when !ok().
    const Error& error() const { return m_error; }

  private:
    bool m_failed = false;
    Error m_error;
};

// A value, or the error that kept it from being made.
template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : m_v(std::move(value)) {}  // NOLINT: implicit on purpose
    Result(Error e) : m_v(std::move(e)) {}      // NOLINT
    bool ok() const { return m_v.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<0>(m_v); }
    T&& value() && { return std::get<0>(std::move(m_v)); }
    const Error& error() const { return std::get<1>(m_v); }
    Status status() const { return ok() ? Status() : Status(error()); }

  private:
    std::variant<T, Error> m_v;
};

}  // namespace mv
