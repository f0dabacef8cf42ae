#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/texture.hpp"

namespace engine {

class Renderer;

enum class Align { Left, Center, Right };

// Character attributes of a piece of text. Sizes are points at 96 dpi (12 pt is 16 px). "Arial" and
// "Courier New" resolve through fontconfig to metric-compatible faces.
struct TextStyle {
  std::string family = "Arial";
  double size = 12;
  bool bold = false;
  bool italic = false;
  Color color{0, 0, 0};
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextSize {
  int width = 0;
  int height = 0;
};

// Plain text in one style. wrap_width < 0: one line per line break, no wrapping; otherwise words wrap at that
// width in pixels (a word longer than it breaks between characters) and `align` places each line. The measured
// size is that of the text itself; a rendered texture is as high as the text and as wide as the text, or as
// wrap_width when wrapping, so that the alignment shows. Results are cached (least recently used go first) by
// text, style, width and alignment: asking again costs a lookup, returns the same texture, and nothing is laid
// out twice. Empty text renders to an empty texture but measures one line high.
TextSize measure_text(const std::string& text, const TextStyle& style, int wrap_width = -1);
Texture render_text(const std::string& text, const TextStyle& style, int wrap_width = -1, Align align = Align::Left);

// Caret positions in pixels along one line of `text`: one before each code point and one after the last, so
// size() is the number of code points + 1. Not cached: meant for editing, not for every frame.
std::vector<int> caret_offsets(const std::string& text, const TextStyle& style);

// `text` as valid UTF-8 without NUL characters: invalid bytes become U+FFFD. Every function here applies it, so
// bad text shows as replacement marks instead of failing.
std::string valid_utf8(const std::string& text);

// Styled text: paragraphs of runs, each paragraph with its own alignment, wrapped in a fixed width.
struct TextRun {
  std::string text;
  TextStyle style;
};

struct RichParagraph {
  std::vector<TextRun> runs;
  Align align = Align::Left;
};

// Styled paragraphs laid out once, in a fixed width. Work is done as late as it can be and spread over frames:
// a paragraph is laid out when something below it is first needed, every draw lays out a little more of the
// rest, and pixels are made in strips as they first come into view. A long text thus shows its first screen at
// once, and no frame, scrolling included, lays out all of it. Copies share the laid-out text.
class RichTextLayout {
 public:
  RichTextLayout(const std::vector<RichParagraph>& paragraphs, int width);
  int width() const { return width_; }
  // The text lies on one opaque colour: its pixels are made on that colour and copied instead of blended, which
  // matters for big texts at high scales. Pixels made before are made again.
  void set_background(Color background);
  // Whether every paragraph is laid out.
  bool complete() const;
  // The height of the whole text, for scrolling: exact once the text is complete; before that the laid-out
  // part and, for the rest, an estimate from its amount of text at the laid-out part's height per character.
  // Lays out no more than a draw does: the first step of text, if that is not laid out yet.
  int content_height() const;
  // Heights of the laid-out lines from the top, for scrolling by whole lines (lays out every paragraph).
  const std::vector<int>& line_tops() const;
  // Where the first line that reaches below `offset` pixels from the top begins: its paragraph and the byte in
  // that paragraph's text (its runs one after the other). Past the end: the paragraph count and 0.
  struct TextPosition {
    std::size_t paragraph = 0;
    std::size_t byte = 0;
  };
  TextPosition position_at(int offset) const;
  // The whole text as one picture, made on first use; empty when there is no visible text.
  const Texture& texture() const;
  // Draws the text from `offset` pixels below its top into `area` (window coordinates), top-aligned and clipped
  // to it; only the strips that this shows are rasterised, each once. Then lays out a little more of the rest.
  void draw(Renderer& renderer, int offset, const FRect& area) const;

 private:
  struct State;
  int width_;
  std::shared_ptr<State> state_;
};

}  // namespace engine
