#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gw {

// A named collection that owns its entries: lookup by exact name (first match), index access
// that answers nullptr out of range.
template <class T>
class StaticCollection {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    T* At(int index) const {
        return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)].get() : nullptr;
    }
    T* Find(const std::string& name) const {
        for (const auto& item : items_) {
            if (item->Name == name) {
                return item.get();
            }
        }
        return nullptr;
    }
    int IndexOf(const T* item) const {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].get() == item) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    T* Add(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return items_.back().get();
    }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace gw
