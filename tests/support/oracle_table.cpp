#include "oracle_table.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>

namespace ddz::testing {
namespace {

bool ReadFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// Just enough JSON for card_type.json: an object of string keys to arrays of [string, string].
class CardTypeParser {
 public:
  explicit CardTypeParser(const std::string& text) : text_(text) {}

  bool Parse(std::map<std::string, std::vector<OracleType>>& out, std::string& error) {
    if (!Expect('{')) return Fail(error);
    if (Peek() == '}') return Expect('}') || Fail(error);
    do {
      std::string key;
      if (!String(key) || !Expect(':') || !Expect('[')) return Fail(error);
      std::vector<OracleType>& types = out[key];
      do {
        std::string name, strength;
        if (!Expect('[') || !String(name) || !Expect(',') || !String(strength) || !Expect(']')) {
          return Fail(error);
        }
        int value = 0;
        if (!ToInt(strength, value)) return Fail(error);
        types.push_back({name, value});
      } while (Accept(','));
      if (!Expect(']')) return Fail(error);
    } while (Accept(','));
    if (!Expect('}')) return Fail(error);
    SkipSpace();
    return at_ == text_.size() || Fail(error);
  }

 private:
  void SkipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  char Peek() {
    SkipSpace();
    return at_ < text_.size() ? text_[at_] : '\0';
  }
  bool Accept(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  bool Expect(char c) { return Accept(c); }
  // Keys and values here are plain letters and digits: no escapes to handle.
  bool String(std::string& out) {
    if (!Expect('"')) return false;
    const std::size_t end = text_.find('"', at_);
    if (end == std::string::npos) return false;
    out = text_.substr(at_, end - at_);
    if (out.find('\\') != std::string::npos) return false;
    at_ = end + 1;
    return true;
  }
  static bool ToInt(const std::string& digits, int& value) {
    if (digits.empty() || digits.size() > 6) return false;
    value = 0;
    for (char c : digits) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
      value = value * 10 + (c - '0');
    }
    return true;
  }
  bool Fail(std::string& error) {
    error = "card_type.json: unexpected text at offset " + std::to_string(at_);
    return false;
  }

  const std::string& text_;
  std::size_t at_ = 0;
};

}  // namespace

bool LoadOracleTable(const std::string& folder, OracleTable& table, std::string& error) {
  std::string actions, types;
  if (!ReadFile(folder + "/action_space.txt", actions, error)) return false;
  if (!ReadFile(folder + "/card_type.json", types, error)) return false;
  std::istringstream words(actions);
  for (std::string word; words >> word;) {
    if (word != "pass") table.action_space.push_back(word);
  }
  return CardTypeParser(types).Parse(table.types, error);
}

std::vector<std::string> NearAndRandomMultisets(const OracleTable& table, std::uint64_t seed) {
  std::mt19937_64 engine(seed);
  auto below = [&](std::size_t bound) { return static_cast<std::size_t>(engine() % bound); };
  const std::string letters = "3456789TJQKA2BR";
  std::vector<std::string> candidates;
  for (const std::string& play : table.action_space) {
    for (int variant = 0; variant < 3; ++variant) {
      std::string changed = play;
      const char letter = letters[below(letters.size())];
      if (variant == 0) changed.erase(below(changed.size()), 1);
      if (variant == 1) changed.push_back(letter);
      if (variant == 2) changed[below(changed.size())] = letter;
      candidates.push_back(changed);
    }
  }
  std::string deck;
  for (char letter : letters) deck.append(letter == 'B' || letter == 'R' ? 1 : 4, letter);
  for (int handful = 0; handful < 50000; ++handful) {
    std::shuffle(deck.begin(), deck.end(), engine);
    candidates.push_back(deck.substr(0, 1 + below(20)));
  }
  return candidates;
}

}  // namespace ddz::testing
