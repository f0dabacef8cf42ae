#pragma once

// Key codes are SDL keycodes, so digits and letters are their ASCII codes (48 to 122); the constants are
// spelled out here so that code above the engine never includes SDL.
namespace engine::key {

inline constexpr int SCANCODE_MASK = 1 << 30;

inline constexpr int RETURN = 13;
inline constexpr int ESCAPE = 27;
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int SPACE = 32;
inline constexpr int DELETE = 127;
inline constexpr int NUM_0 = 48;
inline constexpr int NUM_1 = 49;
inline constexpr int NUM_9 = 57;
inline constexpr int A = 97;
inline constexpr int D = 100;
inline constexpr int M = 109;
inline constexpr int S = 115;
inline constexpr int W = 119;
inline constexpr int Z = 122;

inline constexpr int F1 = 58 | SCANCODE_MASK;
inline constexpr int F2 = 59 | SCANCODE_MASK;
inline constexpr int F3 = 60 | SCANCODE_MASK;
inline constexpr int RIGHT = 79 | SCANCODE_MASK;
inline constexpr int LEFT = 80 | SCANCODE_MASK;
inline constexpr int DOWN = 81 | SCANCODE_MASK;
inline constexpr int UP = 82 | SCANCODE_MASK;
inline constexpr int HOME = 74 | SCANCODE_MASK;
inline constexpr int END = 77 | SCANCODE_MASK;
inline constexpr int PAGE_UP = 75 | SCANCODE_MASK;
inline constexpr int PAGE_DOWN = 78 | SCANCODE_MASK;
inline constexpr int KP_ENTER = 88 | SCANCODE_MASK;
// The keypad's digits (with Num Lock off, 2, 4, 6 and 8 are its arrows) and its Space key.
inline constexpr int KP_1 = 89 | SCANCODE_MASK;
inline constexpr int KP_2 = 90 | SCANCODE_MASK;
inline constexpr int KP_4 = 92 | SCANCODE_MASK;
inline constexpr int KP_6 = 94 | SCANCODE_MASK;
inline constexpr int KP_8 = 96 | SCANCODE_MASK;
inline constexpr int KP_0 = 98 | SCANCODE_MASK;
inline constexpr int KP_SPACE = 205 | SCANCODE_MASK;

// Letters are delivered in lower case; this maps 'a'..'z' and '0'..'9' for readable tests.
constexpr int from_char(char c) { return static_cast<unsigned char>(c); }

}  // namespace engine::key

namespace engine::mod {

inline constexpr int NONE = 0;
inline constexpr int SHIFT = 1;
inline constexpr int CTRL = 2;
inline constexpr int ALT = 4;

}  // namespace engine::mod
