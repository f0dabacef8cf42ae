#pragma once

namespace engine {

// SDL looks for an input method (IBus, Fcitx) on the user's D-Bus session bus when its video starts. Where the
// environment names no session bus, the D-Bus library "autolaunches" one: it forks the whole game to run
// dbus-launch, which finds a bus that dbus-launch published for this display earlier, or starts a new, empty one
// that stays behind after the game, or is not installed. The fork of a process of this size costs milliseconds
// of start-up, and an empty bus offers no input method. So where no bus can be found without that launch, the
// session bus address is set to "disabled:", which the library refuses at once; SDL then goes on without D-Bus
// and typing goes through X's own input method, dead keys included.
void keep_session_bus_from_autolaunching();

namespace detail {

// Whether a session bus may be found other than by launching one: an address in the environment, the user's
// bus in the runtime folder (where the library looks next), or an address that dbus-launch published under
// ~/.dbus/session-bus. Any argument may be null (not set).
bool session_bus_may_exist(const char* address, const char* runtime_dir, const char* home);

}  // namespace detail
}  // namespace engine
