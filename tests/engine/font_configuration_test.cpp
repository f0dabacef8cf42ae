/*
 * Checks that the configuration built by read_system_font_configuration picks fonts exactly as one
 * loaded by fontconfig's own start-up does. For each request, choice runs substitution, matching
 * with render preparation, and sorting on one configuration and returns the results as text, so
 * both configurations can be compared field by field. A second test checks the family
 * chosen_family reports for aliases and an unknown name.
 */
#include "engine/font_configuration.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Lets unique_ptr release configurations with fontconfig's own destroy call.
struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// Turns a pattern into fontconfig's text form so whole patterns compare with EXPECT_EQ; a null
// name gives an empty string.
std::string unparsed(const FcPattern* pattern) {
  FcChar8* name = FcNameUnparse(const_cast<FcPattern*>(pattern));
  std::string text = name != nullptr ? reinterpret_cast<const char*>(name) : "";
  FcStrFree(name);
  return text;
}

// What Pango asks fontconfig for a font description: the best font, prepared for drawing (hinting, antialiasing
// and the rest), and the fallback order behind it.
struct Choice {
  std::string prepared;
  std::vector<std::string> fallbacks;
};

Choice choice(FcConfig* config, const char* request) {
  PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(request)));
  // Configuration substitution runs before default substitution, and both run before matching, so
  // the two configurations answer identical requests.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  Choice result;
  FcResult outcome = FcResultNoMatch;
  if (PatternPtr match{FcFontMatch(config, pattern.get(), &outcome)}) {
    // The match is prepared against the request so drawing properties end up in the compared text;
    // the temporary PatternPtr frees the prepared pattern once it has been unparsed.
    result.prepared = unparsed(PatternPtr(FcFontRenderPrepare(config, pattern.get(), match.get())).get());
  }
  // FcTrue trims fonts that add no new characters; only each font's file name is kept, and the
  // unwrapped set is destroyed by hand.
  if (FcFontSet* sorted = FcFontSort(config, pattern.get(), FcTrue, nullptr, &outcome)) {
    for (int i = 0; i < sorted->nfont; ++i) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
        result.fallbacks.emplace_back(reinterpret_cast<const char*>(file));
      }
    }
    FcFontSetDestroy(sorted);
  }
  return result;
}

TEST(FontConfiguration, ChoosesAndPreparesFontsAsFontconfigsOwnStartUp) {
  const ConfigPtr ours(engine::detail::read_system_font_configuration());
  ASSERT_NE(ours, nullptr) << "the system's font configuration could not be read";
  const ConfigPtr standard(FcInitLoadConfigAndFonts());
  ASSERT_NE(standard, nullptr);
  // The last request names no installed family, so it checks that a fallback still gives a
  // non-empty prepared font equal to the standard one.
  for (const char* request : {"Arial-16", "Arial-20:bold", "Arial-12:italic", "Courier New-12", "sans-serif-9",
                              "serif:bold:italic", "monospace", "Liberation Sans:pixelsize=21.333", "DejaVu Sans-7",
                              "Kein Font Den Es Gibt-14"}) {
    SCOPED_TRACE(request);
    const Choice expected = choice(standard.get(), request);
    const Choice actual = choice(ours.get(), request);
    EXPECT_FALSE(actual.prepared.empty());
    EXPECT_EQ(actual.prepared, expected.prepared);
    EXPECT_EQ(actual.fallbacks, expected.fallbacks);
  }
}

TEST(FontConfiguration, NamesTheInstalledFamilyOfAnAlias) {
  const ConfigPtr ours(engine::detail::read_system_font_configuration());
  ASSERT_NE(ours, nullptr);
  // These expectations assume the Liberation families are installed as the aliases for Arial and
  // Courier New.
  EXPECT_EQ(engine::detail::chosen_family(ours.get(), "Arial"), "Liberation Sans");
  EXPECT_EQ(engine::detail::chosen_family(ours.get(), "Courier New"), "Liberation Mono");
  EXPECT_EQ(engine::detail::chosen_family(ours.get(), "Liberation Serif"), "Liberation Serif");
  EXPECT_FALSE(engine::detail::chosen_family(ours.get(), "Kein Font Den Es Gibt").empty());
}

}  // namespace
