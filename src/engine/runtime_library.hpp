#pragma once

#include <dlfcn.h>

#include <string>

namespace engine {

// A system library opened by the program when it is first needed, rather than by the dynamic loader, which would
// map and relocate it and everything it links before the first frame. It stays open for the rest of the run.
// Null, with `failure` saying why, when it cannot be opened.
void* open_runtime_library(const char* file, std::string& failure);

// Finds a function of an opened library by name; false when the library has none.
template <typename Function>
bool bind_function(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace engine
