/*
 * Keeps published handlers in publication order and searches them newest first, comparing names
 * without regard to case, so a later publication of a name hides the earlier ones.
 */
#include "core/published_methods.h"

#include "core/published_property.h"

namespace gw {

namespace {
constexpr size_t kMaxMethodName = 255;
}

void PublishedMethods::Publish(std::string name, std::function<void()> method) {
    methods_.emplace_back(std::move(name), std::move(method));
}

const std::function<void()>* PublishedMethods::Find(std::string_view name) const {
    // Rejected before any comparison; a name of exactly 255 characters can still match.
    if (name.size() > kMaxMethodName) {
        return nullptr;
    }
    for (auto it = methods_.rbegin(); it != methods_.rend(); ++it) {
        if (SameTextNoCase(it->first, name)) {
            return &it->second;
        }
    }
    return nullptr;
}

bool PublishedMethods::Has(std::string_view name) const { return Find(name) != nullptr; }

bool PublishedMethods::Call(std::string_view name) const {
    const std::function<void()>* method = Find(name);
    if (method == nullptr) {
        return false;
    }
    // A copy: the handler may publish or replace methods while it runs.
    std::function<void()> call = *method;
    call();
    return true;
}

}  // namespace gw
