/*
 * Wraps a libopenmpt module behind a private Impl so callers never see library types. Load parses
 * the bytes, sets the module to repeat endlessly and refuses modules with no orders. OrderCount,
 * Restart and Render can therefore assume a loaded module with at least one order. Failures come
 * back through the error string rather than as exceptions.
 */
#include "platform/audio_module.h"

#include <libopenmpt/libopenmpt.hpp>

#include <map>
#include <sstream>

namespace platform {

struct AudioModule::Impl {
    std::unique_ptr<openmpt::module> module;
};

AudioModule::AudioModule(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

AudioModule::~AudioModule() = default;

std::unique_ptr<AudioModule> AudioModule::Load(std::span<const uint8_t> file, std::string& error) {
    // The library's own warnings about odd files go nowhere; a failed load is reported once.
    std::ostringstream libraryLog;
    try {
        auto impl = std::make_unique<Impl>();
        impl->module = std::make_unique<openmpt::module>(file.data(), file.size(), libraryLog);
        // A repeat count of -1 makes libopenmpt loop the song forever, so Render does not stop at
        // the song's end.
        impl->module->set_repeat_count(-1);
        if (impl->module->get_num_orders() <= 0) {
            error = "module has no orders";
            return nullptr;
        }
        return std::make_unique<AudioModule>(std::move(impl));
    } catch (const std::exception& e) {
        error = std::string("not a playable module: ") + e.what();
    }
    return nullptr;
}

int AudioModule::OrderCount() const { return impl_->module->get_num_orders(); }

void AudioModule::Restart(int order) {
    const int count = OrderCount();
    // This wraps any order, including negative ones, into 0..count-1; count is never zero because
    // Load rejects such modules. For example, with 5 orders, -1 gives ((-1 % 5) + 5) % 5 = 4 and 7
    // gives 2.
    const int wrapped = ((order % count) + count) % count;
    impl_->module->set_position_order_row(wrapped, 0);
}

size_t AudioModule::Render(int rate, float* out, size_t frames) {
    return impl_->module->read_interleaved_stereo(rate, frames, out);
}

}  // namespace platform
