#pragma once

#include <string>
#include <vector>

namespace platform {

// Opens a web address or a file with the desktop's default application.
class OpenExternal {
public:
    virtual ~OpenExternal() = default;
    // False when the request could not even be started.
    virtual bool Open(const std::string& target) = 0;
};

// Remembers the requests instead of opening anything (headless game, tests).
class RecordingOpenExternal final : public OpenExternal {
public:
    bool Open(const std::string& target) override {
        requests_.push_back(target);
        return true;
    }
    const std::vector<std::string>& Requests() const { return requests_; }

private:
    std::vector<std::string> requests_;
};

}  // namespace platform
