/*
 * Named Rgb colours made at compile time with hex() from canvas.hpp, in groups for ground and
 * foliage, paving and earth, water and sand, materials and light, and flowers. Being inline
 * constexpr, each constant has a single definition shared by every file that includes this header,
 * so a change here recolours every picture built from it.
 */
#pragma once

#include "canvas.hpp"

// The warm, soft colours shared by tiles and avatars; they sit well beside the almond of the screens.
namespace assets::pal {

// ALMOND and OUTLINE belong to no one material; the groups below them keep a base colour beside
// variants named by a LIGHT, DARK, DEEP or SHINE suffix.
inline constexpr Rgb ALMOND = hex(0xefdecd);
inline constexpr Rgb OUTLINE = hex(0x3a2a24);

inline constexpr Rgb GRASS = hex(0x6fa84c);
inline constexpr Rgb GRASS_LIGHT = hex(0x8cc063);
inline constexpr Rgb GRASS_DARK = hex(0x4f8a3a);
inline constexpr Rgb LEAF_DARK = hex(0x2f6434);
inline constexpr Rgb LEAF = hex(0x45884a);
inline constexpr Rgb LEAF_LIGHT = hex(0x6fb25c);
inline constexpr Rgb LEAF_SHINE = hex(0x9fd177);

inline constexpr Rgb COBBLE = hex(0xcdb898);
inline constexpr Rgb COBBLE_MORTAR = hex(0xa18b6f);
inline constexpr Rgb EARTH = hex(0x9c7f5c);

inline constexpr Rgb WATER = hex(0x4d9cc4);
inline constexpr Rgb WATER_DEEP = hex(0x3c82ac);
inline constexpr Rgb WATER_LIGHT = hex(0x8fd0e6);
inline constexpr Rgb SAND = hex(0xe2c896);

inline constexpr Rgb WOOD = hex(0xc38c55);
inline constexpr Rgb WOOD_DARK = hex(0x7b4f2e);
inline constexpr Rgb WOOD_LIGHT = hex(0xdcae76);
inline constexpr Rgb STONE = hex(0xb8b0a4);
inline constexpr Rgb STONE_DARK = hex(0x80786e);
inline constexpr Rgb IRON = hex(0x3d3a42);
inline constexpr Rgb STEEL = hex(0xc9ced6);
inline constexpr Rgb COPPER = hex(0xc8783a);
inline constexpr Rgb GOLD = hex(0xf0c25a);
inline constexpr Rgb LAMP_LIGHT = hex(0xffe39a);
inline constexpr Rgb MAGIC = hex(0x7fe0d0);
inline constexpr Rgb MAGIC_VIOLET = hex(0xb08ce8);
inline constexpr Rgb PAPER = hex(0xfbf5e6);
inline constexpr Rgb GLASS = hex(0x86bcd8);
inline constexpr Rgb WHITE = hex(0xfffaf0);
inline constexpr Rgb ENAMEL = hex(0x3f6fa8);

inline constexpr Rgb FLOWER_RED = hex(0xe0574c);
inline constexpr Rgb FLOWER_YELLOW = hex(0xf5cf4f);
inline constexpr Rgb FLOWER_BLUE = hex(0x7b93e0);
inline constexpr Rgb FLOWER_WHITE = hex(0xfdf8ee);
inline constexpr Rgb FLOWER_PINK = hex(0xf09ab8);

}  // namespace assets::pal
