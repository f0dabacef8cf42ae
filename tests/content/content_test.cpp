/*
 * Checks the readers of content files against the fixtures' pages. The typed getters return a
 * value only when its JSON type matches the key, and the caller's default otherwise. A file that
 * is missing or unusable reads as absent. A page keeps its audio media before its image media, and
 * each medium takes only the keys of its kind. Before each test the fixture sets the pages folder
 * as the app root, so bare file names resolve there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "content/content.hpp"
#include "content/media.hpp"
#include "content/page.hpp"
#include "engine/paths.hpp"

using content::Media;
using content::Page;
using content::read_page;
using content::read_page_file;

namespace {

using content::Json;

class Content : public ::testing::Test {
 protected:
  // Runs before every test, so names such as "seite.json" are looked up in the fixtures' pages
  // folder, not under a root some other test set.
  void SetUp() override { engine::set_app_root(std::filesystem::path(FUNKELWERK_FIXTURES) / "pages"); }
};

TEST_F(Content, TypedGettersGiveTheValueOrTheDefaultForAbsentKeysAndWrongTypes) {
  const Json entry = Json::parse(R"({"Titel": "Haus", "Zahl": 3, "Exit": true, "Liste": ["a", 2, "b"],
      "Leer": null, "Kommazahl": 2.5, "Wahr": "true", "Objekt": {"k": 1}, "Text": ["eins"]})");
  EXPECT_EQ(content::text(entry, "Titel"), "Haus");
  EXPECT_EQ(content::text(entry, "Fehlt"), "");
  // A number under a text key gives the default passed in, here "x", rather than a text "3".
  EXPECT_EQ(content::text(entry, "Zahl", "x"), "x");
  EXPECT_EQ(content::text(entry, "titel"), "") << "keys are case-sensitive";
  EXPECT_EQ(content::integer(entry, "Zahl"), 3);
  // 2.5 is a number but not a whole one, so the default 7 comes back rather than a truncated 2.
  EXPECT_EQ(content::integer(entry, "Kommazahl", 7), 7);
  EXPECT_EQ(content::integer(entry, "Titel", 20), 20);
  EXPECT_TRUE(content::boolean(entry, "Exit"));
  EXPECT_FALSE(content::boolean(entry, "Wahr")) << "a text is not a boolean";
  EXPECT_FALSE(content::boolean(entry, "Leer"));
  // Only the elements that are no strings are dropped, not the whole list: ["a", 2, "b"] gives "a"
  // and "b".
  EXPECT_EQ(content::text_list(entry, "Liste"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(content::text_list(entry, "Titel").empty()) << "a single string is not a text list";
  EXPECT_TRUE(content::array(entry, "Objekt").empty());
  EXPECT_TRUE(content::object(entry, "Liste").empty());
  EXPECT_EQ(content::object(entry, "Objekt").size(), 1u);
  EXPECT_EQ(content::text(Json::array({1, 2}), "Titel"), "") << "keys of a value that is no object are absent";
}

TEST_F(Content, BadFilesAreAbsentWithOneLineOnStderr) {
  struct Case {
    const char* file;
    bool says_something;
  };
  // A missing file reads as absent without a word. Each of the other two says exactly one line on
  // stderr, and that line names the file.
  for (const Case c : {Case{"fehlt.json", false}, Case{"kaputt.json", true}, Case{"liste.json", true}}) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(content::read_data_file(c.file)) << c.file;
    const std::string said = testing::internal::GetCapturedStderr();
    if (c.says_something) {
      EXPECT_NE(said.find(c.file), std::string::npos) << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    } else {
      EXPECT_EQ(said, "");
    }
  }
  // Stderr is captured only to keep the expected message out of the output; a page read from an
  // unusable file has every field empty.
  testing::internal::CaptureStderr();
  const Page page = read_page("kaputt.json");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(page.titel, "");
  EXPECT_TRUE(page.text.empty());
  EXPECT_TRUE(page.medias.empty());
}

TEST_F(Content, PageTakesTitleTextAndMediaAudioFirstWhateverTheOrderInTheFile) {
  const auto page = read_page_file("seite.json");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->titel, "Dreizehn Medien");
  EXPECT_EQ(page->text, (std::vector<std::string>{"<h2>Bilder und Töne</h2>", "Klicke rechts auf einen Knopf."}));
  ASSERT_EQ(page->medias.size(), 13u);
  std::vector<std::string> order;
  // Joining typ and description lets one comparison check both kind and order: the three audio
  // entries come before the ten image entries.
  for (const Media& m : page->medias) order.push_back(m.typ + ":" + m.description);
  EXPECT_EQ(order,
            (std::vector<std::string>{"audio:Gespräch", "audio:Stumm", "audio:Nur Ton", "image:Bild", "image:Film",
                                      "image:Fehlt", "image:Fehlt auch", "image:Bild 5", "image:Bild 6", "image:Bild 7",
                                      "image:Bild 8", "image:Bild 9", "image:Bild 10"}));
}

TEST_F(Content, MediaTakeOnlyTheKeysOfTheirKind) {
  const auto media = read_page("seite.json").medias;
  const Media& talk = media[0];
  EXPECT_EQ(talk.filename, "talk.wav");
  EXPECT_EQ(talk.title, "Ein Gespräch");
  EXPECT_EQ(talk.illustration, "bild.png");
  EXPECT_EQ(talk.frames, 0) << "Frames of an audio entry is ignored";
  const Media& still = media[3];
  EXPECT_EQ(still.frames, 0);
  EXPECT_EQ(still.illustration, "") << "Illustration of an image entry is ignored";
  // The fifth medium is an image entry, so its Frames of 4 is kept, unlike the audio entry's.
  EXPECT_EQ(media[4].frames, 4);
  EXPECT_EQ(media[7].title, "") << "an absent title stays empty";
}

TEST_F(Content, ValuesOfWrongTypesReadAsAbsentKeys) {
  const Page page = read_page("typen.json");
  EXPECT_EQ(page.titel, "");
  EXPECT_TRUE(page.text.empty());
  ASSERT_EQ(page.medias.size(), 2u) << "an object as Bilder is no list; every element of Audios is an entry";
  EXPECT_EQ(page.medias[0].typ, "audio");
  EXPECT_EQ(page.medias[0].filename, "");
  EXPECT_EQ(page.medias[0].title, "");
  EXPECT_EQ(page.medias[0].description, "Ton");
  EXPECT_EQ(page.medias[0].illustration, "");
  EXPECT_EQ(page.medias[1].description, "") << "an element that is no object gives a medium of defaults";
}

}  // namespace
