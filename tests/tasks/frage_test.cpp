/*
 * Exercises the Frage question task through the test harness: building multiple-choice, number and
 * text questions from JSON entries, where their widgets land, how answers are judged, which
 * message and sound follow, and which outcome reaches the host. The QuestionTest fixture shows an
 * entry with show_task, clears the recorded sounds, and finds widgets by casting over the UI's
 * widget list. Answers go in either by typing followed by Return or by clicking a label. An
 * outcome is reported only after the message's Ok is confirmed. NumberAnswerTest runs a table of
 * formulas, decimal places and typed texts, each expecting RIGHT, WRONG or a box that asks again
 * without judging.
 */
#include "tasks/frage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/keys.hpp"
#include "engine/random.hpp"
#include "harness/harness.hpp"
#include "harness/task_host_view.hpp"
#include "tasks/create_task.hpp"
#include "widgets/attributed_text.hpp"
#include "widgets/flat_button.hpp"
#include "widgets/input_text.hpp"
#include "widgets/message_box.hpp"

using tasks::Frage;
using tasks::create_task;
using widgets::AttributedText;
using widgets::MessageBox;
using widgets::TextVariables;

namespace {

using namespace testing_support;
using Json = content::Json;
using Place = std::pair<float, float>;

// Fixture folder below the FUNKELWERK_FIXTURES path, which the build must define; each harness in
// this file is built on it.
std::filesystem::path questions_root() { return std::filesystem::path(FUNKELWERK_FIXTURES) / "questions"; }

// Exact texts of the two verdict messages; a wrong answer to an entry with a "Tipp" gets a blank
// line and the tip after WRONG.
const std::string RIGHT = "Das ist korrekt";
const std::string WRONG = "Das ist leider falsch";

// Builds a multiple-choice entry from a JSON object of key to answer text; the right key defaults
// to "a".
Json multi(const Json& answers, const std::string& richtig = "a") {
  return {{"Art", "Frage"}, {"Typ", "Multi"}, {"Aufgabe", {"Welche Farbe hat der Himmel?"}},
          {"Richtig", richtig}, {"Antworten", answers}};
}

// U and R each have one value, 10 and 4, so every build draws the same numbers and U / R is always
// 2.5; digits goes into "Nachkommastellen", and the table below also passes -1.
Json zahl(const std::string& formula, long long digits = 0) {
  return {{"Art", "Frage"},
          {"Typ", "Zahl"},
          {"Aufgabe", {"Berechne den Strom bei <U> V und <R> Ohm."}},
          {"Richtig", formula},
          {"Nachkommastellen", digits},
          {"Variablen", {{"U", {10}}, {"R", {4}}}}};
}

// A text question has no variables, so the typed answer is compared with the "Richtig" string
// itself.
Json text_question(const std::string& richtig) {
  return {{"Art", "Frage"}, {"Typ", "Text"}, {"Aufgabe", {"Was leuchtet?"}}, {"Richtig", richtig}};
}

class QuestionTest : public ::testing::Test {
 protected:
  // The default seed 1 makes each build repeatable; tests that need other answer orders or drawn
  // values reseed engine::rng themselves before show.
  explicit QuestionTest(std::uint64_t seed = 1) : harness(questions_root(), seed) {}

  // ASSERT_TRUE only returns from show, not from the calling test; clearing sounds here means
  // later counts hold only what the answers caused.
  void show(const Json& entry) {
    host = show_task(harness, entry);
    ASSERT_TRUE(host);
    harness.clear_sounds();
  }

  Frage& frage() { return dynamic_cast<Frage&>(host->task()); }
  widgets::UIManager& ui() { return host->ui(); }

  // The open message box, or null.
  const MessageBox* message_box() {
    // Returns the first MessageBox in the widget list; null when none is open.
    for (const auto& widget : ui().widgets()) {
      if (const auto* box = dynamic_cast<const MessageBox*>(widget.get())) return box;
    }
    return nullptr;
  }
  std::string message() {
    const MessageBox* box = message_box();
    // An empty string when no box is open, so a comparison with RIGHT or WRONG fails instead of
    // dereferencing null.
    return box ? box->text_area().text() : std::string();
  }

  // Collects every FlatButton in widget-list order; the fifth-answer test relies on that order
  // being the order the buttons were added.
  std::vector<const widgets::FlatButton*> answer_buttons() {
    std::vector<const widgets::FlatButton*> buttons;
    for (const auto& widget : ui().widgets()) {
      if (const auto* button = dynamic_cast<const widgets::FlatButton*>(widget.get())) buttons.push_back(button);
    }
    return buttons;
  }

  // Top-left corner of the widget; the layout tests put these into sets, so the shuffled order of
  // the buttons does not matter.
  static Place place(const widgets::Widget& widget) { return {widget.rect().x, widget.rect().y}; }

  // Return submits typed answers; the fixture uses it for every number and text answer.
  void answer(const std::string& typed) {
    harness.type(typed);
    harness.tap(engine::key::RETURN);
  }

  // ASSERT_TRUE leaves only confirm when no "Ok" label exists; the caller goes on.
  void confirm() { ASSERT_TRUE(harness.click_label("Ok")); }

  Harness harness;
  std::shared_ptr<TaskHostView> host;
};

TEST_F(QuestionTest, FourAnswersFillTheFourPlacesAsStandardButtons) {
  show(multi({{"a", "blau"}, {"b", "grün"}, {"c", "rot"}, {"d", "gelb"}}));
  const auto buttons = answer_buttons();
  ASSERT_EQ(buttons.size(), 4u);
  std::set<Place> places;
  for (const auto* button : buttons) {
    places.insert(place(*button));
    // All four buttons are 390 x 30: two columns at x 460 and 870, which leaves a 20-pixel gap
    // after 460 + 390 = 850.
    EXPECT_EQ(button->rect().w, 390);
    EXPECT_EQ(button->rect().h, 30);
    EXPECT_EQ(button->background(), BUTTON_COLOR);
  }
  // Two rows at y 70 and y 20, compared as a set because the answers are shuffled.
  EXPECT_EQ(places, (std::set<Place>{{460, 70}, {870, 70}, {460, 20}, {870, 20}}));
  // Multiple choice has no input field.
  EXPECT_FALSE(frage().input_answer);
}

TEST_F(QuestionTest, AnswerOrderIsShuffledOnEveryBuild) {
  std::set<std::vector<std::string>> orders;
  // Twelve seeds must yield more than three distinct label orders, so the shuffle draws from the
  // global rng on each build rather than using a fixed permutation.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    engine::rng().seed(seed);
    show(multi({{"a", "blau"}, {"b", "grün"}, {"c", "rot"}, {"d", "gelb"}}));
    std::vector<std::string> order;
    for (const auto* button : answer_buttons()) order.push_back(button->label_text());
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 3u);
}

TEST_F(QuestionTest, ThreeAnswersLeaveTheLastPlaceEmpty) {
  show(multi({{"a", "blau"}, {"b", "grün"}, {"c", "rot"}}));
  std::set<Place> places;
  for (const auto* button : answer_buttons()) places.insert(place(*button));
  // With three answers the fourth place, (870, 20), stays empty.
  EXPECT_EQ(places, (std::set<Place>{{460, 70}, {870, 70}, {460, 20}}));
}

TEST_F(QuestionTest, AFifthAnswerLiesOverTheFirstAndAClickThereReachesIt) {
  // The warning about 5 answers goes to stderr, captured here so it can be checked.
  testing::internal::CaptureStderr();
  show(multi({{"a", "eins"}, {"b", "zwei"}, {"c", "drei"}, {"d", "vier"}, {"e", "fünf"}}, "e"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("5 Antworten"), std::string::npos);
  const auto buttons = answer_buttons();
  ASSERT_EQ(buttons.size(), 5u);
  // Only four places exist, so the fifth button sits exactly on the first, at (460, 70).
  EXPECT_EQ(place(*buttons[4]), place(*buttons[0]));
  EXPECT_EQ(place(*buttons[4]), (Place{460, 70}));

  // The one added last is on top: a click at the first place judges its answer.
  harness.click(460 + 195, 85);
  EXPECT_EQ(frage().correct, buttons[4]->label_text() == "fünf");
  EXPECT_TRUE(message_box());
}

TEST_F(QuestionTest, ARightAnswerEndsTheTaskOnlyWhenTheMessageIsConfirmed) {
  show(multi({{"a", "blau"}, {"b", "grün"}}));
  ASSERT_TRUE(harness.click_label("blau"));
  EXPECT_TRUE(frage().correct);
  EXPECT_TRUE(frage().msg_active);
  EXPECT_EQ(message(), RIGHT);
  EXPECT_EQ(harness.plays_of("ok.wav"), 1);
  // A right answer plays ok.wav once but reports nothing until the message is confirmed.
  EXPECT_TRUE(host->outcomes().empty());

  // While the message is open, answers do nothing; Enter presses its Ok.
  ASSERT_TRUE(harness.click_label("grün"));
  // No lose.wav shows that the click on the wrong answer was ignored while the message was open.
  EXPECT_EQ(harness.plays_of("lose.wav"), 0);
  harness.tap(engine::key::RETURN);
  EXPECT_FALSE(message_box());
  EXPECT_FALSE(frage().msg_active);
  ASSERT_EQ(host->outcomes().size(), 1u);
  EXPECT_TRUE(host->outcomes()[0].correct);
}

TEST_F(QuestionTest, WrongAnswersShowTheTipAndLetTheLearnerTryAgain) {
  Json entry = multi({{"a", "blau"}, {"b", "grün"}});
  entry["Tipp"] = "Schau nach oben.";
  show(entry);
  // Each wrong try adds one lose.wav and, once confirmed, still reports no outcome, so a non-exit
  // task can be retried any number of times.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    ASSERT_TRUE(harness.click_label("grün"));
    EXPECT_EQ(message(), WRONG + "\n\nSchau nach oben.");
    EXPECT_EQ(harness.plays_of("lose.wav"), attempt);
    confirm();
    EXPECT_TRUE(host->outcomes().empty());
    EXPECT_FALSE(frage().correct);
  }
  ASSERT_TRUE(harness.click_label("blau"));
  confirm();
  ASSERT_EQ(host->outcomes().size(), 1u);
  EXPECT_TRUE(host->outcomes()[0].correct);
}

TEST_F(QuestionTest, WithoutATipTheWrongMessageStandsAlone) {
  show(multi({{"a", "blau"}, {"b", "grün"}}));
  ASSERT_TRUE(harness.click_label("grün"));
  EXPECT_EQ(message(), WRONG);
}

// Only "b" is named right, yet both "Nord" buttons count as right; each loop pass rebuilds the
// task and clicks the centre of one of the two.
TEST_F(QuestionTest, TwoAnswersWithTheSameTextAreBothRightWhenOneIsRight) {
  for (const int which : {0, 1}) {
    show(multi({{"a", "Nord"}, {"b", "Nord"}, {"c", "Süd"}}, "b"));
    const auto buttons = answer_buttons();
    std::vector<const widgets::FlatButton*> nord;
    for (const auto* button : buttons) {
      if (button->label_text() == "Nord") nord.push_back(button);
    }
    ASSERT_EQ(nord.size(), 2u);
    const engine::FRect r = nord[static_cast<std::size_t>(which)]->rect();
    harness.click(r.x + r.w / 2, r.y + r.h / 2);
    EXPECT_TRUE(frage().correct) << "button " << which;
  }
}

// No answer can be right, so none is judged: the learner is told that the task is at fault, and leaving it
// counts as not having answered, even for an exit task.
TEST_F(QuestionTest, ARightKeyThatNamesNoAnswerJudgesNothing) {
  // "z" is none of the answer keys, and Exit is set to show that even an exit task does not end
  // here.
  Json entry = multi({{"a", "blau"}, {"b", "grün"}}, "z");
  entry["Exit"] = true;
  testing::internal::CaptureStderr();
  show(entry);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("\"z\" ist keiner der Schlüssel"), std::string::npos);
  // cannot_judge is already set when the task is built.
  EXPECT_TRUE(frage().cannot_judge) << "known before any answer";
  ASSERT_TRUE(harness.click_label("blau"));
  EXPECT_EQ(message(), "Diese Aufgabe enthält einen Fehler und kann nicht bewertet werden.\n\n"
                       "Keine der Antworten ist als richtig angegeben.");
  // A task error plays no sound at all, neither ok.wav nor lose.wav.
  EXPECT_TRUE(harness.sounds().empty());
  confirm();
  EXPECT_TRUE(host->outcomes().empty());
  // Only Escape ends the task, with one outcome that is not correct.
  harness.tap(engine::key::ESCAPE);
  ASSERT_EQ(host->outcomes().size(), 1u);
  EXPECT_FALSE(host->outcomes()[0].correct);
}

TEST_F(QuestionTest, EscapeBeforeAnyAnswerCallsBackUnsolved) {
  show(multi({{"a", "blau"}}));
  harness.tap(engine::key::ESCAPE);
  ASSERT_EQ(host->outcomes().size(), 1u);
  EXPECT_FALSE(host->outcomes()[0].correct);
}

// Unlike a normal task, an exit task ends on the first wrong answer once Ok is pressed, reporting
// correct false and exit_task true.
TEST_F(QuestionTest, AWrongAnswerToAnExitTaskEndsItAfterOk) {
  Json entry = multi({{"a", "blau"}, {"b", "grün"}});
  entry["Exit"] = true;
  show(entry);
  ASSERT_TRUE(harness.click_label("grün"));
  EXPECT_TRUE(host->outcomes().empty());
  confirm();
  ASSERT_EQ(host->outcomes().size(), 1u);
  EXPECT_FALSE(host->outcomes()[0].correct);
  EXPECT_TRUE(host->outcomes()[0].exit_task);
}

TEST_F(QuestionTest, EnterInAMultipleChoiceQuestionDoesNothing) {
  show(multi({{"a", "blau"}}));
  // Without an input field neither Return nor keypad Enter opens a message or plays a sound.
  harness.tap(engine::key::RETURN);
  harness.tap(engine::key::KP_ENTER);
  EXPECT_FALSE(message_box());
  EXPECT_TRUE(harness.sounds().empty());
}

// Without "Typ" the task builds no buttons, no field and no "Antwort:" label; typing and Return
// judge nothing, and Escape still reports one outcome.
TEST_F(QuestionTest, AnUnknownTypeShowsOnlyTheStatementAndEndsOnEscape) {
  Json entry = multi({{"a", "blau"}});
  entry.erase("Typ");
  show(entry);
  EXPECT_TRUE(answer_buttons().empty());
  EXPECT_FALSE(frage().input_answer);
  EXPECT_FALSE(harness.has_label("Antwort:"));
  harness.type("blau");
  harness.tap(engine::key::RETURN);
  EXPECT_FALSE(message_box());
  harness.tap(engine::key::ESCAPE);
  EXPECT_EQ(host->outcomes().size(), 1u);
}

TEST_F(QuestionTest, ATypedAnswerHasALabelAndAFocusedFieldThatLosesFocusWhenJudged) {
  show(zahl("U / R"));
  const widgets::Widget* label = ui().find_by_label("Antwort:");
  ASSERT_TRUE(label);
  // Label and field share the first row of the answer grid: label in the left place, field in the
  // right.
  EXPECT_EQ(label->rect(), (engine::FRect{460, 70, 390, 30}));
  ASSERT_TRUE(frage().input_answer);
  const auto& field = *frage().input_answer;
  EXPECT_EQ(field.rect(), (engine::FRect{870, 70, 390, 30}));
  EXPECT_TRUE(field.focused());

  answer("7");
  // The field gives up focus while the verdict message is open.
  EXPECT_FALSE(field.focused());
  confirm();
  // The answer stays for another try, in the focused field and marked, so that typing replaces it.
  EXPECT_EQ(field.text(), "7");
  EXPECT_TRUE(field.focused());
  EXPECT_TRUE(field.all_selected());
  harness.type("1");
  EXPECT_EQ(field.text(), "1");
  // x 1250 lies inside the field, which spans 870 to 1260, and right of its short text.
  harness.click(1250, 85);  // right of the text: the caret goes to its end
  EXPECT_TRUE(field.focused());
  // Backspace removes the "1", leaving an empty field; "2" is then right because 2.5 at 0 places
  // accepts either neighbour.
  harness.tap(engine::key::BACKSPACE);
  answer("2");
  EXPECT_EQ(message(), RIGHT);
}

// After a wrong answer the old one is shown marked, so typing must replace it, also when the first key of the new
// answer is Shift for its capital letter, and with the box confirmed by a key instead of a click.
TEST_F(QuestionTest, AfterAWrongAnswerTheMarkedOldAnswerIsReplacedByWhatIsTyped) {
  // LEFT_SHIFT is built from 225 and SCANCODE_MASK in the form the harness sends as a key.
  constexpr int LEFT_SHIFT = 225 | engine::key::SCANCODE_MASK;
  show(text_question("Zerstreuungslinse"));
  answer("Streulinse");
  EXPECT_EQ(message(), WRONG);
  harness.tap(engine::key::RETURN);
  ASSERT_FALSE(message_box());
  const auto& field = *frage().input_answer;
  EXPECT_TRUE(field.focused());
  EXPECT_TRUE(field.all_selected());

  // Shift is pressed before Z, as a keyboard sends it; if that modifier-only key dropped the
  // selection, the typed "Z" would be appended to "Streulinse" instead of replacing it.
  harness.press(LEFT_SHIFT, engine::mod::SHIFT);
  harness.press(engine::key::Z, engine::mod::SHIFT);
  harness.type("Z");
  harness.release(engine::key::Z, engine::mod::SHIFT);
  harness.release(LEFT_SHIFT);
  harness.type("erstreuungslinse");
  EXPECT_EQ(field.text(), "Zerstreuungslinse");
  harness.tap(engine::key::RETURN);
  EXPECT_EQ(message(), RIGHT);
}

TEST_F(QuestionTest, OnlySpacesEmptyTheFieldAndJudgeNothingWhileSpacesAroundANumberAreIgnored) {
  show(zahl("U / R"));
  // Spaces alone are trimmed to nothing: the field is emptied, and no box or sound follows.
  answer("   ");
  EXPECT_EQ(frage().input_answer->text(), "");
  EXPECT_FALSE(message_box());
  EXPECT_TRUE(harness.sounds().empty());

  // Surrounding spaces are trimmed, leaving "2", which is right for 2.5 at 0 places.
  answer("  2  ");
  EXPECT_EQ(message(), RIGHT);
}

// What a typed number meets: the verdict, or a box that asks again without judging.
struct NumberCase {
  std::string formula;  // over U = 10 and R = 4
  // Decimal places to round to; -1 rounds to tens.
  long long digits;
  std::string typed;
  std::string outcome;  // RIGHT, WRONG or the text of the box
};

// Gives gtest a readable description of a failing case instead of its bytes.
void PrintTo(const NumberCase& c, std::ostream* out) {
  *out << c.formula << " at " << c.digits << " places, typed \"" << c.typed << '"';
}

// Reuses the QuestionTest helpers and adds a NumberCase parameter.
class NumberAnswerTest : public QuestionTest, public ::testing::WithParamInterface<NumberCase> {};

// A right answer is never judged wrong: the expected value is rounded from its decimal digits as a person reads
// it, a value exactly halfway takes either neighbour, and a typed text that may hold the right number in another
// notation is asked about instead of judged. A box judges nothing: no sound, and not even an exit task ends.
TEST_P(NumberAnswerTest, IsJudgedOrAskedAbout) {
  const NumberCase& c = GetParam();
  Json entry = zahl(c.formula, c.digits);
  // Exit is set so that a verdict ends the task after Ok while a box does not, which the outcome
  // count below tells apart.
  entry["Exit"] = true;
  show(entry);
  answer(c.typed);
  EXPECT_EQ(message(), c.outcome);
  const bool judged = c.outcome == RIGHT || c.outcome == WRONG;
  EXPECT_EQ(frage().correct, c.outcome == RIGHT);
  EXPECT_EQ(harness.sounds().size(), judged ? 1u : 0u);
  confirm();
  EXPECT_EQ(host->outcomes().size(), judged ? 1u : 0u);
  if (!judged) {
    // After a box the learner is put back in the field to type the number again.
    EXPECT_TRUE(frage().input_answer->focused()) << "the field takes the answer again";
  }
}

const std::string POINT_QUESTION =
    "Meinst du 1000 oder 1,000? Der Punkt kann hier beides bedeuten. Bitte schreibe die Zahl ohne Punkt oder mit "
    "Komma.";
const std::string NOT_A_NUMBER =
    "Diese Antwort ist keine Zahl. Bitte schreibe sie in Ziffern, zum Beispiel 12 oder 1,5.";

// With U = 10 and R = 4 at -1 places the value is rounded to tens: U * R + 5 is 45, exactly
// halfway, so 40 and 50 are both right, while U * R + 6 is 46 and only 50 is, which makes 40
// wrong.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberAnswerTest,
    ::testing::Values(
        // U / R is 2.5: at 0 places both neighbours are right (2,5 rounds to 3 at school and to 2 in numerics).
        // A longer answer is rounded by the same rule as 2.5: 1,5 and 2,5 both go to 2 in numerics, but 3,5 goes
        // to 4 either way and is wrong.
        NumberCase{"U / R", 0, "2", RIGHT}, NumberCase{"U / R", 0, "3", RIGHT}, NumberCase{"U / R", 0, "2.4", RIGHT},
        NumberCase{"U / R", 0, "1.5", RIGHT}, NumberCase{"U / R", 0, "3,5", WRONG}, NumberCase{"U / R", 0, "2,6", RIGHT},
        NumberCase{"0.35 / 0.1", 0, "2,5", WRONG},
        NumberCase{"U / R", 0, "1,4", WRONG}, NumberCase{"U / R", 0, "3.6", WRONG}, NumberCase{"U / R", 0, "4", WRONG},
        NumberCase{"U / R", 1, "2,5", RIGHT}, NumberCase{"U / R", 1, "2.50", RIGHT}, NumberCase{"U / R", 1, "2", WRONG},
        NumberCase{"U / R", 1, "2.44", WRONG},
        // Binary noise in the expected value: 0.35 / 0.1 is 3.4999999999999996, 1.005 and 2.675 lie a little
        // below their decimal digits, 0.1 + 0.2 a little above.
        NumberCase{"0.35 / 0.1", 0, "4", RIGHT}, NumberCase{"0.35 / 0.1", 0, "3", RIGHT},
        NumberCase{"0.35 / 0.1", 0, "5", WRONG}, NumberCase{"1.005", 2, "1,01", RIGHT},
        NumberCase{"1.005", 2, "1,00", RIGHT}, NumberCase{"1.005", 2, "1,02", WRONG},
        NumberCase{"2.675", 2, "2,68", RIGHT}, NumberCase{"2.675", 2, "2,67", RIGHT},
        NumberCase{"0.1 + 0.2", 1, "0,3", RIGHT}, NumberCase{"-U / R", 0, "-3", RIGHT},
        NumberCase{"-U / R", 0, "\u22122", RIGHT}, NumberCase{"-U / R", 0, "2", WRONG},
        NumberCase{"U * R", -1, "40", RIGHT}, NumberCase{"U * R + 5", -1, "50", RIGHT},
        NumberCase{"U * R + 5", -1, "40", RIGHT}, NumberCase{"U * R + 6", -1, "40", WRONG},
        // Counting is exact, also where a floating-point product is off by one.
        NumberCase{"comb(56, 23)", 0, "3167295784216200", RIGHT},
        NumberCase{"comb(56, 23)", 0, "3 167 295 784 216 200", RIGHT},
        // How numbers are typed: grouped thousands, a decimal comma after grouping points, the typographic minus.
        NumberCase{"U * 100", 0, "1 000", RIGHT}, NumberCase{"U * 100", 0, "1\u2009000", RIGHT},
        NumberCase{"U * 100", 0, "1\u202F000", RIGHT}, NumberCase{"U * 100", 0, "1000,0", RIGHT},
        NumberCase{"U * 100000", 0, "1.000.000", RIGHT}, NumberCase{"U * 100 + 0.5", 1, "1.000,5", RIGHT},
        NumberCase{"U * 100", 0, "1e3", RIGHT}, NumberCase{"-U * 100", 0, "\u22121 000", RIGHT},
        NumberCase{"U / 20", 3, "0.500", RIGHT}, NumberCase{"U / 20", 1, "0,5", RIGHT},
        // A point before three digits is a thousand to a German learner and one to a book: asked, not judged.
        NumberCase{"U * 100", 0, "1.000", POINT_QUESTION}, NumberCase{"U / 10", 3, "1.000", POINT_QUESTION},
        NumberCase{"-U * 100", 0, "-1.000",
                   "Meinst du -1000 oder -1,000? Der Punkt kann hier beides bedeuten. Bitte schreibe die Zahl ohne "
                   "Punkt oder mit Komma."},
        // A unit after the number is named back; a text that holds no number speaks of none.
        NumberCase{"U / R", 1, "2,5 A",
                   "Bitte gib nur die Zahl ohne Einheit ein: \u201E2,5\u201C statt \u201E2,5 A\u201C."},
        NumberCase{"U * 100", 0, "1 000 mA",
                   "Bitte gib nur die Zahl ohne Einheit ein: \u201E1 000\u201C statt \u201E1 000 mA\u201C."},
        NumberCase{"U * 2", 0, "20\u00B0C",
                   "Bitte gib nur die Zahl ohne Einheit ein: \u201E20\u201C statt \u201E20\u00B0C\u201C."},
        NumberCase{"U / R", 0, "zwei", NOT_A_NUMBER}, NumberCase{"U / R", 0, "2,5,0", NOT_A_NUMBER},
        NumberCase{"U / R", 0, "2 5", NOT_A_NUMBER}, NumberCase{"U / R", 0, "10 000 00", NOT_A_NUMBER},
        NumberCase{"U / R", 0, "3/4", NOT_A_NUMBER}, NumberCase{"U / R", 0, "1,000.5", NOT_A_NUMBER}));

TEST_F(QuestionTest, AFormulaThatCannotBeComputedIsReportedAndJudgesNothing) {
  // "Widerstand" is no variable of this entry, so the formula cannot be computed; the error names
  // the formula in the log and the identifier in the message.
  Json entry = zahl("U / Widerstand");
  entry["Exit"] = true;
  testing::internal::CaptureStderr();
  show(entry);
  answer("2");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("U / Widerstand"), std::string::npos) << log;
  EXPECT_EQ(message(),
            "Diese Aufgabe enthält einen Fehler und kann nicht bewertet werden.\n\n"
            "Die Verwendung von 'Widerstand' ist nicht erlaubt.");
  EXPECT_TRUE(harness.sounds().empty());
  EXPECT_FALSE(frage().correct);

  // Nothing was judged, so not even an exit task ends; Escape leaves it.
  confirm();
  // Confirming closes the box but, with nothing judged, reports no outcome.
  EXPECT_FALSE(frage().msg_active);
  EXPECT_TRUE(host->outcomes().empty());
  harness.tap(engine::key::ESCAPE);
  ASSERT_EQ(host->outcomes().size(), 1u);
  EXPECT_FALSE(host->outcomes()[0].correct);
}

TEST_F(QuestionTest, DivisionByZeroAndAnInfiniteResultAreTaskErrorsToo) {
  for (const auto& [formula, reason] : std::vector<std::pair<std::string, std::string>>{
           {"U / (R - 4)", "Division durch null."}, {"U * inf", "Das Ergebnis der Formel ist keine endliche Zahl."}}) {
    show(zahl(formula));
    testing::internal::CaptureStderr();
    answer("1");
    // The captured stderr is thrown away; only the message text is checked.
    testing::internal::GetCapturedStderr();
    EXPECT_NE(message().find(reason), std::string::npos) << formula;
  }
}

TEST_F(QuestionTest, AVariableWithoutValuesDrawsNothingAndItsFormulaFails) {
  Json entry = zahl("U / R");
  // An empty value list for R: the warning names 'R', R is left out of the drawn values, and the
  // formula then fails as though R were unknown.
  entry["Variablen"]["R"] = Json::array();
  testing::internal::CaptureStderr();
  show(entry);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("'R'"), std::string::npos);
  // Only U is drawn, as the integer 10.
  EXPECT_EQ(frage().cur_variables, (TextVariables{{"U", 10LL}}));
  testing::internal::CaptureStderr();
  answer("2");
  testing::internal::GetCapturedStderr();
  EXPECT_NE(message().find("Die Verwendung von 'R' ist nicht erlaubt."), std::string::npos);
}

TEST_F(QuestionTest, DrawnValuesFillTheStatementAndTheFormula) {
  Json entry = zahl("U / R", 2);
  // U is drawn from 2.0 and 7.5; R and the unit text each have a single value.
  entry["Variablen"] = {{"U", {2.0, 7.5}}, {"R", {3}}, {"Einheit", {"Ohm"}}};
  entry["Aufgabe"] = {"U = <U>, R = <R> <Einheit>"};
  std::set<std::string> statements;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    engine::rng().seed(seed);
    show(entry);
    // The statement panel is taken as the widget at index 2 of the list.
    const auto* panel = dynamic_cast<const AttributedText*>(ui().widgets()[2].get());
    ASSERT_TRUE(panel);
    // The drawn U decides the expected statement: a double 2.0 is shown as "2.0", while R given as
    // 3 is shown as "3".
    const bool two = std::get<double>(frage().cur_variables[0].second) == 2.0;
    const std::string expected = two ? "U = 2.0, R = 3 Ohm" : "U = 7.5, R = 3 Ohm";
    EXPECT_NE(panel->text.find(expected), std::string::npos) << panel->text;
    statements.insert(expected);
    // 2.0 / 3 is 0.666… and rounds to 0,67 at two places; 7.5 / 3 is exactly 2.5.
    answer(two ? "0,67" : "2.5");
    EXPECT_EQ(message(), RIGHT);
  }
  // Eight seeds must produce both statements.
  EXPECT_EQ(statements.size(), 2u);
}

TEST_F(QuestionTest, TextAnswersIgnoreLetterCaseAndSurroundingSpaces) {
  for (const std::string typed : {"Lampe", "lampe", "LAMPE", "  Lampe  ", "lAmPe"}) {
    show(text_question("Lampe"));
    answer(typed);
    EXPECT_EQ(message(), RIGHT) << typed;
  }
  // Spaces inside the word, a missing letter or an extra one make the answer wrong.
  for (const std::string typed : {"Lamp", "Lampen", "La mpe"}) {
    show(text_question("Lampe"));
    answer(typed);
    EXPECT_EQ(message(), WRONG) << typed;
  }
}

TEST_F(QuestionTest, UmlautsCompareRegardlessOfCase) {
  show(text_question("Äpfel und Öl"));
  answer("äPFEL UND öL");
  EXPECT_EQ(message(), RIGHT);
  show(text_question("Größe"));
  // Case folding maps Ö to ö but does not treat ß and SS as equal.
  answer("GRÖSSE");  // another spelling, not another case
  EXPECT_EQ(message(), WRONG);
}

TEST_F(QuestionTest, ARightTextWithSpacesAroundItCanNeverBeMatched) {
  // Only the typed answer is trimmed, so a right text with surrounding spaces never equals it.
  show(text_question(" Lampe "));
  answer(" Lampe ");
  EXPECT_EQ(message(), WRONG);
}

TEST(CreateTask, BuildsAQuestionOnlyForTheExactKind) {
  // The harness is only constructed, never called; create_task runs while it exists.
  Harness harness(questions_root());
  EXPECT_TRUE(dynamic_cast<Frage*>(create_task(Json{{"Art", "Frage"}}).get()));
  // The kind is compared with case: "frage" builds nothing, and neither does an entry without
  // "Art".
  EXPECT_FALSE(create_task(Json{{"Art", "frage"}}));
  EXPECT_FALSE(create_task(Json{{"Typ", "Multi"}}));
}

}  // namespace
