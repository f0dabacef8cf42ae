#include "engine/runtime_library.hpp"

namespace engine {

void* open_runtime_library(const char* file, std::string& failure) {
  void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    failure = reason != nullptr ? reason : std::string(file) + " cannot be opened";
  }
  return library;
}

}  // namespace engine
