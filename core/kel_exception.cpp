/*
 * Exception that writes its message to the log when constructed.
 */
#include "core/kel_exception.h"

#include "core/log.h"

namespace gw {

KelException::KelException(const std::string& message) : std::runtime_error(message) {
    WriteLog(message);
}

}  // namespace gw
