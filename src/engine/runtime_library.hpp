#pragma once

#include <dlfcn.h>

#include <string>

namespace engine {

// A system library opened by the program when it is first needed, rather than by the dynamic loader, which would
// map and relocate it and everything it links before the first frame. It stays open for the rest of the run.
class RuntimeLibrary {
 public:
  explicit RuntimeLibrary(const char* file);

  // Finds a function of the library by name; a missing one makes the library unusable.
  template <typename Function>
  void bind(const char* name, Function& function) {
    function = handle_ != nullptr ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
    if (function == nullptr && failure_.empty()) failure_ = file_ + " has no function " + name;
  }

  // Opened, with every function bound so far.
  bool usable() const { return failure_.empty(); }
  // Why not, in the loader's words.
  const std::string& failure() const { return failure_; }

 private:
  std::string file_;
  void* handle_;
  std::string failure_;
};

}  // namespace engine
