#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tallyvane {

struct Failure {
    std::string reason;  // fit to be shown to the user
};

// A value, or the reason why there is none. Result<> only tells whether something worked.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : outcome_(std::move(value)) {}
    Result(Failure failure) : outcome_(std::move(failure)) {}

    explicit operator bool() const { return std::holds_alternative<T>(outcome_); }
    T& operator*() { return std::get<T>(outcome_); }
    const T& operator*() const { return std::get<T>(outcome_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const std::string& Reason() const { return std::get<Failure>(outcome_).reason; }

private:
    std::variant<T, Failure> outcome_;
};

}  // namespace tallyvane
