#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "formula/term_syntax.hpp"

namespace formula {
namespace {

struct Token {
  enum class Type { Number, Name, Operator, End };

  Type type = Type::End;
  std::string text;
  double number = 0;
  int position = 0;  // in characters from 1, for messages
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The code point of the UTF-8 sequence starting at `at` (0 for a broken sequence).
char32_t code_point_at(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || at + length > text.size()) return lead < 0x80 ? lead : 0;
  char32_t value = lead & (0x3F >> (length - 1));
  for (int i = 1; i < length; ++i) value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return value;
}

// Names are letters, digits and underscores, not starting with a digit. Beyond ASCII every character counts as
// a letter (so that German names such as "Länge" work) except the blocks of punctuation and symbols, so that a
// typographic minus or a multiplication sign is reported as a character that does not belong in a formula.
bool is_letter(std::string_view text, std::size_t at) {
  const char c = text[at];
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') return true;
  if (static_cast<unsigned char>(c) < 0x80) return false;
  const char32_t code = code_point_at(text, at);
  const bool symbol = code < 0xC0 || code == 0xD7 || code == 0xF7 || (code >= 0x2000 && code <= 0x2BFF) ||
                      (code >= 0x3000 && code <= 0x303F);
  return !symbol;
}

bool continues_name(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  // Continuation bytes belong to the character whose lead byte was accepted.
  return is_letter(text, at) || is_digit(text[at]) || (byte & 0xC0) == 0x80;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A decimal literal too large for a double reads as infinity and one too small as zero, as in common calculators.
double literal_value(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc::result_out_of_range) return value;
  const auto exponent = text.find_first_of("eE");
  const bool tiny = exponent != std::string_view::npos && text.find('-', exponent) != std::string_view::npos;
  return tiny ? 0.0 : std::numeric_limits<double>::infinity();
}

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  std::vector<Token> tokens() {
    std::vector<Token> result;
    for (;;) {
      while (at_ < text_.size() && is_space(text_[at_])) advance();
      Token token;
      token.position = position_;
      if (at_ >= text_.size()) {
        result.push_back(token);
        return result;
      }
      const char c = text_[at_];
      if (is_digit(c) || (c == '.' && at_ + 1 < text_.size() && is_digit(text_[at_ + 1]))) {
        read_number(token);
      } else if (is_letter(text_, at_)) {
        token.type = Token::Type::Name;
        const std::size_t start = at_;
        while (at_ < text_.size() && continues_name(text_, at_)) advance();
        token.text = std::string(text_.substr(start, at_ - start));
      } else if (text_.substr(at_, 2) == "**") {
        token.type = Token::Type::Operator;
        token.text = "**";
        advance();
        advance();
      } else if (std::string_view("+-*/(),").find(c) != std::string_view::npos) {
        token.type = Token::Type::Operator;
        token.text = std::string(1, c);
        advance();
      } else {
        throw Failure("Das Zeichen '" + character_at(at_) + "' an Stelle " + std::to_string(position_) +
                      " gehört nicht in eine Formel.");
      }
      result.push_back(std::move(token));
    }
  }

 private:
  void read_number(Token& token) {
    token.type = Token::Type::Number;
    const std::size_t start = at_;
    while (at_ < text_.size() && is_digit(text_[at_])) advance();
    if (at_ < text_.size() && text_[at_] == '.') {
      advance();
      while (at_ < text_.size() && is_digit(text_[at_])) advance();
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      advance();
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) advance();
      const std::size_t digits = at_;
      while (at_ < text_.size() && is_digit(text_[at_])) advance();
      if (at_ == digits) {
        throw Failure("Die Zahl '" + std::string(text_.substr(start, at_ - start)) + "' an Stelle " +
                      std::to_string(token.position) + " ist unvollständig.");
      }
    }
    token.text = std::string(text_.substr(start, at_ - start));
    token.number = literal_value(token.text);
  }

  // One UTF-8 character, for messages.
  std::string character_at(std::size_t at) const {
    std::size_t end = at + 1;
    while (end < text_.size() && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) ++end;
    return std::string(text_.substr(at, end - at));
  }

  void advance() {
    ++at_;
    // Continuation bytes of a UTF-8 character do not count as characters of their own.
    if (at_ >= text_.size() || (static_cast<unsigned char>(text_[at_]) & 0xC0) != 0x80) ++position_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int position_ = 1;
};

// Recursive descent over the grammar, loosest binding first:
//   sum     = product { ("+" | "-") product }
//   product = unary { ("*" | "/") unary }
//   unary   = ("+" | "-") unary | power
//   power   = primary [ "**" unary ]
//   primary = number | name [ "(" [ sum { "," sum } ] ")" ] | "(" sum ")"
// so that -2 ** 2 is -(2 ** 2), 2 ** -1 is allowed and 2 ** 3 ** 2 groups from the right.
class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  Parsed parse() {
    if (current().type == Token::Type::End) throw Failure("Die Formel ist leer.");
    Parsed parsed;
    parsed.root = sum();
    if (current().type != Token::Type::End) throw unexpected();
    parsed.names = std::move(names_);
    return parsed;
  }

 private:
  // Every nesting passes through unary(), so counting there bounds the depth of the parse and of the tree.
  class Nesting {
   public:
    explicit Nesting(int& depth) : depth_(depth) {
      if (++depth_ > MAX_NESTING) throw Failure("Die Formel ist zu tief verschachtelt.");
    }
    ~Nesting() { --depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    int& depth_;
  };

  Node sum() { return chain(Node::Kind::Sum, "+-", &Parser::product); }
  Node product() { return chain(Node::Kind::Product, "*/", &Parser::unary); }

  Node chain(Node::Kind kind, std::string_view operators, Node (Parser::*operand)()) {
    Node first = (this->*operand)();
    if (!is_one_of(operators)) return first;
    Node node;
    node.kind = kind;
    node.operands.push_back(std::move(first));
    while (is_one_of(operators)) {
      node.operators.push_back(take().text[0]);
      node.operands.push_back((this->*operand)());
    }
    return node;
  }

  Node unary() {
    const Nesting nesting(depth_);
    if (is_one_of("+-")) {
      Node node;
      node.kind = take().text == "-" ? Node::Kind::Negate : Node::Kind::Plus;
      node.operands.push_back(unary());
      return node;
    }
    return power();
  }

  Node power() {
    Node base = primary();
    if (!is_operator("**")) return base;
    take();
    Node node;
    node.kind = Node::Kind::Power;
    node.operands.push_back(std::move(base));
    node.operands.push_back(unary());
    return node;
  }

  Node primary() {
    const Token& token = current();
    if (token.type == Token::Type::Number) {
      Node node;
      node.number = take().number;
      return node;
    }
    if (token.type == Token::Type::Name) {
      Node node;
      node.kind = Node::Kind::Name;
      node.name = take().text;
      note_name(node.name);
      if (is_operator("(")) {
        take();
        node.kind = Node::Kind::Call;
        node.operands = arguments();
      }
      return node;
    }
    if (is_operator("(")) {
      take();
      Node inner = sum();
      expect_closing_bracket();
      return inner;
    }
    throw unexpected();
  }

  std::vector<Node> arguments() {
    std::vector<Node> result;
    if (is_operator(")")) {
      take();
      return result;
    }
    result.push_back(sum());
    while (is_operator(",")) {
      take();
      result.push_back(sum());
    }
    expect_closing_bracket();
    return result;
  }

  void expect_closing_bracket() {
    if (is_operator(")")) {
      take();
      return;
    }
    if (current().type == Token::Type::End) throw Failure("In der Formel fehlt eine schließende Klammer.");
    throw unexpected();
  }

  void note_name(const std::string& name) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
  }

  Failure unexpected() const {
    const Token& token = current();
    if (token.type == Token::Type::End) return Failure("Die Formel endet mitten in einem Ausdruck.");
    return Failure("Unerwartetes '" + token.text + "' an Stelle " + std::to_string(token.position) +
                   " der Formel.");
  }

  const Token& current() const { return tokens_[at_]; }
  Token take() { return tokens_[at_ < tokens_.size() - 1 ? at_++ : at_]; }
  bool is_operator(std::string_view text) const {
    return current().type == Token::Type::Operator && current().text == text;
  }
  bool is_one_of(std::string_view operators) const {
    return current().type == Token::Type::Operator && current().text.size() == 1 &&
           operators.find(current().text[0]) != std::string_view::npos;
  }

  std::vector<Token> tokens_;
  std::size_t at_ = 0;
  int depth_ = 0;
  std::vector<std::string> names_;
};

}  // namespace

Parsed parse(std::string_view formula) { return Parser(Lexer(formula).tokens()).parse(); }

}  // namespace formula
