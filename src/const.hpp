#pragma once

#include <array>
#include <string_view>

#include "engine/color.hpp"
#include "engine/keys.hpp"

// Design values for a 1280 x 720 canvas at 100 %; layout users pass them through gd.scale().
inline constexpr std::string_view APP_NAME = "Funkelwerk";
inline constexpr std::string_view SCREEN_TITLE = APP_NAME;
inline constexpr int SCREEN_WIDTH = 1280;
inline constexpr int SCREEN_HEIGHT = 720;

inline constexpr int FONT_SIZE = 12;
inline constexpr int FONT_SIZE_H1 = 20;
inline constexpr int FONT_SIZE_H2 = 16;

inline constexpr double TILE_SCALING = 1.0;
inline constexpr int SPRITE_SIZE = 32;
inline constexpr int MOVEMENT_SPEED = 3;
inline constexpr int STARTING_X = 2;
inline constexpr int STARTING_Y = 14;

inline constexpr std::array<int, 2> KEY_UP = {engine::key::UP, engine::key::W};
inline constexpr std::array<int, 2> KEY_DOWN = {engine::key::DOWN, engine::key::S};
inline constexpr std::array<int, 2> KEY_LEFT = {engine::key::LEFT, engine::key::A};
inline constexpr std::array<int, 2> KEY_RIGHT = {engine::key::RIGHT, engine::key::D};

inline constexpr double CAMERA_SPEED = 0.1;
// A hint over the player in the world stays for this many key releases.
inline constexpr int HINT_KEY_RELEASES = 4;

// The ranges the settings allow for a player's display scale and volume, in percent.
inline constexpr int MIN_SCALE = 50;
inline constexpr int MAX_SCALE = 200;
inline constexpr int MIN_VOLUME = 0;
inline constexpr int MAX_VOLUME = 100;
// The pace of reading aloud, in percent of the normal pace.
inline constexpr int MIN_SPEECH_RATE = 50;
inline constexpr int MAX_SPEECH_RATE = 200;

// The hidden key sequence of the world view that opens the quiz of room "00": the decimal key codes of the
// released keys F, U, N (102, 117, 110) written one after the other. Nine characters, no movement key in it.
inline constexpr std::string_view ACCESS_SEQUENCE = "102117110";

// Screen conventions shared by every screen.
inline constexpr engine::Color ALMOND{239, 222, 205};
inline constexpr engine::Color BUTTON_COLOR{100, 100, 100};
inline constexpr engine::Color TEXT_COLOR{0, 0, 0};
// The keyboard focus frame: a strong magenta, which no almond screen, grey button, card picture or game field
// uses, drawn inside the focused widget's edge so that it never covers a neighbour. Design pixels, never thinner
// than the minimum in window pixels.
inline constexpr engine::Color FOCUS_COLOR{220, 0, 160};
inline constexpr int FOCUS_FRAME_WIDTH = 4;
inline constexpr int FOCUS_FRAME_MIN_PIXELS = 3;
