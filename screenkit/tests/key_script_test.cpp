// Key scripts: every token kind, and the messages for bad scripts.
#include <gtest/gtest.h>

#include "screenkit/key_script.h"
#include "screenkit/keys.h"
#include "screenkit/script_backend.h"

namespace screenkit {
namespace {

TEST(KeyScript, ReadsEveryTokenKind) {
  KeyScript s;
  std::string error;
  ASSERT_TRUE(parse_key_script("ENTER ESC # comment \"ignored\"\r\n\"a \\\"b\" F6 BREAK CODE 252\n"
                               "MENU 2 5 1 UP MENU 9\nFILE \"my file.hex\" FILE-CANCEL BREAK-AFTER-POLLS 3\n",
                               "k", s, error))
      << error;
  std::vector<int> keys;
  for (const auto& e : s.events) keys.push_back(e.key);
  EXPECT_EQ(keys, (std::vector<int>{key::enter, key::esc, key::ch('a'), key::ch(' '), key::ch('"'), key::ch('b'),
                                    key::f6, key::brk, 252, key::menu_script, key::up, key::menu_script}));
  EXPECT_EQ(s.events[9].menu_path, (std::vector<int>{2, 5, 1}));
  EXPECT_EQ(s.events[11].menu_path, (std::vector<int>{9}));
  ASSERT_EQ(s.file_answers.size(), 2u);
  EXPECT_EQ(s.file_answers[0].name, "my file.hex");
  EXPECT_EQ(s.file_answers[1].kind, FileAnswer::Kind::cancel);
  EXPECT_EQ(s.break_after_polls, 3);
}

// Every white-space character separates words, also where it is the last character of the script.
TEST(KeyScript, EveryWhiteSpaceSeparatesWords) {
  for (const char* text : {"ENTER\fESC\f", "ENTER\vESC\v", "ENTER \t\r\n\f\vESC", "\f\vENTER\n\fESC"}) {
    KeyScript s;
    std::string error;
    ASSERT_TRUE(parse_key_script(text, "k", s, error)) << error;
    std::vector<int> keys;
    for (const auto& e : s.events) keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<int>{key::enter, key::esc}));
  }
}

TEST(KeyScript, BadScriptsSayWhereAndWhat) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"ENTER\nENTRE", "k:2: unknown key 'ENTRE'"},
      {"\"open", "k:1: text not closed by '\"'"},
      {"CODE", "k:1: CODE needs a key code from 1 to 65535"},
      {"CODE 70000", "k:1: CODE needs a key code from 1 to 65535"},
      {"MENU UP", "k:1: MENU needs one to four numbers from 1 to 99"},
      {"MENU 0", "k:1: MENU needs one to four numbers from 1 to 99"},
      {"\n\nFILE", "k:3: FILE needs a name"},
      {"BREAK-AFTER-POLLS x", "k:1: BREAK-AFTER-POLLS needs a count from 1"},
      {"\"a\tb\"", "k:1: control character in a text"},
  };
  for (const auto& c : cases) {
    KeyScript s;
    std::string error;
    EXPECT_FALSE(parse_key_script(c.text, "k", s, error)) << c.text;
    EXPECT_EQ(error, c.message) << c.text;
  }
}

TEST(KeyScript, MenuTakesAtMostFourNumbers) {
  KeyScript s;
  std::string error;
  EXPECT_FALSE(parse_key_script("MENU 1 2 3 4 5", "k", s, error));
  EXPECT_EQ(error, "k:1: unknown key '5'") << "a fifth number is not part of the path";
}

// Only a running program's polls count toward BREAK-AFTER-POLLS; a poll outside a run still
// takes a scripted ESC.
TEST(ScriptBackendPolls, PollsOutsideRunsAreNotCounted) {
  ScriptBackend b;
  std::string error;
  ASSERT_TRUE(b.push_script("BREAK-AFTER-POLLS 2", error)) << error;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(b.poll_raw_outside_run(), -1);
  EXPECT_EQ(b.poll_raw(), -1);
  EXPECT_EQ(b.poll_raw(), 27) << "the second poll of a run";
  ASSERT_TRUE(b.push_script("ESC", error)) << error;
  EXPECT_EQ(b.poll_raw_outside_run(), -1) << "after a key, the next read reports none";
  EXPECT_EQ(b.poll_raw_outside_run(), 27);
}

// A key other than ESC or BREAK waits for the run's end, but not for ever: after the limit of
// a run's polls it is taken as ESC. A read restarts the count; polls outside runs and a
// BREAK-AFTER-POLLS stop still to come do not count.
TEST(ScriptBackendPolls, AWaitingKeyIsTakenAsEscAfterTheLimit) {
  ScriptBackend b;
  b.push_key(key::enter);
  b.push_key(key::ch('g'));
  b.push_key(key::enter);
  for (long i = 0; i < waiting_key_poll_limit; ++i) ASSERT_EQ(b.poll_raw(), -1) << i;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(b.poll_raw_outside_run(), -1);
  EXPECT_EQ(b.poll_raw(), 27);
  EXPECT_EQ(b.poll_raw(), -1) << "after a key, the next read reports none";
  EXPECT_NE(b.transcript().find("POLL 2 WAITED 1\n"), std::string::npos) << b.transcript();
  // The key taken was the first ENTER; a read takes the next and restarts the count.
  for (long i = 0; i < waiting_key_poll_limit / 2; ++i) ASSERT_EQ(b.poll_raw(), -1);
  EXPECT_EQ(b.get_key(), key::ch('g'));
  for (long i = 0; i < waiting_key_poll_limit; ++i) ASSERT_EQ(b.poll_raw(), -1) << i;
  EXPECT_EQ(b.poll_raw(), 27);
  EXPECT_FALSE(b.key_available());

  ScriptBackend room;
  std::string error;
  ASSERT_TRUE(room.push_script("BREAK-AFTER-POLLS 20001 ENTER", error)) << error;
  for (long i = 1; i < 20001; ++i) ASSERT_EQ(room.poll_raw(), -1) << i;
  EXPECT_EQ(room.poll_raw(), 27) << "the scripted stop";
  EXPECT_TRUE(room.key_available()) << "the ENTER still waits";
}

// A program's headless run without a transcript file keeps no transcript at all; a test's
// backend keeps it in memory to be read.
TEST(ScriptBackendTranscript, KeptInMemoryOnlyWhenAsked) {
  ScriptBackend kept;
  ScriptBackend dropped("", "", false);
  for (int i = 0; i < 3; ++i) {
    kept.log("PUT p.1 \"x\"");
    dropped.log("PUT p.1 \"x\"");
  }
  EXPECT_EQ(kept.transcript(), "PUT p.1 \"x\"\nPUT p.1 \"x\"\nPUT p.1 \"x\"\n");
  EXPECT_EQ(dropped.transcript(), "");
}

}  // namespace
}  // namespace screenkit
