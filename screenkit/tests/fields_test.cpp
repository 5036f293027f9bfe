// Fields and forms on the headless screen: texts, show and take-down, field input, form navigation.
#include <gtest/gtest.h>

#include "kit_fixture.h"

namespace screenkit::test {
namespace {

// Checks fields and forms by driving a headless screen with scripted keys. Fixture tests build a
// panel from the text below, put texts into it or queue keys, and then compare the returned key,
// the field text, the drawn rows or the transcript. Unread keys stay queued for the next read, so
// tests with several reads depend on how many keys each one consumes. Some tests let the script
// run dry on purpose, because an empty script ends a field or form read as ESC. The last test uses
// a bare screen to check failed starts.
const char* const form_panel =
    "panel regs\n"
    "field 1 LABEL row=2 col=1 w=3 text=\"A:\"\n"
    "field 5 REG_A row=2 col=4 w=2 kind=input attr=0x07 hattr=0x70 valid=hex\n"
    "field 6 REG_X row=2 col=8 w=2 kind=input valid=hex\n"
    "field 7 REG_Y row=2 col=12 w=2 kind=input valid=hex\n"
    "field 8 NAME row=4 col=1 w=6 max=20 kind=input\n"
    "field 12 MSG row=10 col=5 w=20 h=2 frame message\n"
    "field 20 ANSWER row=6 col=1 w=10\n"
    "choice 20 \" Append\" \" Overwrite\" \" Select\"\n"
    "group regs 5-7\n";

class Fields : public KitTest {};

TEST_F(Fields, PutAndGetTextsAndLines) {
  Panel p = panel(form_panel);
  screen.put(p, 5, "41");
  EXPECT_EQ(screen.get(p, 5), "41");
  screen.put(p, 12, "top\nbottom");
  EXPECT_EQ(screen.get_line(p, 12, 0), "top");
  EXPECT_EQ(screen.get_line(p, 12, 1), "bottom");
  screen.put_line(p, 12, 1, "changed");
  EXPECT_EQ(screen.get(p, 12), "top\nchanged");
  screen.put_line(p, 12, -1, "ignored");
  EXPECT_EQ(screen.get_line(p, 12, 5), "");
  EXPECT_EQ(screen.get(p, 99), "") << "an unknown field reads empty";
  screen.put(p, 99, "x");  // and takes nothing
  EXPECT_NE(backend->transcript().find("PUT regs.5 \"41\"\n"), std::string::npos);
  // A line write is logged as panel, field and line, so regs.12.1 is the second line of field 12.
  EXPECT_NE(backend->transcript().find("PUT regs.12.1 \"changed\"\n"), std::string::npos);
}

TEST_F(Fields, ShowAndHideRestoreWhatWasBelow) {
  Panel p = panel(form_panel);
  // The dots lie under the field in an attribute other than its own, so the checks after hide
  // cover both characters and colours. Thirty dots leave four visible on each side of the frame.
  screen.put_chars(10, 0, std::string(30, '.'), 0x02);
  screen.put_chars(11, 0, std::string(30, '.'), 0x02);
  screen.put(p, 12, "first\nsecond");
  screen.show(p, 12);
  // The frame is drawn outside the field's own rectangle. The text starts at row 10, column 5, so
  // the top border is on row 9 and the left one in column 4.
  EXPECT_EQ(row(9), "    +--------------------+");
  EXPECT_EQ(row(10), "....|first               |....");
  EXPECT_EQ(row(11), "....|second              |....");
  EXPECT_EQ(screen.attr(10, 5), 0x07);
  EXPECT_TRUE(screen.is_shown(p, 12));
  // A new text shows at once in a field that is up.
  screen.put_line(p, 12, 0, "again");
  EXPECT_EQ(row(10), "....|again               |....");
  screen.hide(p, 12);
  EXPECT_EQ(row(9), "");
  EXPECT_EQ(row(10), std::string(30, '.'));
  EXPECT_EQ(screen.attr(10, 5), 0x02);
  EXPECT_FALSE(screen.is_shown(p, 12));
  // A message field reaches the transcript one MSG line per text line, not as a single entry.
  EXPECT_NE(backend->transcript().find("MSG \"first\"\nMSG \"second\"\n"), std::string::npos);
}

TEST_F(Fields, RangeGroupsAndSkipList) {
  Panel p = panel(form_panel);
  screen.put(p, 5, "01");
  screen.put(p, 6, "02");
  screen.put(p, 7, "03");
  // set_range returns the range it replaces, which is put back below. Field 7 has a text too, but
  // lies outside 5 to 6 and so must not appear on row 2.
  auto old = p.set_range(5, 6);
  screen.show_panel(p);
  EXPECT_EQ(row(2), "    01  02");
  screen.hide_panel(p);
  p.set_range(old.first, old.second);
  EXPECT_EQ(row(2), "");
  p.skip_on = true;
  p.skip_mark(6);
  // A group with a skipped member still counts as shown. False is the answer for a group name the
  // panel does not have.
  EXPECT_TRUE(screen.show_group(p, "regs"));
  EXPECT_EQ(row(2), "    01      03") << "a marked field is not drawn";
  EXPECT_TRUE(screen.hide_group(p, "regs"));
  EXPECT_FALSE(screen.show_group(p, "nothing"));
  EXPECT_EQ(row(2), "");
}

TEST_F(Fields, ReadFieldEditsAndReportsTheEndingKey) {
  struct Case {
    const char* script;
    int ending;
    const char* text;
  };
  // Enter comes back as key::field_enter, not key::enter. In the last case ten characters go into
  // a field six wide with max=20, and HOME returns to the first character of the text, so DEL
  // removes the "a".
  const Case cases[] = {
      {"\"ab\" ENTER", key::field_enter, "ab"},
      {"\"ab\" BS \"c\" ESC", key::esc, "ac"},
      {"\"a\" UP", key::up, "a"},
      {"\"xy\" PGDN", key::pgdn, "xy"},
      {"\"abc\" BREAK", key::brk, "abc"},
      {"\"abc\"", key::esc, "abc"},  // the script runs out: ESC
      {"\"abcdefghij\" HOME DEL ENTER", key::field_enter, "bcdefghij"},
  };
  // A fresh panel for each case keeps texts from carrying over. The case without an ending key
  // works only because the cases before it have used up their keys.
  for (const auto& c : cases) {
    Panel p = panel(form_panel);
    keys(c.script);
    EXPECT_EQ(screen.read_field(p, 8), c.ending) << c.script;
    EXPECT_EQ(screen.get(p, 8), c.text) << c.script;
  }
}

// A field that opens with text: what is typed replaces a text shorter than the field (never
// glued before or after it), an editing key first keeps the text, a full field is overtyped.
TEST_F(Fields, AFieldThatOpensWithTextIsReplacedByTheFirstKeyTyped) {
  struct Case {
    const char* what;
    int field;
    const char* start;
    const char* script;
    const char* text;
  };
  // Field 8 is six wide, so these starting texts are all shorter than it. Field 5 is two wide and
  // "11" fills it, so "4" overtypes the first character and gives "41". In field 6 the hex check
  // turns "z" down before any replacing happens, so "1" survives.
  const Case cases[] = {
      {"a preset value", 8, "0", "\"1000\" ENTER", "1000"},
      {"a text asked again after an error", 8, "zz", "\"200\" ENTER", "200"},
      {"END first: typing appends", 8, "20", "END \"0\" ENTER", "200"},
      {"DEL first: the rest is kept", 8, "x200", "DEL ENTER", "200"},
      {"Enter alone keeps the text", 8, "41", "ENTER", "41"},
      {"RIGHT first: typing inserts", 8, "13", "RIGHT \"2\" ENTER", "123"},
      {"a full field is overtyped in place", 5, "11", "\"4\" ENTER", "41"},
      {"a refused character replaces nothing", 6, "1", "\"z\" ENTER", "1"},
  };
  for (const auto& c : cases) {
    Panel p = panel(form_panel);
    screen.put(p, c.field, c.start);
    keys(c.script);
    screen.read_field(p, c.field);
    EXPECT_EQ(screen.get(p, c.field), c.text) << c.what;
  }
}

// A read given a starting cursor edits at that column, once: the next read starts at column 0.
TEST_F(Fields, ReadCursorStartsOneReadInPlace) {
  Panel p = panel(form_panel);
  screen.put(p, 8, "abcd");
  // Column 2 lies between "b" and "c", so "X" is inserted there and the text is not replaced.
  p.field(8)->read_cursor = 2;
  keys("\"X\" ENTER");
  screen.read_field(p, 8);
  EXPECT_EQ(screen.get(p, 8), "abXcd");
  // The read itself sets the cursor back to -1. Without that the next read would also edit in
  // place. "abXcd" has five characters in a field of six, so "Y" replaces it.
  EXPECT_EQ(p.field(8)->read_cursor, -1);
  keys("\"Y\" ENTER");
  screen.read_field(p, 8);
  EXPECT_EQ(screen.get(p, 8), "Y") << "a text shorter than its field is replaced again";
}

TEST_F(Fields, ReadFieldShowsTheTextWhileEditing) {
  Panel p = panel(form_panel);
  screen.put(p, 5, "0");
  // END comes first because a typed "F" would otherwise replace the "0". No ending key follows, so
  // the read ends when the script does and keeps "0F".
  keys("END \"F\"");
  screen.read_field(p, 5);
  EXPECT_EQ(row(2), "    0F");
  EXPECT_EQ(screen.attr(2, 4), 0x07) << "back in the display attribute after the read";
}

TEST_F(Fields, KeyCheckRefusesAndTransformsKeys) {
  Panel p = panel(form_panel);
  // The register fields' check: hex digits and a few keys; right arrow becomes Enter.
  p.field(5)->key_check = [](Field&, int& k) {
    // The key is passed by reference, so RIGHT is already Enter when the next line accepts it, and
    // the read ends as if Enter had been typed.
    if (k == key::right) k = key::enter;
    if (k == key::enter || k == key::esc || k == key::backspace) return KeyVerdict::accept;
    const int c = key::char_of(k);
    return std::isxdigit(c) ? KeyVerdict::accept : KeyVerdict::refuse;
  };
  keys("\"1g2\" RIGHT");
  EXPECT_EQ(screen.read_field(p, 5), key::field_enter);
  EXPECT_EQ(screen.get(p, 5), "12");
  // The built-in hex check refuses other characters too.
  keys("\"zA\" ENTER");
  EXPECT_EQ(screen.read_field(p, 6), key::field_enter);
  EXPECT_EQ(screen.get(p, 6), "A");
  // A character check of the field's own may change the character.
  p.field(8)->char_check = [](Field&, int c) { return c != 'q'; };
  // This check only refuses: "q" is dropped and the other characters go in as typed.
  keys("\"quit\" ENTER");
  screen.read_field(p, 8);
  EXPECT_EQ(screen.get(p, 8), "uit");
}

TEST_F(Fields, FormMovesBetweenFieldsAndOnlyEscEndsIt) {
  Panel p = panel(form_panel);
  const int regs[] = {5, 6, 7};
  p.current_field = 5;
  // After "33" Enter wraps from 7 to 5, where "4" overtypes the full "11" to "41". UP from the
  // first field wraps back to 7, where "5" turns "33" into "53".
  keys("\"11\" ENTER \"22\" ENTER \"33\" ENTER \"4\" UP \"5\" ESC");
  EXPECT_EQ(screen.read_form(p, regs), key::esc);
  EXPECT_EQ(screen.get(p, 5), "41") << "Enter on the last field wraps to the first";
  EXPECT_EQ(screen.get(p, 6), "22");
  EXPECT_EQ(screen.get(p, 7), "53") << "up goes back one field";
  EXPECT_EQ(p.current_field, 7);
}

TEST_F(Fields, FormFollowsTheArrowHook) {
  Panel p = panel(form_panel);
  const int regs[] = {5, 6, 7};
  std::vector<std::pair<int, int>> calls;
  screen.arrow_hook = [&](Field& f, int k) {
    calls.emplace_back(f.number, k);
    // A field number sends the form there, and 0 leaves the move to the form. DOWN in 5 thus jumps
    // to 7, and Enter in 7 takes the normal step, which wraps to 5.
    return f.number == 5 && k == key::down ? 7 : 0;
  };
  p.current_field = 5;
  keys("\"a\" DOWN \"b\" ENTER \"c\" ESC");
  EXPECT_EQ(screen.read_form(p, regs), key::esc);
  EXPECT_EQ(screen.get(p, 5), "c") << "a text shorter than its field is replaced by the first key typed";
  EXPECT_EQ(screen.get(p, 7), "b");
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{5, key::down}, {7, key::enter}}))
      << "the hook sees Enter as key 1 and is not called for ESC";
}

TEST_F(Fields, FormSkipsMarkedFieldsAndEndsWhenKeysRunOut) {
  Panel p = panel(form_panel);
  const int regs[] = {5, 6, 7};
  p.skip_on = true;
  p.skip_mark(6);
  p.current_field = 5;
  // Enter in 5 passes over the marked 6, so "3" lands in 7.
  keys("\"1\" ENTER \"3\"");
  EXPECT_EQ(screen.read_form(p, regs), key::esc);
  EXPECT_EQ(screen.get(p, 6), "");
  EXPECT_EQ(screen.get(p, 7), "3");
  EXPECT_EQ(screen.read_form(p, regs), key::esc) << "nothing left: ends at once";
}

TEST_F(Fields, ArrowTargetsTheSkipListHidesArePassedOver) {
  Panel p = panel(form_panel);
  const int regs[] = {5, 6, 7};
  p.skip_on = true;
  p.skip_mark(6);
  // The hook knows nothing of the skip list, so the form has to ask again from a hidden target
  // until it gets a visible field.
  screen.arrow_hook = [&](Field& f, int k) { return k == key::down ? (f.number == 7 ? 5 : f.number + 1) : 0; };
  p.current_field = 5;
  keys("DOWN \"a\" DOWN \"b\" ESC");
  screen.read_form(p, regs);
  EXPECT_EQ(screen.get(p, 7), "a") << "from 5 the hook named the hidden 6, then 7";
  EXPECT_EQ(screen.get(p, 5), "b");
}

TEST_F(Fields, ChoiceFieldCyclesAndPicksByLetter) {
  Panel p = panel(form_panel);
  // A blank steps to the next choice, here from " Append" to " Overwrite".
  keys("\" \" ENTER");
  EXPECT_EQ(screen.read_field(p, 20), key::field_enter);
  EXPECT_EQ(screen.get(p, 20), " Overwrite");
  keys("\"s\" ENTER");
  screen.read_field(p, 20);
  // The choices begin with a blank, so the letter that picks one is at index 1.
  EXPECT_EQ(screen.get(p, 20).at(1), 'S');
  // The field still holds " Select" from the read before, so two steps left reach " Append". ESC
  // does not undo them.
  keys("LEFT LEFT ESC");
  EXPECT_EQ(screen.read_field(p, 20), key::esc);
  EXPECT_EQ(screen.get(p, 20), " Append");
}

TEST_F(Fields, KeyHooksAndWaitsAfterTheScriptEnds) {
  keys("\"a\" \"b\" \"c\"");
  // A result of 0 drops the key, and get_key goes on to the next one.
  screen.set_key_preproc([](int k) { return k == key::ch('b') ? 0 : k; });
  int inserted = 0;
  // Inserted keys come ahead of the script, and 0 means there is none. The hook gives F1 once, so
  // "a" follows.
  screen.set_key_insert([&] { return inserted++ == 0 ? key::f1 : 0; });
  EXPECT_EQ(screen.get_key(), key::f1);
  EXPECT_EQ(screen.get_key(), key::ch('a'));
  EXPECT_EQ(screen.get_key(), key::ch('c')) << "the preprocessor dropped 'b'";
  screen.remove_key_preproc();
  screen.remove_key_insert();
  EXPECT_EQ(screen.get_key(), key::end_of_input);
  EXPECT_EQ(screen.get_key(), key::end_of_input) << "and again: any-key waits go on";
  screen.pause(3);  // returns at once headless
  EXPECT_EQ(screen.poll_raw(), -1);
  EXPECT_TRUE(screen.keys_ended()) << "a run stops at its next poll";
}

// A running program's polls: ESC or BREAK next in the script stop it (one key a poll), other
// keys wait for the run's end, and the script's end is reported once BREAK-AFTER-POLLS is past.
TEST_F(Fields, PollsTakeOnlyABreakKeyFromTheScript) {
  keys("ENTER ESC ESC BREAK");
  EXPECT_EQ(screen.poll_raw(), -1) << "Enter waits for the next read";
  EXPECT_FALSE(screen.keys_ended());
  EXPECT_EQ(screen.get_key(), key::enter);
  EXPECT_EQ(screen.poll_raw(), 27);
  EXPECT_EQ(screen.poll_raw(), -1) << "a drain takes one key: the second ESC waits";
  EXPECT_EQ(screen.poll_raw(), 27);
  EXPECT_EQ(screen.poll_raw(), -1);
  EXPECT_EQ(screen.poll_raw(), 3) << "BREAK is Ctrl-C";
  EXPECT_TRUE(screen.keys_ended());
  EXPECT_EQ(screen.get_key(), key::end_of_input);
  // The log holds the script's key code, 2 for ESC, not the 27 that the poll returned.
  EXPECT_NE(backend->transcript().find("POLL 2\n"), std::string::npos);

  // A new backend starts its poll count at zero. The stop fires when the count equals 3, so it
  // would not come on a backend already polled more often.
  ScriptBackend b;
  std::string error;
  ASSERT_TRUE(b.push_script("BREAK-AFTER-POLLS 3", error)) << error;
  EXPECT_FALSE(b.keys_ended()) << "the script's own runaway stop is still to come";
  EXPECT_EQ(b.poll_raw(), -1);
  EXPECT_EQ(b.poll_raw(), -1);
  EXPECT_EQ(b.poll_raw(), 27);
  EXPECT_TRUE(b.keys_ended());
}

TEST_F(Fields, GeometryAndAttributeChangesRedrawAShownField) {
  Panel p = panel(form_panel);
  screen.put_chars(2, 0, "0123456789", 0x07);
  screen.put(p, 5, "AB");
  screen.show(p, 5);
  EXPECT_EQ(row(2), "0123AB6789");
  // The arguments are column and width. "AB" moves to column 7, and its third cell blanks the "9".
  screen.set_geometry(p, 5, 7, 3);
  EXPECT_EQ(row(2), "0123456AB") << "the old place shows what was below again";
  screen.set_attr(p, 5, 0x25);
  EXPECT_EQ(screen.attr(2, 7), 0x25);
  screen.set_geometry(p, 5, 79, 10);
  EXPECT_EQ(p.field(5)->col + p.field(5)->width, grid_cols) << "kept on the screen";
  screen.hide(p, 5);
  EXPECT_EQ(row(2), "0123456789");
}

TEST(ScreenStart, BadKeyScriptOrTranscriptFailsWithAMessage) {
  Screen s;
  EXPECT_NE(s.start(std::make_unique<ScriptBackend>("/nonexistent/keys")), 0);
  EXPECT_EQ(s.error(), "Can't Open Key Script '/nonexistent/keys'");
  // An empty script path skips the script step, so this start gets as far as creating the
  // transcript.
  EXPECT_NE(s.start(std::make_unique<ScriptBackend>("", "/nonexistent/dir/log")), 0);
  EXPECT_EQ(s.error(), "Can't Create Transcript '/nonexistent/dir/log'");
  EXPECT_FALSE(s.started());
  EXPECT_EQ(s.get_key(), key::end_of_input) << "a screen that never started reads no keys";
}

}  // namespace
}  // namespace screenkit::test
