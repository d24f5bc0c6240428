/*
 * Checks the quoting of single words and the joining of whole command lines against a small parser
 * that undoes them. The table compares each quoted word with its exact text and then parses that
 * expected text back, so the table itself is checked too. The random rounds know no exact text and
 * ask only that parsing the joined line gives back the same words.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "command_line.hpp"

namespace {

// Splits a command line the way the Microsoft C runtime does: blanks and tabs
// separate words outside quotes; 2n backslashes before a quote give n and the
// quote toggles quoting; 2n+1 give n and a literal quote; other backslashes
// are literal.
std::vector<std::string> splitLikeTheCRuntime(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
      ++i;
    }
    // Tested only after the blanks are skipped, so blanks at the end of the line add no empty
    // word.
    if (i == line.size()) {
      return words;
    }
    std::string word;
    bool quoted = false;
    // A quote is no blank, so "" enters this loop, toggles quoting twice and leaves the word
    // empty; that is how an empty argument survives.
    while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
      std::size_t backslashes = 0;
      while (i < line.size() && line[i] == '\\') {
        ++backslashes;
        ++i;
      }
      if (i < line.size() && line[i] == '"') {
        // Three backslashes before a quote give one backslash and a literal quote (3 / 2 = 1,
        // remainder 1); four give two and toggle quoting.
        word.append(backslashes / 2, '\\');
        if (backslashes % 2 == 1) {
          word += '"';
        } else {
          quoted = !quoted;
        }
        ++i;
      } else {
        word.append(backslashes, '\\');
        // The backslashes may have ended at an unquoted blank or at the end of the line, so both
        // are tested again before a character is taken.
        if (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
          word += line[i++];
        }
      }
    }
    words.push_back(word);
  }
}

TEST(QuoteArgument, FollowsTheCRuntimeConvention) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"rundll32", "rundll32"},
      {"url.dll,FileProtocolHandler", "url.dll,FileProtocolHandler"},
      {R"(C:\Users\student\QVR_Tallowmere.html)", R"(C:\Users\student\QVR_Tallowmere.html)"},
      {R"(C:\Users\a b\QVR_Tallowmere.html)", R"("C:\Users\a b\QVR_Tallowmere.html")"},
      {"a\tb", "\"a\tb\""},
      {"", R"("")"},
      {R"(a"b)", R"(a\"b)"},
      {R"(a\\"b)", R"(a\\\\\"b)"},
      {R"(a b\)", R"("a b\\")"},
      {R"(a b\\)", R"("a b\\\\")"},
      {R"(ab\)", R"(ab\)"},
      {R"(")", R"(\")"},
      {R"(say "hi" \)", R"("say \"hi\" \\")"},
      {R"(\\srv\a b)", R"("\\srv\a b")"},
  };
  for (const auto& [word, expected] : cases) {
    EXPECT_EQ(tallowmere::quoteArgument<char>(word), expected) << word;
    EXPECT_EQ(splitLikeTheCRuntime(expected), std::vector<std::string>{word}) << word;
  }
}

TEST(CommandLine, JoinsQuotedWordsWithSingleBlanks) {
  const std::vector<std::wstring> words{L"rundll32", L"url.dll,FileProtocolHandler",
                                        L"C:\\Users\\a b\\Quorvantelis\\Tallowmere\\QVR_Tallowmere.html"};
  EXPECT_EQ(tallowmere::commandLine(words),
            L"rundll32 url.dll,FileProtocolHandler \"C:\\Users\\a b\\Quorvantelis\\Tallowmere\\QVR_Tallowmere.html\"");
}

TEST(CommandLine, RandomWordsSurviveTheRoundTrip) {
  std::mt19937 random(20240611);  // NOLINT(cert-msc32-c,cert-msc51-cpp): a repeatable sequence
  // Nearly all special characters, so that even short words often put backslashes before a quote
  // or at the end.
  const std::string alphabet = "ab \t\\\"";
  for (int round = 0; round < 2000; ++round) {
    // One to four words of zero to six characters, so empty words occur as well.
    std::vector<std::string> words(1 + random() % 4);
    for (std::string& word : words) {
      word.resize(random() % 7);
      for (char& c : word) {
        c = alphabet[random() % alphabet.size()];
      }
    }
    const std::string line = tallowmere::commandLine(words);
    ASSERT_EQ(splitLikeTheCRuntime(line), words) << line;
  }
}

}  // namespace
