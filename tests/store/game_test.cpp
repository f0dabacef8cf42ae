/*
 * Tests the game's store of player records: the global gd loads and saves one JSON file per
 * player, brings each record's task flags in line with the book files of the current world, reads
 * settings with defaults and limits, and refuses names the file system cannot hold. The fixture
 * points the application root and XDG_DATA_HOME into a temporary folder and resets gd before and
 * after each test, so no test sees another's record or files. Helpers write book files and player
 * files and read them back. Each test then drives gd and compares both the in-memory game_data and
 * the bytes or JSON on disk.
 */
#include "store/game.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <vector>

#include "content/catalogue.hpp"
#include "content/fault.hpp"
#include "engine/paths.hpp"
#include "harness/temp_dir.hpp"

using store::GameData;
using store::InvalidPlayerName;
using store::gd;

using testing_support::TempDir;
using testing_support::read_text;
using testing_support::write_text;

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// A content root with book files of our own and a per-user data folder, both temporary.
class GameDataTest : public testing::Test {
 protected:
  void SetUp() override {
    // The old root and data home are kept before anything is redirected, so TearDown can put both
    // back.
    old_root_ = engine::app_root();
    // getenv returns null when the variable is unset; the empty optional then tells TearDown to
    // unset it rather than set it to an empty string.
    if (const char* old = std::getenv("XDG_DATA_HOME")) old_data_home_ = old;
    engine::set_app_root(dir_.path() / "root");
    fs::create_directories(dir_.path() / "root" / "res" / "data");
    setenv("XDG_DATA_HOME", (dir_.path() / "home").c_str(), 1);
    // Reset only after the redirect, so any default the record picks up comes from the temporary
    // root.
    gd.reset();
  }

  void TearDown() override {
    // The record is cleared while the temporary folders still stand, before the real root and data
    // home return.
    gd.reset();
    engine::set_app_root(old_root_);
    if (old_data_home_) {
      setenv("XDG_DATA_HOME", old_data_home_->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }

  // Where the shipped world keeps its players; the test of the players' folder checks that
  // GameData agrees with this path.
  fs::path data_dir() const { return dir_.path() / "home" / "Funkelwerk"; }
  fs::path player_path(const std::string& name) const { return data_dir() / (name + ".player"); }
  fs::path book_path(const std::string& room, const std::string& book) const {
    return dir_.path() / "root" / "res" / "data" / ("book_" + room + "_" + book + ".json");
  }

  // With tasks set to 0 the file still lists an empty task list, which makes a book with no tasks
  // and not a book without a task list.
  void write_book(const std::string& room, const std::string& book, int tasks) const {
    Json file = {{"Titel", "Buch"}, {"Aufgaben", Json::array()}};
    for (int i = 0; i < tasks; ++i) file["Aufgaben"].push_back({{"Typ", "Frage"}});
    write_text(book_path(room, book), file.dump());
  }

  void write_player(const std::string& name, const Json& record) const {
    write_text(player_path(name), record.dump(2));
  }

  // Parses the saved file, so a check can compare content without depending on the exact
  // whitespace.
  Json player_file(const std::string& name) const { return Json::parse(read_text(player_path(name))); }

  // The error_code overload yields an empty list when the data folder was never created, instead
  // of throwing. Sorting keeps comparisons independent of directory order.
  std::vector<std::string> data_dir_names() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(data_dir(), ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir_;

 private:
  fs::path old_root_;
  std::optional<std::string> old_data_home_;
};

// Keys in the order the ordered_json object holds them, used to check the order of members and not
// only their values.
std::vector<std::string> keys_of(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& entry : object.items()) keys.push_back(entry.key());
  return keys;
}

TEST_F(GameDataTest, WritesPrettyAsciiFileByteForByte) {
  write_book("01", "01", 2);
  EXPECT_EQ(gd.get_scale(), 100);  // the start screen reads the scale before a player is chosen
  gd.init_player("Anna");
  gd.set_avatar("Bär.png");
  gd.set_task("01", "01", 1);

  // The order of members follows when each first entered the record: scale when it was read before
  // any player was chosen, books and room_keys when the player was loaded, and avatar when it was
  // set.
  EXPECT_EQ(read_text(player_path("Anna")),
            "{\n"
            "  \"scale\": 100,\n"
            "  \"books\": {\n"
            "    \"01\": {\n"
            "      \"01\": [\n"
            "        false,\n"
            "        true\n"
            "      ]\n"
            "    }\n"
            "  },\n"
            "  \"room_keys\": {},\n"
            "  \"avatar\": \"B\\u00e4r.png\"\n"
            "}\n");
  // The escaped text reads back as the original UTF-8 name.
  EXPECT_EQ(gd.get_avatar(), "Bär.png");
}

// Only books of houses 01 to 09 whose files list tasks get a record, with one false per task. A
// listed but empty task list still gives [].
TEST_F(GameDataTest, NewPlayerAfterStartUpGetsDefaultsReadSoFarAndEveryBookWithTasks) {
  write_book("01", "01", 2);
  write_book("01", "02", 0);
  write_book("09", "09", 1);
  write_book("00", "00", 3);                                // the final exam is never added
  write_book("01", "10", 1);                                // outside "01" to "09"
  write_text(book_path("03", "01"), "{\"Titel\": \"Ohne\"}");  // no tasks listed
  gd.scale(100);
  gd.get_avatar();

  gd.init_player("Neu");

  // scale and avatar, read before init_player, are carried into the new player's record ahead of
  // books and room_keys.
  const Json expected = Json::parse(R"({
    "scale": 100, "avatar": "dog.png",
    "books": {"01": {"01": [false, false], "02": []}, "09": {"09": [false]}},
    "room_keys": {}})");
  EXPECT_EQ(gd.game_data, expected);
  EXPECT_EQ(keys_of(player_file("Neu")), keys_of(expected));
  EXPECT_EQ(player_file("Neu"), expected);
  EXPECT_EQ(gd.player_name, "Neu");
}

// Flags are cut to the file's task count (seven to five for 01/01) or padded with false (one to
// three for 01/03). A book file with no record (02/03) gets a fresh record.
TEST_F(GameDataTest, LoadingBringsBooksInLineWithBookFiles) {
  write_book("01", "01", 5);
  write_book("01", "03", 3);
  write_book("02", "03", 3);
  write_player("Anna", Json::parse(R"({
    "volume": 40, "custom": [1],
    "books": {
      "01": {"01": [true, false, true, true, false, true, true], "02": [true], "03": [true]},
      "07": {"01": [true]}},
    "room_keys": {"01": true}})"));

  gd.init_player("Anna");

  // Book 01/02 and house 07 are not in this world: their records stay as they are, and count for nothing.
  const Json expected = Json::parse(R"({
    "volume": 40, "custom": [1],
    "books": {
      "01": {"01": [true, false, true, true, false], "02": [true], "03": [true, false, false]},
      "07": {"01": [true]},
      "02": {"03": [false, false, false]}},
    "room_keys": {"01": true}})");
  // Members the game does not know, such as custom, survive loading and saving unchanged.
  EXPECT_EQ(gd.game_data, expected);
  // The new house 02 is added after the existing houses, including 07, which the world lacks.
  EXPECT_EQ(keys_of(gd.game_data["books"]), (std::vector<std::string>{"01", "07", "02"}));
  EXPECT_EQ(player_file("Anna"), expected);
  EXPECT_EQ(gd.get_volume(), 40);
}

// Covers broken JSON, a task list that is a number, a flag list that is a string, a flag that is
// not a boolean, and a house whose record is not an object.
TEST_F(GameDataTest, OddBookFilesAndOddBookShapesNeverCrash) {
  write_text(book_path("01", "01"), "{ not json");
  write_text(book_path("01", "02"), "{\"Aufgaben\": 3}");
  write_book("01", "03", 2);
  write_book("01", "04", 1);
  write_player("Anna", Json::parse(R"({"books": {
    "01": {"01": [true, true], "02": [true], "03": "lots", "04": [1]},
    "02": 5}})"));

  // Created before init_player, so it gathers the faults reported while loading.
  const content::FaultCollector faults;
  gd.init_player("Anna");

  // Each unusable file is named once; it still exists, so its book stays, and its flags wait unchanged until the
  // file can be read again (a typing error in a book must not cost the learner that progress).
  ASSERT_EQ(faults.faults().size(), 2u);
  // Faults name the file relative to the content folder, not by its absolute path.
  EXPECT_EQ(faults.faults()[0].file, "data/book_01_01.json");
  EXPECT_EQ(faults.faults()[1].file, "data/book_01_02.json");
  EXPECT_EQ(faults.faults()[1].key, "Aufgaben");
  // Only 01/03, whose file reads and whose record was a string, is rebuilt with two false flags.
  // 01/04 keeps [1] because its length already matches.
  EXPECT_EQ(gd.get_books(),
            Json::parse(R"({"01": {"01": [true, true], "02": [true], "03": [false, false], "04": [1]}, "02": 5})"));

  EXPECT_FALSE(gd.has_all_tasks("01", "04"));  // an entry that is not a boolean is not solved
  // Replacing records with non-arrays and non-objects shows that has_all_tasks finds nothing
  // unsolved in them and so answers true.
  gd.get_books()["01"]["03"] = "again";
  gd.get_books()["05"] = "junk";
  EXPECT_TRUE(gd.has_all_tasks("01", "03"));
  EXPECT_TRUE(gd.has_all_tasks("05", "01"));
  // set_task replaces an unusable record with a fresh one, grown with false up to the index: index
  // 0 in 05/01 gives [true] and index 1 in 01/03 gives [false, true].
  gd.set_task("05", "01", 0);
  gd.set_task("01", "03", 1);
  EXPECT_EQ(gd.get_books()["05"], Json::parse(R"({"01": [true]})"));
  EXPECT_EQ(gd.get_books()["01"]["03"], Json::parse("[false, true]"));
}

// A misspelt or mistyped task list, or a file that does not read, says nothing about how many tasks the book has:
// the learner's flags wait unchanged, on disk too, and count again once the file is repaired.
TEST_F(GameDataTest, ABookFileWithoutAUsableTaskListLeavesItsFlagsAsTheyAre) {
  const std::string record = R"({"books": {"01": {"01": [true, true, false]}}})";
  // The three broken forms are a misspelt key, an object instead of an array, and a file cut off
  // mid-array. Each gives exactly one fault.
  for (const std::string broken : {R"({"Aufgabn": [{}, {}, {}]})", R"({"Aufgaben": {"0": {}}})", "{ \"Aufgaben\": ["}) {
    // Each round starts without the previous round's record in memory.
    gd.reset();
    write_text(book_path("01", "01"), broken);
    write_player("Mia", Json::parse(record));

    const content::FaultCollector faults;
    gd.init_player("Mia");
    EXPECT_EQ(gd.get_books()["01"]["01"], Json::parse("[true, true, false]")) << broken;
    EXPECT_EQ(player_file("Mia")["books"]["01"]["01"], Json::parse("[true, true, false]")) << broken;
    ASSERT_EQ(faults.faults().size(), 1u) << broken;
    EXPECT_EQ(faults.faults()[0].file, "data/book_01_01.json");

    // The repaired file lists three tasks, the same as the three stored flags, so nothing is cut
    // or padded.
    write_book("01", "01", 3);
    gd.init_player("Mia");
    EXPECT_EQ(gd.get_books()["01"]["01"], Json::parse("[true, true, false]")) << "after the repair: " << broken;
  }
}

// A player of the shipped world who plays another world under the same name: each world keeps its own record,
// and neither loses or borrows anything.
TEST_F(GameDataTest, EachWorldKeepsItsOwnPlayers) {
  write_book("01", "01", 2);
  write_book("02", "01", 1);
  const Json shipped_record = Json::parse(R"({"books": {"01": {"01": [true, true]}, "02": {"01": [true]}},
                                              "room_keys": {"01": true, "02": true}})");
  write_player("Mia", shipped_record);
  // The other world is a folder outside the content root, with its own data folder and a
  // three-task book 01/01.
  const fs::path other = dir_.path() / "schule" / "Licht und Linsen";
  fs::create_directories(other / "data");
  write_text(other / "data" / "book_01_01.json", R"({"Aufgaben": [{"Typ": "Frage"}, {"Typ": "Frage"}, {}]})");

  {
    // The scope selects that world only while it lives; after the closing brace the shipped world
    // applies again, as the checks below rely on.
    const content::WorldDirScope world(other);
    gd.init_player("Mia");
    // Mia is new in this world even though the shipped world holds her file; she gets three false
    // flags from this world's book.
    EXPECT_EQ(gd.get_books(), Json::parse(R"({"01": {"01": [false, false, false]}})")) << "a new player there";
    EXPECT_FALSE(gd.has_room_key("01"));
    // The save goes to Welten/<world folder name>/Mia.player under the data folder, not to the
    // shipped file.
    gd.set_task("01", "01", 2);
    EXPECT_EQ(GameData::players_folder(), data_dir() / "Welten" / "Licht und Linsen");
    EXPECT_TRUE(fs::exists(data_dir() / "Welten" / "Licht und Linsen" / "Mia.player"));
  }
  EXPECT_EQ(player_file("Mia"), shipped_record) << "the shipped world's file is untouched";
  // Loading in the shipped world again restores her solved books and both room keys.
  gd.init_player("Mia");
  EXPECT_TRUE(gd.has_all_tasks("02", "01"));
  EXPECT_TRUE(gd.has_room_key("02"));
}

// The players' folder is named by the world folder's own name: a copy at another path finds the same players,
// another world does not, and the shipped world named on the command line is still the shipped world.
TEST_F(GameDataTest, AWorldsPlayersFolderFollowsTheWorldsFolderName) {
  const fs::path shipped_players = GameData::players_folder();
  EXPECT_EQ(shipped_players, data_dir());
  struct Case {
    fs::path world;
    fs::path players;
  };
  // A trailing empty component and a "." segment must not change the folder name. A world at
  // root/res is the shipped world itself, whose players stay directly in the data folder.
  const std::vector<Case> cases = {
      {dir_.path() / "lehrerin" / "licht", data_dir() / "Welten" / "licht"},
      {dir_.path() / "schueler" / "Desktop" / "licht" / "", data_dir() / "Welten" / "licht"},
      {dir_.path() / "lehrerin" / "magnete", data_dir() / "Welten" / "magnete"},
      {dir_.path() / "root" / "res", data_dir()},
      {dir_.path() / "root" / "." / "res" / "", data_dir()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world.string());
    fs::create_directories(c.world);
    const content::WorldDirScope world(c.world);
    EXPECT_EQ(GameData::players_folder(), c.players);
    // Asking for the players' folder also creates it.
    EXPECT_TRUE(fs::is_directory(c.players));
  }
  // Once every scope has ended, the shipped world's folder is answered again.
  EXPECT_EQ(GameData::players_folder(), shipped_players);
}

// A book whose file is gone (an author removed it) keeps its record, unsolved or not, but does not hold back its
// house or the end of the game.
TEST_F(GameDataTest, RecordsOfBooksTheWorldLacksDoNotCountForTheHouse) {
  write_book("01", "01", 1);
  // Only book 01/01 exists; 01/02 and house 03 are records without files.
  write_player("Anna", Json::parse(R"({"books": {"01": {"01": [true], "02": [false]}, "03": {"01": [false]}}})"));
  gd.init_player("Anna");
  // Book 09 has no record, so the question widens to house 01. There only 01/01, which has a file,
  // counts, and it is solved.
  EXPECT_TRUE(gd.has_all_tasks("01", "09"));
  EXPECT_TRUE(gd.has_all_tasks());
  EXPECT_FALSE(gd.has_all_tasks("01", "02")) << "asked for by name, the record still answers";
  EXPECT_EQ(player_file("Anna")["books"]["03"], Json::parse(R"({"01": [false]})"));
}

TEST_F(GameDataTest, HasAllTasksWidensToRoomThenToAllRooms) {
  // Room 04 is an empty object and book 02/02 an empty array; both count as solved.
  gd.get_books() = Json::parse(R"({
    "01": {"01": [true, true], "02": [true, false]},
    "02": {"01": [true], "02": []},
    "04": {}})");
  struct Case {
    std::string room, book;
    bool solved;
  };
  // 01/09 widens to house 01, where 01/02 is open, so it is false. 02/09 widens to house 02, which
  // is all solved. 04/01 widens to the empty house 04, so it is true. 03/01 and empty names widen
  // to every house and meet 01/02.
  const std::vector<Case> cases = {
      {"01", "01", true},  {"01", "02", false}, {"01", "09", false}, {"02", "09", true}, {"02", "02", true},
      {"04", "01", true},  {"03", "01", false}, {"03", "", false},   {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room + "/" + c.book);
    EXPECT_EQ(gd.has_all_tasks(c.room, c.book), c.solved);
  }
  EXPECT_FALSE(gd.has_all_tasks());

  // Solving the last flag makes the widened question for the unknown house 03 true.
  gd.get_books()["01"]["02"][1] = true;
  EXPECT_TRUE(gd.has_all_tasks("03", "01"));
  // With no books recorded at all, nothing is unsolved.
  gd.get_books() = Json::object();
  EXPECT_TRUE(gd.has_all_tasks());
}

TEST_F(GameDataTest, TaskOperationsGrowArraysAndSaveAtOnce) {
  gd.init_player("Anna");
  // The array grows with false up to the index, so index 2 gives three flags, and the file is read
  // back at once with no explicit save.
  gd.set_task("03", "02", 2);
  EXPECT_EQ(player_file("Anna")["books"], Json::parse(R"({"03": {"02": [false, false, true]}})"));

  gd.reset_task("03", "02", 2);
  gd.set_task("03", "02", 0);
  // Asks for fewer flags than stored, so the three stay. init_book with 4 pads one false, and
  // without a count it gives an empty list.
  gd.init_book("03", "02", 1);  // never shortens
  EXPECT_EQ(player_file("Anna")["books"]["03"]["02"], Json::parse("[true, false, false]"));
  gd.init_book("03", "02", 4);
  gd.init_book("04", "01");
  EXPECT_EQ(player_file("Anna")["books"],
            Json::parse(R"({"03": {"02": [true, false, false, false]}, "04": {"01": []}})"));

  // A negative index leaves the array at four flags.
  gd.set_task("03", "02", -1);
  EXPECT_EQ(gd.get_books()["03"]["02"].size(), 4u);
}

TEST_F(GameDataTest, RoomKeysCountByPresence) {
  gd.init_player("Anna");
  EXPECT_FALSE(gd.has_room_key("02"));
  gd.set_room_key("02");
  EXPECT_TRUE(gd.has_room_key("02"));
  EXPECT_EQ(player_file("Anna")["room_keys"], Json::parse(R"({"02": true})"));
  // A stored false still counts as a key, since only the member's presence is checked.
  gd.get_room_keys()["03"] = false;
  EXPECT_TRUE(gd.has_room_key("03"));
}

TEST_F(GameDataTest, OneBookLockedAtATimeAndNewPlayerClearsIt) {
  EXPECT_FALSE(gd.is_book_locked("", ""));
  gd.lock_book("02", "03");
  gd.lock_book("04", "01");
  // The lock is a single string of room and book joined, so a second lock replaces the first.
  EXPECT_EQ(gd.buch_lock, "0401");
  EXPECT_FALSE(gd.is_book_locked("02", "03"));
  // Unlocking a book that is not the locked one changes nothing.
  gd.unlock_book("02", "03");
  EXPECT_TRUE(gd.is_book_locked("04", "01"));
  gd.unlock_book("04", "01");
  EXPECT_EQ(gd.buch_lock, "");

  gd.lock_book("04", "01");
  gd.init_player("Anna");
  EXPECT_FALSE(gd.is_book_locked("04", "01"));
  // Loading a player clears the lock, and the lock is never written to the player's file.
  EXPECT_EQ(read_text(player_path("Anna")).find("0401"), std::string::npos);
}

TEST_F(GameDataTest, UnreadablePlayerFileIsKeptAsideAndPlayerStartsAfresh) {
  write_book("01", "01", 1);
  // A cut-off object, an array, an empty file and null are each unusable as a record.
  const std::vector<std::string> contents = {"{\"scale\": 150,", "[1, 2]", "", "null"};
  for (std::size_t i = 0; i < contents.size(); ++i) {
    SCOPED_TRACE(contents[i]);
    write_text(player_path("Anna"), contents[i]);
    gd.reset();

    testing::internal::CaptureStderr();
    gd.init_player("Anna");
    const std::string err = testing::internal::GetCapturedStderr();

    // Earlier rounds leave their aside files in place, so the first is plain .broken and each
    // later one carries the round's index as a suffix.
    const std::string aside = "Anna.player.broken" + (i == 0 ? "" : "." + std::to_string(i));
    EXPECT_EQ(read_text(data_dir() / aside), contents[i]);
    // One stderr line reports the unreadable file and where it was moved.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_NE(err.find(player_path("Anna").string()), std::string::npos);
    EXPECT_NE(err.find(aside), std::string::npos);
    // The fresh record holds flags for the one book file and empty room keys.
    EXPECT_EQ(player_file("Anna"), Json::parse(R"({"books": {"01": {"01": [false]}}, "room_keys": {}})"));
  }
}

TEST_F(GameDataTest, WronglyTypedMembersReadAsDefaultsInPlace) {
  // Each setting has the wrong type, or is too large for an int in the case of max_level; extra is
  // unknown to the game.
  write_player("Anna", Json::parse(R"({
    "scale": "gross", "volume": 10.5, "avatar": 3, "final": "ja", "max_level": 2147483648,
    "room_keys": ["01"], "books": 5, "extra": "bleibt"})"));
  gd.init_player("Anna");

  EXPECT_EQ(gd.get_scale(), 100);
  // The default volume is also 10, so this check alone cannot tell a truncated 10.5 from the
  // default.
  EXPECT_EQ(gd.get_volume(), 10);
  EXPECT_EQ(gd.get_avatar(), "dog.png");
  EXPECT_FALSE(gd.get_final());
  // 2147483648 is one past the largest 32-bit int and reads as the default 0.
  EXPECT_EQ(gd.get_max_level(), 0);
  EXPECT_FALSE(gd.has_room_key("01"));
  gd.set_max_level(3);

  // Each wrongly typed member is rewritten with its default at its own position, the books and
  // room keys become empty objects, and extra stays last.
  EXPECT_EQ(read_text(player_path("Anna")),
            "{\n  \"scale\": 100,\n  \"volume\": 10,\n  \"avatar\": \"dog.png\",\n  \"final\": false,\n"
            "  \"max_level\": 3,\n  \"room_keys\": {},\n  \"books\": {},\n  \"extra\": \"bleibt\"\n}\n");
}

TEST_F(GameDataTest, ScaleAndVolumeOutsideTheSettingsRangeReadAsTheNearestLimit) {
  // Scale and speech rate are held to 50 to 200, and volume and speech volume to 0 to 100: 10000
  // gives 200 and 100, while -20 and 0 give 50 and 0.
  for (const auto& [stored, scale, volume] : std::vector<std::tuple<int, int, int>>{
           {10000, 200, 100}, {-20, 50, 0}, {0, 50, 0}, {120, 120, 100}}) {
    write_player("Anna",
                 Json{{"scale", stored}, {"volume", stored}, {"speech_volume", stored}, {"speech_rate", stored}});
    gd.init_player("Anna");
    EXPECT_EQ(gd.get_scale(), scale) << stored;
    EXPECT_EQ(gd.get_volume(), volume) << stored;
    EXPECT_EQ(gd.get_speech_volume(), volume) << stored;
    EXPECT_EQ(gd.get_speech_rate(), scale) << stored;  // 50 to 200, as the scale
    // The limit applies only when reading; the stored value stays as it was.
    EXPECT_EQ(gd.game_data["scale"], stored) << "the file keeps what it holds";
  }
}

TEST_F(GameDataTest, SettingsReadTheirDefaultsAndStoreWhatIsSet) {
  // These read before any player is chosen and give the defaults.
  EXPECT_EQ(gd.get_volume(), 10);
  EXPECT_EQ(gd.get_speech_volume(), 80) << "speech has a volume of its own, clearly audible";
  EXPECT_EQ(gd.get_speech_rate(), 100);
  EXPECT_FALSE(gd.get_read_on_focus());
  EXPECT_FALSE(gd.get_final());
  EXPECT_EQ(gd.get_max_level(), 0);
  // Reading max_level puts its default into game_data.
  EXPECT_TRUE(gd.game_data.contains("max_level"));

  gd.init_player("Anna");
  gd.set_scale(150);
  gd.set_volume(0);
  gd.set_final(true);
  gd.set_max_level(7);
  gd.set_speech_volume(55);
  gd.set_speech_rate(130);
  gd.set_read_on_focus(true);
  // The values come back after a reset only because each setter saved them to Anna's file.
  gd.reset();
  gd.init_player("Anna");
  EXPECT_EQ(gd.get_scale(), 150);
  EXPECT_EQ(gd.get_volume(), 0);
  EXPECT_EQ(gd.get_speech_volume(), 55);
  EXPECT_EQ(gd.get_speech_rate(), 130);
  EXPECT_TRUE(gd.get_read_on_focus());
  EXPECT_TRUE(gd.get_final());
  EXPECT_EQ(gd.get_max_level(), 7);
}

TEST_F(GameDataTest, ScaleTruncates) {
  struct Case {
    int percent;
    double value;
    int scaled;
  };
  // The result is value times percent over 100, truncated toward zero: 7.5 gives 7, 3.75 gives 3,
  // 1.2 gives 1 and -4.5 gives -4.
  for (const auto& c : std::vector<Case>{{150, 670, 1005}, {50, 15, 7}, {75, 5, 3}, {100, 12, 12}, {200, 0.6, 1},
                                         {150, -3, -4}}) {
    gd.set_scale(c.percent);
    EXPECT_EQ(gd.scale(c.value), c.scaled) << c.value << " at " << c.percent << " %";
  }
}

TEST_F(GameDataTest, AvatarReadsWithoutTheFolderButKeepsTheStoredText) {
  // A stored avatar with folders in front reads as its bare file name, while the stored text and
  // file keep the full path.
  write_player("Anna", Json::parse(R"({"avatar": "res/avatars/dog.png"})"));
  gd.init_player("Anna");
  EXPECT_EQ(gd.get_avatar(), "dog.png");
  EXPECT_EQ(gd.game_data["avatar"], "res/avatars/dog.png");
  EXPECT_EQ(player_file("Anna")["avatar"], "res/avatars/dog.png");
}

TEST_F(GameDataTest, NamesTheFileSystemCannotStoreAreRefusedBeforeAnythingChanges) {
  // Reading the scale first puts a member into game_data, so the comparison after each refused
  // name is not against an empty record.
  gd.get_scale();
  const Json before = gd.game_data;
  // The list holds empty and dot names, both slash kinds, a path upward, an embedded NUL, and 194
  // bytes written as ASCII or as 97 two-byte umlauts, so the limit counts bytes.
  const std::vector<std::string> refused = {
      "", ".", "..", "a/b", "a\\b", "../Anna", std::string("a\0b", 3), std::string(194, 'x'),
      [] {
        std::string umlauts;
        for (int i = 0; i < 97; ++i) umlauts += "ä";  // 97 characters, 194 bytes
        return umlauts;
      }(),
  };
  for (const auto& name : refused) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(GameData::is_valid_player_name(name));
    EXPECT_THROW(gd.init_player(name), InvalidPlayerName);
    // A refused name throws before gd changes: no player name, the same record, and no file in the
    // data folder.
    EXPECT_EQ(gd.player_name, "");
    EXPECT_EQ(gd.game_data, before);
  }
  EXPECT_EQ(data_dir_names(), std::vector<std::string>{});

  // 193 bytes, umlauts with a space, and a name that only begins with two dots are all accepted
  // and saved.
  for (const std::string& name : {std::string(193, 'x'), std::string("Jürgen Ölmann"), std::string("..a")}) {
    EXPECT_TRUE(GameData::is_valid_player_name(name));
    gd.init_player(name);
    EXPECT_TRUE(fs::exists(player_path(name)));
  }
}

TEST_F(GameDataTest, NewPlayerAfterAnotherStartsFromDefaults) {
  write_book("01", "01", 1);
  gd.init_player("Anna");
  gd.set_scale(150);
  gd.set_avatar("cat.png");
  gd.set_final(true);
  gd.set_task("01", "01", 0);
  gd.set_room_key("01");
  gd.game_data["extra"] = 1;
  gd.save_game_data();

  // Nothing from Anna's record carries over. Ben's file starts with books and room_keys, followed
  // by the defaults scale, avatar and final.
  gd.init_player("Ben");
  EXPECT_EQ(read_text(player_path("Ben")),
            "{\n  \"books\": {\n    \"01\": {\n      \"01\": [\n        false\n      ]\n    }\n  },\n"
            "  \"room_keys\": {},\n  \"scale\": 100,\n  \"avatar\": \"dog.png\",\n  \"final\": false\n}\n");

  gd.init_player("Anna");  // an existing player's file replaces the whole record
  // Returning to Anna replaces Ben's whole record, including her unknown member extra.
  EXPECT_EQ(gd.game_data, player_file("Anna"));
  EXPECT_EQ(gd.get_scale(), 150);
  EXPECT_EQ(gd.game_data["extra"], 1);
}

TEST_F(GameDataTest, DeletingRemovesOnlyThatPlayersFile) {
  gd.init_player("Anna");
  gd.set_scale(120);
  // A file one folder above the data folder, which the name "../x" would reach if it were used as
  // a path.
  write_text(data_dir().parent_path() / "x.player", "{}");

  GameData::delete_game_data("Anna");
  // Deleting a player without a file, or a name that leaves the folder, removes nothing.
  GameData::delete_game_data("Niemand");
  GameData::delete_game_data("../x");
  EXPECT_FALSE(fs::exists(player_path("Anna")));
  EXPECT_TRUE(fs::exists(data_dir().parent_path() / "x.player"));
  // Deleting works only on disk; the record in memory is not touched.
  EXPECT_EQ(gd.get_scale(), 120);
}

TEST_F(GameDataTest, FailedSaveReportsAndCarriesOn) {
  // A file sits where the data folder should be, so every save fails.
  write_text(data_dir(), "a file where the data folder belongs");
  testing::internal::CaptureStderr();
  gd.init_player("Anna");
  gd.set_scale(120);
  const std::string err = testing::internal::GetCapturedStderr();
  // The value set stays in memory even though neither save reached the disk.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2);  // loading (one write), setting
  EXPECT_NE(err.find("Anna.player"), std::string::npos);
  EXPECT_EQ(gd.get_scale(), 120);
  EXPECT_EQ(read_text(data_dir()), "a file where the data folder belongs");
}

TEST_F(GameDataTest, SavesLeaveNoTemporaryFiles) {
  write_book("01", "01", 3);
  gd.init_player("Anna");
  // After loading and a task save, only the player's file remains in the folder.
  gd.set_task("01", "01", 0);
  EXPECT_EQ(data_dir_names(), std::vector<std::string>{"Anna.player"});
}

TEST_F(GameDataTest, AbsolutePathsLieUnderTheApplicationRoot) {
  // Normalised, since the root was joined from the temporary path, and folder_path and file_path
  // both resolve under it through res.
  const fs::path root = (dir_.path() / "root").lexically_normal();
  EXPECT_EQ(content::folder_path(content::Folder::data), root / "res" / "data");
  EXPECT_EQ(content::file_path(content::Folder::maps, "city.json"), root / "res" / "maps" / "city.json");
}

}  // namespace
