#pragma once

namespace tallyvane {

// The base of the platform's interfaces: used through references, never copied.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

}  // namespace tallyvane
