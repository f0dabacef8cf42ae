/*
 * Checks engine::RuntimeLibrary against the C math library and a file that cannot be found. The
 * library is usable only while its file loaded and every bind found its symbol. A failed bind
 * leaves the pointer null, and failure() names the missing symbol or file.
 */
#include <gtest/gtest.h>

#include "engine/runtime_library.hpp"

namespace {

using engine::RuntimeLibrary;

TEST(RuntimeLibrary, IsUsableOnlyWithTheFileAndEveryFunctionBound) {
  RuntimeLibrary math("libm.so.6");
  double (*cosine)(double) = nullptr;
  math.bind("cos", cosine);
  ASSERT_TRUE(math.usable()) << math.failure();
  EXPECT_EQ(cosine(0.0), 1.0);

  int (*missing)() = nullptr;
  math.bind("no_such_function_here", missing);
  EXPECT_FALSE(math.usable());
  EXPECT_EQ(missing, nullptr);
  EXPECT_NE(math.failure().find("no_such_function_here"), std::string::npos) << math.failure();

  RuntimeLibrary absent("libfunkelwerk-absent.so.0");
  absent.bind("cos", cosine);
  EXPECT_FALSE(absent.usable());
  EXPECT_EQ(cosine, nullptr);
  EXPECT_NE(absent.failure().find("libfunkelwerk-absent.so.0"), std::string::npos) << absent.failure();
}

}  // namespace
