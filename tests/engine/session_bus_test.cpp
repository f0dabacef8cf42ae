/*
 * Tests how the engine decides whether a D-Bus session bus could be reached without one being
 * launched. session_bus_may_exist takes the address, runtime folder and home folder as arguments,
 * and the cases pair them with real temporary folders that hold a bus file, a published address
 * file or nothing. keep_session_bus_from_autolaunching is then run against the real environment,
 * with ScopedVariable setting each variable for one scope and restoring it afterwards.
 */
#include "engine/session_bus.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "harness/temp_dir.hpp"

namespace {

using engine::detail::session_bus_may_exist;
using testing_support::TempDir;
using testing_support::write_text;

TEST(SessionBus, MayExistWhereTheLibraryWouldFindOneWithoutLaunchingIt) {
  const TempDir runtime_with_bus;
  write_text(runtime_with_bus.path() / "bus", "");
  const TempDir runtime_without_bus;
  const TempDir home_with_address;
  // A file under .dbus/session-bus counts as a published address, while the empty folder made
  // below does not.
  write_text(home_with_address.path() / ".dbus" / "session-bus" / "0123abcd-0", "DBUS_SESSION_BUS_ADDRESS=unix:x\n");
  const TempDir home_with_empty_folder;
  std::filesystem::create_directories(home_with_empty_folder.path() / ".dbus" / "session-bus");

  const std::string with_bus = runtime_with_bus.path().string();
  const std::string without_bus = runtime_without_bus.path().string();
  const std::string published = home_with_address.path().string();
  const std::string empty_folder = home_with_empty_folder.path().string();
  struct Case {
    const char* address;
    const char* runtime_dir;
    const char* home;
    bool may_exist;
  };
  // A non-empty address is enough on its own; an empty address counts like none, and empty folder
  // paths count like unset ones.
  const Case cases[] = {
      {"unix:path=/run/user/1000/bus", nullptr, nullptr, true},
      {nullptr, with_bus.c_str(), nullptr, true},
      {nullptr, nullptr, published.c_str(), true},
      {"", without_bus.c_str(), empty_folder.c_str(), false},
      {nullptr, "", "", false},
      {nullptr, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.address ? c.address : "(no address)") << " | "
                                      << (c.runtime_dir ? c.runtime_dir : "(no runtime folder)") << " | "
                                      << (c.home ? c.home : "(no home)"));
    EXPECT_EQ(session_bus_may_exist(c.address, c.runtime_dir, c.home), c.may_exist);
  }
}

// Sets a variable for the scope of a test and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // The old value is copied into a std::string because a later setenv or unsetenv may invalidate
    // the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SessionBus, OnlyAnAddressThatCannotBeFoundIsSetAside) {
  const TempDir home;
  // With no runtime folder and an empty home, the address variable is the only way a bus could be
  // found.
  const ScopedVariable no_runtime("XDG_RUNTIME_DIR", nullptr);
  const ScopedVariable empty_home("HOME", home.path().c_str());
  {
    const ScopedVariable users_address("DBUS_SESSION_BUS_ADDRESS", "unix:path=/tmp/some-bus");
    // An address that is already set must be left exactly as it was.
    engine::keep_session_bus_from_autolaunching();
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/tmp/some-bus");
  }
  const ScopedVariable no_address("DBUS_SESSION_BUS_ADDRESS", nullptr);
  // With nothing to find, the address becomes disabled:. The variables are restored in reverse
  // order of their creation when the test ends.
  engine::keep_session_bus_from_autolaunching();
  EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
}

}  // namespace
