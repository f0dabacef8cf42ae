/*
 * Paints the four animal sprite sheets with Cairo. write_avatars walks the species table and, for
 * each of the twelve cells, translates and clips to the cell before calling animal. animal layers
 * shadow, ears, tail, feet, body, arms, head, face and floppy ears in an order that depends on
 * facing. Right-facing frames reuse the left-facing drawing under mirror_x. Each Species row picks
 * three colours and the ear and tail kinds, which the painters switch on; most shapes get the
 * shared outline colour and LINE width through shape and fill_outlined.
 */
#include <cmath>
#include <numbers>

#include "generator.hpp"
#include "painters.hpp"
#include "palette.hpp"
#include "tiles.hpp"

// The four walking animals: 96 x 128 sheets, rows facing down, left, right, up, three frames each
// (standing, then two alternate steps). Every figure stays inside x 5..27 so that its opaque outline,
// which the game uses for collisions, passes through one-tile gaps comfortably.
namespace assets {
namespace {

// Switches in back_ears, front_ears and tail draw these kinds. In animal, Tail::Bushy also brings
// white cheeks and Ears::Pointed brings forehead stripes.
enum class Ears { Floppy, Pointed, Tall, Long };
enum class Tail { Curl, Thin, Bushy, Puff };

struct Species {
  const char* file;
  Rgb fur;
  Rgb light;   // snout, belly
  Rgb accent;  // ears, tips, feet
  Ears ears;
  Tail tail;
};

constexpr Species SPECIES[] = {
    {"dog.png", hex(0xd9a066), hex(0xf7e6c8), hex(0x8a5a3a), Ears::Floppy, Tail::Curl},
    {"cat.png", hex(0xa3a7b4), hex(0xf5f1ea), hex(0x6d7080), Ears::Pointed, Tail::Thin},
    {"fox.png", hex(0xe5843f), hex(0xfcf1e4), hex(0x4a3329), Ears::Tall, Tail::Bushy},
    {"rabbit.png", hex(0xd8c7b4), hex(0xfbf6ee), hex(0xa38c78), Ears::Long, Tail::Puff},
};

// There is no Right: write_avatars draws the right-facing row as Left under mirror_x.
enum class Facing { Down, Left, Up };  // right is left mirrored

// Outline width for shape. The fox cheek clip shrinks the head by half of it, so the cheeks stop
// inside the outline.
constexpr double LINE = 1.1;
constexpr Rgb BLUSH = hex(0xf29a9a);
constexpr Rgb INNER_EAR = hex(0xf2b5b0);

void shape(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb fill) {
  ellipse(cr, cx, cy, rx, ry);
  fill_outlined(cr, fill, pal::OUTLINE, LINE);
}

void eye(cairo_t* cr, double x, double y) {
  fill_ellipse(cr, x, y, 1.5, 2, pal::OUTLINE);
  fill_ellipse(cr, x - 0.5, y - 0.7, 0.6, 0.6, pal::WHITE);
}

void pointed_ear(cairo_t* cr, double base_x, double base_y, double tip_x, double tip_y, double half_width,
                 Rgb fur, Rgb inner, Rgb tip) {
  // The outline runs from the left base corner to the tip and down to the right corner; control
  // points 1 beside the tip keep it pointed.
  cairo_move_to(cr, base_x - half_width, base_y);
  cairo_curve_to(cr, base_x - half_width, base_y - 3, tip_x - 1, tip_y + 2, tip_x, tip_y);
  cairo_curve_to(cr, tip_x + 1, tip_y + 2, base_x + half_width, base_y - 3, base_x + half_width, base_y);
  cairo_close_path(cr);
  fill_outlined(cr, fur, pal::OUTLINE, LINE);
  // The inner ear is a triangle whose base sits 30% of the way from base to tip and whose point
  // stops a quarter of the way back from the tip, leaving a fur rim.
  const double mx = base_x + (tip_x - base_x) * 0.3, my = base_y + (tip_y - base_y) * 0.3;
  cairo_move_to(cr, mx - half_width * 0.5, my);
  cairo_line_to(cr, tip_x + (mx - tip_x) * 0.25, tip_y + (my - tip_y) * 0.25);
  cairo_line_to(cr, mx + half_width * 0.5, my);
  cairo_close_path(cr);
  set_color(cr, inner);
  cairo_fill(cr);
  // A tip colour is painted only when it differs from the fur. The same outline is used as a clip,
  // and a 12 x 3.5 band is filled around the tip.
  if (tip.r != fur.r || tip.g != fur.g || tip.b != fur.b) {
    Saved saved(cr);
    cairo_move_to(cr, base_x - half_width, base_y);
    cairo_curve_to(cr, base_x - half_width, base_y - 3, tip_x - 1, tip_y + 2, tip_x, tip_y);
    cairo_curve_to(cr, tip_x + 1, tip_y + 2, base_x + half_width, base_y - 3, base_x + half_width, base_y);
    cairo_close_path(cr);
    cairo_clip(cr);
    fill_rect(cr, tip_x - 6, tip_y - 1, 12, 3.5, tip);
  }
}

// Ears behind the head; floppy ears are drawn after the head by `front_ears`.
void back_ears(cairo_t* cr, const Species& s, Facing f, double hy) {
  // Only tall ears get accent tips; the others pass the fur colour, which skips the tip band.
  const bool tip = s.ears == Ears::Tall;
  const Rgb tip_colour = tip ? s.accent : s.fur;
  // From the side, one ear shows at x 18.5, leaning back by tilt. Otherwise two ears stand at 16 ±
  // spread, leaning outward, with bases 4 above the head centre.
  auto pair = [&](double spread, double lift, double half_width, double tilt) {
    constexpr double base = 4;
    if (f == Facing::Left) {
      pointed_ear(cr, 18.5, hy - base, 20 + tilt, hy - base - lift, half_width, s.fur, INNER_EAR, tip_colour);
      return;
    }
    const Rgb inner = f == Facing::Up ? s.fur : INNER_EAR;
    pointed_ear(cr, 16 - spread, hy - base, 16 - spread - tilt, hy - base - lift, half_width, s.fur, inner, tip_colour);
    pointed_ear(cr, 16 + spread, hy - base, 16 + spread + tilt, hy - base - lift, half_width, s.fur, inner, tip_colour);
  };
  switch (s.ears) {
    case Ears::Pointed: pair(5, 5.5, 3.2, 1); break;
    case Ears::Tall: pair(5, 6.5, 3.2, 1.5); break;
    case Ears::Long: pair(3, 7.5, 2.3, 0.6); break;
    case Ears::Floppy: break;
  }
}

// Floppy ears are drawn after the face so they hang over the head. From the side, one ear hangs at
// x 19.5 turned 0.35 radians; otherwise two hang at 16 ± 8, turned 0.25 radians in opposite
// directions.
void front_ears(cairo_t* cr, const Species& s, Facing f, double hy) {
  if (s.ears != Ears::Floppy) return;
  if (f == Facing::Left) {
    Saved saved(cr);
    cairo_translate(cr, 19.5, hy - 1);
    cairo_rotate(cr, 0.35);
    shape(cr, 0, 0, 3, 5.5, s.accent);
    return;
  }
  for (double side : {-1.0, 1.0}) {
    Saved saved(cr);
    cairo_translate(cr, 16 + side * 8, hy);
    cairo_rotate(cr, side * -0.25);
    shape(cr, 0, 0, 2.8, 5.5, s.accent);
  }
}

// A thin line of fur colour with a dark outline: the path is stroked wide in the outline colour, then narrow.
void stroke_outlined(cairo_t* cr, const Rgb& fur) {
  // Stroked wide in the outline colour first with the path kept, then at 1.6 in fur, which leaves
  // a 1-pixel dark edge on each side.
  set_color(cr, pal::OUTLINE);
  cairo_set_line_width(cr, 3.6);
  cairo_stroke_preserve(cr);
  set_color(cr, fur);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

void tail(cairo_t* cr, const Species& s, Facing f, double by) {
  // Seen from the front the tail hides behind the body; from the side it sticks out behind.
  const double x = f == Facing::Left ? 21.5 : 16, y = f == Facing::Left ? by : by + 1;
  // Facing down, only the bushy tail is drawn, since it is wide enough to show beside the body.
  if (f == Facing::Down && s.tail != Tail::Bushy) return;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (s.tail) {
    case Tail::Curl:
      // An open arc of radius 3, from 0.5 to 4.2 radians around a point 4 above the base, so the
      // curl never closes.
      cairo_arc(cr, x, y - 4, 3, 0.5, 4.2);
      stroke_outlined(cr, s.fur);
      break;
    case Tail::Thin: {
      const double dir = f == Facing::Left ? 1 : 0.6;
      cairo_move_to(cr, x - 1, y);
      cairo_curve_to(cr, x + 4 * dir, y - 1, x + 3 * dir, y - 7, x + 2.5 * dir, y - 10);
      stroke_outlined(cr, s.fur);
      break;
    }
    case Tail::Bushy: {
      Saved saved(cr);
      // An ellipse turned per facing, with a light tip 4.2 up its own axis; facing down it sits at
      // x 22, right of the body.
      const double tx = f == Facing::Left ? x - 0.5 : (f == Facing::Down ? 22 : 17);
      cairo_translate(cr, tx, y - 3);
      cairo_rotate(cr, f == Facing::Left ? -0.7 : (f == Facing::Down ? -0.5 : 0.2));
      shape(cr, 0, 0, 3.3, 6.5, s.fur);
      ellipse(cr, 0, -4.2, 2.4, 2.4);
      set_color(cr, s.light);
      cairo_fill(cr);
      break;
    }
    case Tail::Puff:
      shape(cr, f == Facing::Left ? x - 1 : 16, y, 3, 3, s.light);
      break;
  }
}

// One frame: facing, step (0 standing, 1 and 2 alternate feet).
void animal(cairo_t* cr, const Species& s, Facing f, int step) {
  // Both walking steps lift the whole figure by 1 pixel, so the head goes from 14 to 13 and the
  // body from 23.5 to 22.5. swing is +1.6 on step 1 and -1.6 on step 2.
  const double bob = step == 0 ? 0 : -1;
  const double hy = 14 + bob, by = 23.5 + bob;
  const double swing = step == 0 ? 0 : (step == 1 ? 1.6 : -1.6);

  fill_ellipse(cr, 16, 29.8, 6, 1.2, pal::OUTLINE, 0.25);
  if (f == Facing::Up) back_ears(cr, s, f, hy);
  if (f != Facing::Down) tail(cr, s, f, by);

  // Feet: front-back steps from the side, lifted feet from the front and back.
  if (f == Facing::Left) {
    shape(cr, 14 - swing, 28.8, 2.6, 1.7, s.accent);
    shape(cr, 19 + swing, 28.8, 2.6, 1.7, s.accent);
  } else {
    // From front and back, only the foot on the swing side lifts, by 1.6 x 0.8 = 1.28: the left
    // foot on step 1 and the right on step 2.
    shape(cr, 12.8, 28.8 - std::max(0.0, swing) * 0.8, 2.5, 1.7, s.accent);
    shape(cr, 19.2, 28.8 - std::max(0.0, -swing) * 0.8, 2.5, 1.7, s.accent);
  }
  // Facing down, the bushy tail comes after the feet but before the body, so only its end shows
  // beside it.
  if (f == Facing::Down) tail(cr, s, f, by);
  shape(cr, 16, by, 6.2, 5, s.fur);
  if (f == Facing::Down) fill_ellipse(cr, 16, by + 1, 3.6, 3.2, s.light);
  // Arms swing against the feet.
  if (f == Facing::Left) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The side arm is a short stroke that swings with the feet, outlined like stroke_outlined but
    // wider and in fur shaded to 0.92.
    cairo_move_to(cr, 15.5, by - 2);
    cairo_line_to(cr, 14.5 + swing, by + 2.2);
    set_color(cr, pal::OUTLINE);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    set_color(cr, shade(s.fur, 0.92));
    cairo_set_line_width(cr, 1.9);
    cairo_stroke(cr);
  } else {
    // From front and back, the arms move by 0.64 in opposite vertical directions.
    shape(cr, 10.2, by + swing * 0.4, 1.9, 2.7, s.fur);
    shape(cr, 21.8, by - swing * 0.4, 1.9, 2.7, s.fur);
  }
  if (f == Facing::Up) tail(cr, s, f, by);

  if (f != Facing::Up) back_ears(cr, s, f, hy);
  const double hx = f == Facing::Left ? 15 : 16;
  shape(cr, hx, hy, 8.5, 7.2, s.fur);
  if (s.tail == Tail::Bushy && f != Facing::Up) {
    // The fox's white cheeks.
    Saved saved(cr);
    ellipse(cr, hx, hy, 8.5 - LINE / 2, 7.2 - LINE / 2);
    cairo_clip(cr);
    fill_ellipse(cr, f == Facing::Left ? 10 : 11, hy + 4, 5, 3.5, s.light);
    if (f == Facing::Down) fill_ellipse(cr, 21, hy + 4, 5, 3.5, s.light);
  }
  if (s.ears == Ears::Pointed && f != Facing::Left) {
    for (double x : {-2.0, 0.0, 2.0}) fill_rect(cr, hx + x - 0.5, hy - 6.5, 1, 2.5 - std::abs(x) * 0.4, s.accent, 0.8);
  }

  // Only the down and left frames get faces; facing up shows the back of the head.
  if (f == Facing::Down) {
    shape(cr, 16, hy + 3, 3.6, 2.5, s.light);
    fill_ellipse(cr, 16, hy + 1.9, 1.4, 1, pal::OUTLINE);
    eye(cr, 12.3, hy - 0.5);
    eye(cr, 19.7, hy - 0.5);
    fill_ellipse(cr, 10.5, hy + 3, 1.5, 0.9, BLUSH, 0.7);
    fill_ellipse(cr, 21.5, hy + 3, 1.5, 0.9, BLUSH, 0.7);
  } else if (f == Facing::Left) {
    shape(cr, 8.5, hy + 2.2, 3.3, 2.4, s.light);
    fill_ellipse(cr, 5.8, hy + 1.4, 1.2, 1, pal::OUTLINE);
    eye(cr, 11.5, hy - 0.8);
    fill_ellipse(cr, 12, hy + 3, 1.4, 0.9, BLUSH, 0.7);
  }
  front_ears(cr, s, f, hy);
}

}  // namespace

Summary write_avatars(const std::filesystem::path& res) {
  const auto folder = res / "avatars";
  std::filesystem::create_directories(folder);
  Summary summary;
  // Rows 1 and 2 both draw the left-facing figure; row 2 is mirrored to face right.
  constexpr Facing ROW_FACING[] = {Facing::Down, Facing::Left, Facing::Left, Facing::Up};
  for (const Species& s : SPECIES) {
    Canvas sheet(3 * TILE, 4 * TILE);
    for (int row = 0; row < 4; ++row) {
      for (int step = 0; step < 3; ++step) {
        Saved saved(sheet.cr());
        // Each frame is drawn in its own cell's coordinates and clipped to the cell, so nothing
        // spills into a neighbouring frame.
        cairo_translate(sheet.cr(), step * TILE, row * TILE);
        cairo_rectangle(sheet.cr(), 0, 0, TILE, TILE);
        cairo_clip(sheet.cr());
        if (row == 2) mirror_x(sheet.cr());
        animal(sheet.cr(), s, ROW_FACING[row], step);
      }
    }
    sheet.write_png(folder / s.file);
    summary.push_back(std::string("avatars/") + s.file + ": 96 x 128, 12 frames");
  }
  return summary;
}

}  // namespace assets
