/*
 * Tests reading a JSON object from a file and replacing a file atomically, each test inside its
 * own TempDir. read_json_object gives an empty result for a missing file and prints nothing. For
 * unusable content or a directory it prints exactly one line that names the path. A result it does
 * return keeps the members in file order and decodes escapes. write_file_atomically creates or
 * replaces the file and leaves no other entry in the folder. When it fails it returns false and
 * keeps the old content.
 */
#include "store/json_file.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "content/json_source.hpp"
#include "harness/temp_dir.hpp"

using content::read_json_object;
using store::write_file_atomically;

using testing_support::TempDir;
using testing_support::read_text;
using testing_support::write_text;

namespace fs = std::filesystem;

namespace {

// Sorted, so the comparisons with an expected list do not depend on the order the directory
// iterator yields.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(JsonFile, ReadsAnObjectInFileOrder) {
  TempDir dir;
  write_text(dir.path() / "book.json", "{\"Titel\": \"Br\\u00fccken\", \"Aufgaben\": [1, 2], \"Abc\": null}");
  const auto book = read_json_object(dir.path() / "book.json");
  ASSERT_TRUE(book);
  EXPECT_EQ(book->dump(), "{\"Titel\":\"Brücken\",\"Aufgaben\":[1,2],\"Abc\":null}");
}

TEST(JsonFile, AbsentFileIsNothingAndSilent) {
  TempDir dir;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(read_json_object(dir.path() / "missing.json"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(JsonFile, UnusableFileIsNothingWithOneLineNamingIt) {
  TempDir dir;
  // Each text fails in its own way: empty, cut off, an array, a string or a number at the top
  // instead of an object, a number beyond double range, and text after the object.
  const std::vector<std::string> contents = {
      "", "{\"a\": ", "[1, 2]", "\"text\"", "42", "{\"a\": 1e999}", "{\"a\": 1} x"};
  for (const auto& text : contents) {
    SCOPED_TRACE(text);
    write_text(dir.path() / "broken.json", text);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(read_json_object(dir.path() / "broken.json"));
    const std::string err = testing::internal::GetCapturedStderr();
    // Exactly one newline, and it is the last character, so the message is a single line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_EQ(err.back(), '\n');
    EXPECT_NE(err.find((dir.path() / "broken.json").string()), std::string::npos);
  }
  // A directory that merely carries a .json name also counts as unusable, and the message names
  // it.
  fs::create_directory(dir.path() / "folder.json");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(read_json_object(dir.path() / "folder.json"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("folder.json"), std::string::npos);
}

TEST(JsonFile, AtomicWriteCreatesAndReplacesWithoutLeftovers) {
  TempDir dir;
  const fs::path file = dir.path() / "a.player";
  ASSERT_TRUE(write_file_atomically(file, "first\n"));
  EXPECT_EQ(read_text(file), "first\n");
  // A longer text followed by a shorter one shows that replacing leaves no tail of the longer
  // content: the file reads "third\n", not "third\n" plus leftovers.
  ASSERT_TRUE(write_file_atomically(file, "second, longer text\n"));
  ASSERT_TRUE(write_file_atomically(file, "third\n"));
  EXPECT_EQ(read_text(file), "third\n");
  // No temporary sibling is left behind after the three writes.
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"a.player"});
}

TEST(JsonFile, FailedAtomicWriteKeepsTheOldFile) {
  TempDir dir;
  const fs::path file = dir.path() / "a.player";
  write_text(file, "old\n");

  // The temporary file cannot be made when a folder stands in its place; this holds for root as well.
  write_text(dir.path() / "a.player.tmp" / "blocker", "");
  EXPECT_FALSE(write_file_atomically(file, "new\n"));
  EXPECT_EQ(read_text(file), "old\n");
  // Removed so that the listing at the end shows only the entries of the second case.
  fs::remove_all(dir.path() / "a.player.tmp");

  // Nor can a file replace a folder.
  fs::create_directories(dir.path() / "sub" / "inside");
  EXPECT_FALSE(write_file_atomically(dir.path() / "sub", "new\n"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "sub" / "inside"));
  EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"a.player", "sub"}));
}

TEST(JsonFile, AtomicWriteIntoReadOnlyFolderFails) {
  // Root ignores the folder's write bit, so the write would succeed and the test would mean
  // nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempDir dir;
  const fs::path file = dir.path() / "a.player";
  write_text(file, "old\n");
  fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_FALSE(write_file_atomically(file, "new\n"));
  // Write permission is given back before the checks below read the folder.
  fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(read_text(file), "old\n");
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"a.player"});
}

}  // namespace
