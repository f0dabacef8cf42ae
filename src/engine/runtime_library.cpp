/*
 * Opens the library at construction; on failure it keeps dlerror's message, or a generic one when
 * there is none.
 */
#include "engine/runtime_library.hpp"

namespace engine {

RuntimeLibrary::RuntimeLibrary(const char* file) : file_(file), handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
  if (handle_ == nullptr) {
    const char* reason = dlerror();
    failure_ = reason != nullptr ? reason : file_ + " cannot be opened";
  }
}

}  // namespace engine
