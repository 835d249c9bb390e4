#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// The parameterless handler methods a host object publishes so that scripts can call them by
// name. A class publishes its methods after its base class's; a later publication of the same
// name (a descendant's) hides the earlier one.
class PublishedMethods {
public:
    void Publish(std::string name, std::function<void()> method);
    // Calls the method whose name matches without regard to case. False when there is none
    // (names longer than 255 characters never match).
    bool Call(std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    const std::function<void()>* Find(std::string_view name) const;

    std::vector<std::pair<std::string, std::function<void()>>> methods_;
};

}  // namespace gw
