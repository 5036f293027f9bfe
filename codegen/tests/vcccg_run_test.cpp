// vcccg as a program: failures and their messages, files kept or deleted, options, warnings,
// the line buffer limit and a full disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "codegen/tests/vcccg_helpers.h"
#include "tools/testkit/held_run.h"
#include "tools/testkit/testkit.h"

namespace {

using namespace vcccg_test;
using testkit::hex_bytes;

// Runs vcccg on record files in scratch directories and compares its exit status, its standard
// output and the files it leaves with expected values. Inputs are either raw bytes from hex_bytes,
// used for streams that break the format, or readable listings that p1 turns into records. Where
// only the assembly text matters, translate takes a listing with options and returns status and
// text, and body reduces that text to the part under test. Some results go on to assemble, whose
// empty string means that the assembler accepted them. A FailureCase describes one refused run for
// the first test.
struct FailureCase {
  const char* what;
  std::vector<std::string> args;  // the input name t.p1 is added last
  std::string input;              // bytes of t.p1
  std::string out;                // standard output, exactly
};

TEST(vcccg_Failures, MessageExitStatusAndFilesKept) {
  // A record word is stored low byte first: the modifier, then the code. So "01 cf" is read as
  // cf01, which is not the end word "00 cf", and "00 b9 00 ca" is an escape into the second set
  // followed by ca00. Texts end with a zero byte, and an operand record has 21 more bytes after
  // that zero, hence the runs of '\0'. In "operand number below zero" one operand is sent and "02
  // 45" steps back two. Both section name cases reach 33 characters: "program_" has 8 and the
  // suffix 25.
  const std::vector<FailureCase> cases = {
      {"unknown option", {"-i2"}, hex_bytes("00 51 0a 00 00 cf"),
       "\nCode Generator : Unknown Command Line Option : -i2\n\n"},
      {"unknown -m letter", {"-mz"}, hex_bytes("00 cf"), "\nCode Generator : Unknown Command Line Option : -mz\n\n"},
      {"unknown -a letter", {"-ax"}, hex_bytes("00 cf"), "\nCode Generator : Unknown Command Line Option : -ax\n\n"},
      {"unknown -n letter", {"-nx"}, hex_bytes("00 cf"), "\nCode Generator : Unknown Command Line Option : -nx\n\n"},
      {"bare dash", {"-"}, hex_bytes("00 cf"), "\nCode Generator : Unknown Command Line Option : -\n\n"},
      {"suffix makes a section name too long", {"-ap_" + std::string(25, 'x')}, hex_bytes("00 cf"),
       "Code Generator : Section Name Too Long : program_" + std::string(25, 'x') + "\n"},
      {"end word with a modifier", {}, hex_bytes("01 cf"), "Unknown Code Generator Primary Record Type = cf01\n"},
      {"primary code without handler", {}, hex_bytes("00 00 00 cf"), "Unknown Code Generator Primary Record Type = 0\n"},
      {"else_is_next alone", {}, hex_bytes("00 64 00 cf"), "Unknown Code Generator Primary Record Type = 6400\n"},
      {"escape with a modifier", {}, hex_bytes("01 b9 00 cf"), "Unknown Code Generator Primary Record Type = b901\n"},
      {"second set past its table", {}, hex_bytes("00 b9 00 ca 00 cf"),
       "Unknown Code Generator Second Set Record Type = ca00\n"},
      {"second set code 0x40", {}, hex_bytes("00 b9 00 40 00 cf"),
       "Unknown Code Generator Second Set Record Type = 4000\n"},
      {"second set word above the limit", {}, hex_bytes("00 b9 01 ca 00 cf"),
       "Unknown Code Generator Second Set Record Type = ca01\n"},
      {"third set past its table", {}, hex_bytes("00 be 00 da 00 cf"),
       "Unknown Code Generator Third Set Record Type = da00\n"},
      {"if group without its label", {}, hex_bytes("00 65 00 59 3f 42 00 00 cf"),
       "Unknown Code Generator Primary Record Type = 5900\n"},
      {"records after the end record", {}, hex_bytes("00 cf 00 51 0a 00 00 cf"),
       "Code Generator : Bad Record : data after the end_of_file record\n"},
      {"a byte after the end record", {}, hex_bytes("00 cf 00"),
       "Code Generator : Bad Record : data after the end_of_file record\n"},
      {"no end record", {}, hex_bytes("00 51 0a 00"), "Unexpected End of Code Generator Input File\n"},
      {"empty file", {}, "", "Unexpected End of Code Generator Input File\n"},
      {"last word cut after its low byte", {}, hex_bytes("00 51 0a 00 00"),
       "Unexpected End of Code Generator Input File\n"},
      {"text cut short", {}, hex_bytes("00 58 3f 42"), "Unexpected End of Code Generator Input File\n"},
      {"escape at the end", {}, hex_bytes("00 be"), "Unexpected End of Code Generator Input File\n"},
      {"operand number below zero", {}, hex_bytes("00 42 00 43 5f 61 00") + std::string(21, '\0') + hex_bytes("02 45 00 cf"),
       "Code Generator : Operand Number Decremented Below Zero\n"},
      {"operand text too long", {}, hex_bytes("00 43") + std::string(264, 'a') + std::string(22, '\0') + hex_bytes("00 cf"),
       "Code Generator : Operand Text Too Long\n"},
      {"operand number past the table", {}, hex_bytes("64 46 00 43 00") + std::string(21, '\0') + hex_bytes("00 cf"),
       "Code Generator : Operand Table Overflow\n"},
      {"field text too long", {}, hex_bytes("00 b9 00 a7") + std::string(20, '1') + hex_bytes("00 00 cf"),
       "Code Generator : Field Text Too Long\n"},
      {"user section name too long", {}, hex_bytes("00 be 03 80") + std::string(33, 'u') + hex_bytes("00 01 00 cf"),
       "Code Generator : Section Name Too Long : " + std::string(33, 'u') + "\n"},
  };
  // The case text is added to the checks because the loop goes on after a failed one, and the line
  // number alone would not tell which input it was.
  for (const FailureCase& c : cases) {
    // A new directory for each case keeps the file list below exact: nothing from the case before
    // can show up in it.
    testkit::ScratchDir dir;
    dir.write("t.p1", c.input);
    std::vector<std::string> args = c.args;
    // Options have to stand before the input name; vcccg_OutputName shows that words after it have
    // no effect.
    args.push_back("t.p1");
    const testkit::RunResult r = vcccg(dir, args);
    EXPECT_EQ(r.exit_code, 1) << c.what;
    EXPECT_EQ(r.out, c.out) << c.what;
    EXPECT_TRUE(dir.exists("t.p1")) << c.what << ": the input is kept";
    // Comparing the whole list, not just the absence of t.asm, also catches a temporary file left
    // behind under another name.
    EXPECT_EQ(dir.files(), std::vector<std::string>{"t.p1"}) << c.what << ": no output, not even in part";
  }
}

// Goes through the refusals in the order in which a run can meet them: no name given, an input
// that does not exist, then an output that would fall on the input itself.
TEST(vcccg_Failures, FilesThatCannotBeOpenedOrCreated) {
  testkit::ScratchDir dir;
  auto r = vcccg(dir, {});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "Code Generator : No Input File\n");

  // The option is taken first, so the message must name missing.p1 and not the first argument.
  r = vcccg(dir, {"-C", "missing.p1"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "Code Generator : Can't open input file : missing.p1 (No such file or directory)\n");

  // An input named like the output is never overwritten.
  dir.write("x.asm", hex_bytes("00 cf"));
  // The extension is replaced by .asm, so x.asm as input gives x.asm as output. The message has no
  // system reason in parentheses, unlike the cases where the system refuses to open or create the
  // file.
  r = vcccg(dir, {"x.asm"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "Code Generator : Can't create output file : x.asm\n");
  // The bytes are read back because a file opened for writing and then refused would still exist,
  // but be empty.
  EXPECT_EQ(dir.read("x.asm"), hex_bytes("00 cf"));

  // Nor one that is the output under another name.
  dir.write("t.p1", hex_bytes("00 cf"));
  // The names differ here, so comparing names would miss the clash; the link target is relative
  // and resolves inside the scratch directory. Writing through t.asm would destroy t.p1.
  testkit::fs::create_symlink("t.p1", dir / "t.asm");
  r = vcccg(dir, {"t.p1"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "Code Generator : Can't create output file : t.asm\n");
  EXPECT_EQ(dir.read("t.p1"), hex_bytes("00 cf"));
}

// Checks that a refused output reports the system's reason and leaves the input in place.
TEST(vcccg_Failures, OutputInADirectoryWithoutWriteRight) {
  testkit::ScratchDir dir;
  dir.write("ro/t.p1", hex_bytes("00 cf"));
  // Read and search rights are enough to open ro/t.p1, but without the write right no new file can
  // be made beside it, neither the output nor a temporary.
  testkit::fs::permissions(dir / "ro", testkit::fs::perms::owner_read | testkit::fs::perms::owner_exec);
  const auto r = vcccg(dir, {"ro/t.p1"});
  // The rights are given back before the first check or skip can leave the test, since entries in
  // a directory without write right cannot be deleted.
  testkit::fs::permissions(dir / "ro", testkit::fs::perms::owner_all);
  // No message means that the output was created in spite of the mode bits, as happens for the
  // superuser; the refusal cannot be provoked then, so the test is skipped rather than failed.
  if (r.out.empty()) GTEST_SKIP() << "running with rights that ignore directory permissions";
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "Code Generator : Can't create output file : ro/t.asm (Permission denied)\n");
  EXPECT_TRUE(dir.exists("ro/t.p1"));
}

// Warnings fill standard output while NAME.asm is written; held there, the pass is stopped by
// each terminating signal, which removes the temporary output and leaves the old one as it was.
TEST(vcccg_Failures, ATerminatingSignalRemovesTheTemporaryOutput) {
  // Each record prints one 48-byte warning line, so 200 of them make 9600 bytes of standard output
  // while the pass is still at work.
  std::string listing;
  for (int i = 0; i < 200; ++i) listing += "ptr_neg_equals\n";
  const std::string input = p1(listing + "end_of_file\n");
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    SCOPED_TRACE(signal_number);
    testkit::ScratchDir dir;
    dir.write("t.p1", input);
    // An earlier output is put there so that a run that truncates or replaces t.asm before it has
    // finished is noticed.
    dir.write("t.asm", "old");
    testkit::HeldRunOptions o;
    o.run.cwd = dir.path();
    o.signal_number = signal_number;
    // The condition ties the signal to a moment when the temporary exists; without it the file
    // list below could be right merely because nothing had been created yet.
    o.stop = [&] { return testkit::has_temporary(dir.path()); };
    const auto r = testkit::held_run(testkit::program("vcccg"), {"t.p1"}, o);
    EXPECT_TRUE(r.signalled);
    // The process must end by the signal itself, not by an ordinary exit after cleaning up, so
    // that a parent process sees why it stopped.
    EXPECT_EQ(r.signal, signal_number);
    // The list is in parentheses because the comma inside the braces would otherwise split the
    // macro's arguments.
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"t.asm", "t.p1"}));
    EXPECT_EQ(dir.read("t.asm"), "old");
  }
}

// Only the pass's own intermediate file (NAME.p1, as the driver names it) is deleted after a
// run; a record file named otherwise stays. An output name up to the name limit is written (the
// temporary's name cut short to fit); one past it is refused with the reason.
TEST(vcccg_Files, OnlyItsOwnIntermediateFileIsDeletedAndLongNames) {
  // One successful run: the input's name, the output expected from it, and whether the input is
  // gone afterwards.
  struct Case {
    std::string input;
    std::string output;
    bool deleted;
  };
  // 251 letters and ".asm" make 255 bytes, exactly the name limit; the matching input with ".p1"
  // has 254.
  const std::string longest(255 - 4, 'n');
  // The extension is compared with its case: T.P1 still gives T.asm, but the file is kept, as are
  // t.rec and a name without extension.
  const Case cases[] = {
      {"t.p1", "t.asm", true}, {"t.rec", "t.asm", false}, {"T.P1", "T.asm", false},
      {"t", "t.asm", false},   {"longest", longest + ".asm", true},
  };
  // The case is copied because the word "longest" is replaced by the real name in the copy.
  for (Case c : cases) {
    if (c.input == "longest") c.input = longest + ".p1";
    SCOPED_TRACE(c.input);
    testkit::ScratchDir dir;
    // The long case has a meaning only where a name may have 255 bytes; on other file systems it
    // is passed over and the short cases still count.
    if (c.input.size() > 100 && ::pathconf(dir.path().c_str(), _PC_NAME_MAX) != 255) continue;
    dir.write(c.input, hex_bytes("00 cf"));
    const auto r = vcccg(dir, {c.input});
    EXPECT_EQ(r.exit_code, 0) << r.out;
    EXPECT_EQ(dir.exists(c.input), !c.deleted);
    EXPECT_TRUE(dir.exists(c.output));
  }
  testkit::ScratchDir dir;
  if (::pathconf(dir.path().c_str(), _PC_NAME_MAX) != 255) return;
  // 252 letters and ".p1" make 255 bytes, so the input itself can still be written and only the
  // output name goes past the limit.
  const std::string too_long(255 - 3, 't');  // NAME.asm of 256 bytes
  dir.write(too_long + ".p1", hex_bytes("00 cf"));
  const auto r = vcccg(dir, {too_long + ".p1"});
  EXPECT_EQ(r.out, "Code Generator : Can't create output file : " + too_long + ".asm (File name too long)\n");
  EXPECT_EQ(r.exit_code, 1);
  // After the refusal the input is still there, and no file under a shortened name has been left
  // in place of the output.
  EXPECT_EQ(dir.files(), std::vector<std::string>{too_long + ".p1"});
}

// NAME.asm that is a directory is refused at the start, where the output is opened.
TEST(vcccg_Failures, AnOutputThatIsADirectoryIsRefusedAtTheStart) {
  testkit::ScratchDir dir;
  dir.write("t.p1", hex_bytes("00 cf"));
  testkit::fs::create_directory(dir / "t.asm");
  const auto r = vcccg(dir, {"t.p1"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "Code Generator : Can't create output file : t.asm (Is a directory)\n");
  // The list holds plain files, so the directory t.asm does not appear in it and is checked
  // separately below for anything written inside.
  EXPECT_EQ(dir.files(), std::vector<std::string>{"t.p1"});
  EXPECT_TRUE(testkit::fs::is_empty(dir / "t.asm"));
}

// In dir.v2/prog the last dot belongs to the directory; cutting there would give dir.asm in the
// wrong place. In A.B.p1 only the last extension goes, which gives A.B.asm.
TEST(vcccg_OutputName, ExtensionOfTheLastPathComponentOnly) {
  testkit::ScratchDir dir;
  dir.write("dir.v2/prog", hex_bytes("00 cf"));
  dir.write("A.B.p1", hex_bytes("00 cf"));
  EXPECT_EQ(vcccg(dir, {"dir.v2/prog"}).exit_code, 0);
  EXPECT_TRUE(dir.exists("dir.v2/prog.asm"));
  EXPECT_TRUE(dir.exists("dir.v2/prog"));  // no NAME.p1: not the pass's own to delete
  // The second name and the dash word after the input cause neither an error nor a file of their
  // own.
  EXPECT_EQ(vcccg(dir, {"A.B.p1", "ignored", "-x"}).exit_code, 0);
  EXPECT_TRUE(dir.exists("A.B.asm"));
  EXPECT_FALSE(dir.exists("A.B.p1"));
}

// The operand _a raises the operand number to 1 and nothing lowers it again. The fault shows in
// the exit status alone: the output is complete, the input is deleted as after a good run, and no
// message is printed. A caller that looks only at the files would miss it.
TEST(vcccg_OperandNumber, NotBackToZeroWritesEverythingButFails) {
  testkit::ScratchDir dir;
  dir.write("t.p1", p1("operand \"_a\"\ndefine_init_storage mod=1 \"_c\" \"1\"\nend_of_file\n"));
  const auto r = vcccg(dir, {"t.p1"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_FALSE(dir.exists("t.p1"));
  EXPECT_EQ(body(dir.read("t.asm")), "\t\t.init_data\n_c:\t\t.byte\t1\n\t\t.program\n");
}

// Two operands bring the number to 2, and stepping back two makes _a current. One step forward
// makes _b current, one step back brings the number to 0 again. The deleted operand then takes
// that place with an empty name and raises the number to 1, so after the last step back the third
// call has nothing after its tab. The number ends at 0, hence status 0.
TEST(vcccg_OperandNumber, CurrentAndNextOperand) {
  // _a and _b sent, two steps back: the call names the current operand _a.
  const auto t = translate("operand \"_a\"\noperand \"_b\"\ndec_operand_number mod=2\nfunction_call\n"
                           "inc_operand_number mod=1\nfunction_call\ndec_operand_number mod=1\n"
                           "deleted_operand\ndec_operand_number mod=1\nfunction_call\nend_of_file\n");
  EXPECT_EQ(t.status, 0);
  EXPECT_EQ(body(t.text), "\t\tjsr\t_a\n\t\tjsr\t_b\n\t\tjsr\t\n");
}

// Options act one after the other on the section names, so the same two can give different
// results. With -ac_x first, -i sets the constant section's name anew and the suffix is lost; with
// -i first, the suffix is added to the internal name. Likewise -l after -i gives
// internal_lib_const_data, while -i after -l gives internal_const_data and leaves lib_program
// alone.
TEST(vcccg_Options, SectionNamesDependOnOrder) {
  // The expected first two lines of the output, without their line ends; the rest is not compared
  // in the loop.
  struct Case {
    std::vector<std::string> args;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {{"-ac_x", "-i"}, "program:\t.section", "internal_const_data:\t.section"},
      {{"-i", "-ac_x"}, "program:\t.section", "internal_const_data_x:\t.section"},
      {{"-l", "-i"}, "lib_program:\t.section", "internal_const_data:\t.section"},
      {{"-i", "-l"}, "lib_program:\t.section", "internal_lib_const_data:\t.section"},
      {{"-l"}, "lib_program:\t.section", "lib_const_data:\t.section"},
      {{"-i0"}, "program:\t.section", "internal_const_data:\t.section"},
      {{"-i1", "-au_u", "-ai_i"}, "program:\t.section", "internal_const_data:\t.section"},
      {{"-i "}, "program:\t.section", "internal_const_data:\t.section"},
  };
  for (const Case& c : cases) {
    const auto t = translate("end_of_file\n", c.args);
    EXPECT_EQ(t.status, 0);
    const std::string expected = std::string(c.first) + "\n" + c.second + "\n";
    EXPECT_EQ(t.text.substr(0, expected.size()), expected) << c.args[0];
  }
  const auto t = translate("end_of_file\n", {"-i1", "-au_u", "-ai_i"});
  // The -au and -ai suffixes cannot show in the first two lines, so the data sections are looked
  // up here: both keep their suffix, given after -i1, and both carry the page0 attribute.
  EXPECT_NE(t.text.find("internal_init_data_i:\t.section\tpage0\ninternal_uninit_data_u:\t.section\tpage0\n"),
            std::string::npos)
      << t.text;
}

// The output with each set of options must equal the one without options. The listing has no
// string constants, so -k has nothing to move here; its effect is tested below.
TEST(vcccg_Options, AcceptedOptionsThatChangeNothing) {
  const std::string listing = "define_init_storage mod=2 \"_x\" \"5\"\nend_of_file\n";
  const std::string plain = translate(listing).text;
  // The first element names its type in full because the element type of the braced list is
  // deduced from it; the others are then converted to it.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-mse"}, {"-mdcli"}, {"-m"}, {"-af"}, {"-n"}, {"-nii"}, {"-k", "-k"}}) {
    const auto t = translate(listing, args);
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.text, plain) << args[0];
  }
}

// Strings normally lie among the constants; with -k they go to the initialised data. The number
// constants stay where they are, so with -k the output has to change section before and after
// ?STP0.
TEST(vcccg_Options, ConstStringsFlagInvertedOnceAndKeptAfterFloatingPoint) {
  const std::string strings =
      "define_const_storage mod=1 \"_a\" \"1\"\ncharacter_string \"?STP0\" \"0\"\n"
      "define_const_storage mod=1 \"_b\" \"2\"\n";
  const std::string expected_k =
      "\t\t.const_data\n_a:\t\t.byte\t1\n\t\t.init_data\n?STP0:\t\t.byte\t0\n\t\t.const_data\n_b:\t\t.byte\t2\n";
  auto t = translate(strings + "end_of_file\n", {"-k"});
  EXPECT_EQ(body(t.text), expected_k + "\t\t.program\n");
  t = translate(strings + "end_of_file\n");
  EXPECT_EQ(body(t.text), "\t\t.const_data\n_a:\t\t.byte\t1\n?STP0:\t\t.byte\t0\n_b:\t\t.byte\t2\n\t\t.program\n");
  // -k survives the second initialisation of the shared state.
  t = translate("has_floating_pt_operation\n" + strings + "end_of_file\n", {"-k", "-k"});
  // Two -k give the same text as one: the second does not turn the flag back. The floating point
  // record comes before the strings, so a flag lost at that record would put ?STP0 back into
  // .const_data.
  EXPECT_EQ(body(t.text), expected_k + "\t\t.program\n");
}

// These records are reported on standard output but do not change the exit status. The number in a
// message is the whole word, modifier included: reg_unary_not with mod=2 appears as 6002.
TEST(vcccg_Warnings, PrintedAndThePassGoesOn) {
  testkit::ScratchDir dir;
  dir.write("t.p1", p1("ptr_neg_equals\nptr_not_equals\nptr_zero_or_one_equals\nreg_unary_neg\n"
                       "reg_unary_not mod=2\nreg_unary_zero_or_one\ndefine_init_storage mod=7 \"_p\" \"0\"\n"
                       "define_uninit_storage mod=6 \"_q\"\ninit_block mod=7 \"_r\" dim=2\nend_of_file\n"));
  const auto r = vcccg(dir, {"t.p1"});
  EXPECT_EQ(r.exit_code, 0);
  // Three different pointer records share this one text, so the message does not tell which of
  // them was met.
  const std::string ptr = "'PTR_NEG__EQUALS' Routine not in Code Generator\n";
  EXPECT_EQ(r.out, ptr + ptr + ptr + "Unimplemented Code Generator Second Set Record Type = 5e00\n" +
                       "Unimplemented Code Generator Second Set Record Type = 6002\n" +
                       "Unimplemented Code Generator Second Set Record Type = 6200\n" +
                       "Unknown Define Storage Size in Code Generator = 7\n" +
                       "Unknown Define Storage Size in Code Generator = 6\n" +
                       "Unknown Block Storage Size in Code Generator = 7\n");
  // An unknown size leaves out just the size directive: the section, the label and the value or
  // count are still written, as in "_r:" followed by 2.
  EXPECT_EQ(body(dir.read("t.asm")), "\t\t.init_data\n_p:\t\t0\n\t\t.uninit_data\n_q:\t\n\t\t.init_data\n_r:\t2\n\t\t.program\n");
}

// An object of a user section named with the bank attribute lies in a bank: it gets its bank
// entry as the banked forms give one, before its own line in the section; a plain user
// section's object gets none.
TEST(vcccg_UserSections, ObjectsOfABankSectionGetTheirBankEntries) {
  // An entry's label is the object's name with '&' in place of the leading underscore, so _x gets
  // &x.
  const std::string entry_x = "\t\t.bank_table\n&x:\t\t.bankaddr\t_x\n\t\t.ends\n";
  const std::string entry_t = "\t\t.bank_table\n&t:\t\t.bankaddr\t_t\n\t\t.ends\n";
  const std::string entry_v = "\t\t.bank_table\n&v:\t\t.bankaddr\t_v\n\t\t.ends\n";
  // The number in brackets links an object to the section named under that number. Naming a
  // section writes nothing yet: the .section line of "plain" comes just before its first object,
  // although both names are given at the start.
  const auto t = translate(
      "user_section_name[4] \"bankram\" bank\nuser_section_name[3] \"plain\" none\n"
      "define_user_uninit_storage[4] mod=2 \"_x\"\nuser_block[4] mod=2 \"_t\" dim=5\n"
      "define_user_storage[4] mod=1 \"_v\" \"7\"\ndefine_user_uninit_storage[3] mod=2 \"_p\"\nend_of_file\n");
  EXPECT_EQ(t.status, 0);
  // The section line is written once for the three objects in bankram. The change from section 4
  // to section 3 goes through .program, and so does the end of the file.
  EXPECT_EQ(body(t.text), "bankram:\t\t.section\t\n" + entry_x + "_x:\t\t.ds\t2\n" + entry_t + "_t:\t\t.blkb\t5*2\n" +
                              entry_v + "_v:\t\t.byte\t7\n\t\t.program\nplain:\t\t.section\t\n_p:\t\t.ds\t2\n\t\t.program\n");
}

// A page-zero section holds 256 bytes: the object that would go past them is named and the
// translation fails, whatever form placed the bytes before it; plain sections have no such limit.
TEST(vcccg_PageZero, AnObjectPastPageZeroIsNamed) {
  // One translation: the records without their end record, the object the message must name, and
  // options, which default to none so that a case without them can leave them out.
  struct Case {
    const char* what;
    std::string records;
    std::string named;  // empty: the file fits
    std::vector<std::string> options = {};
  };
  // Prefix for the cases that place objects in user section 2; the page0 attribute is what makes
  // the limit apply.
  const std::string zp = "user_section_name[2] \"zp\" page0\n";
  // mod=3 takes 4 bytes, so the rows need 8*9*4 = 288. In the crossing case 255+1 = 256 still fits
  // and _c is named. Shared sections add up to 200+57 = 257. The string needs 5+1 bytes and fills
  // 250 up to 256, so one more character is too much; three words after 251 give 257. With -i,
  // 250+4+4 = 258 names _m, 128+64*2 = 256 fits and 128+65*2 = 258 does not.
  const Case cases[] = {
      {"a block of 256 bytes fits", zp + "user_block[2] mod=2 \"_a\" dim=128\n", ""},
      {"a block of 257 bytes", zp + "user_block[2] mod=1 \"_a\" dim=257\n", "_a"},
      {"rows of a block multiply", zp + "user_block[2] mod=3 \"_m\" dim=8 dim=9\n", "_m"},
      {"the object that crosses the end",
       zp + "user_block[2] mod=1 \"_a\" dim=255\ndefine_user_storage[2] mod=1 \"_b\" \"1\"\n"
            "define_user_uninit_storage[2] mod=2 \"_c\"\n",
       "_c"},
      {"page-zero sections share the page",
       zp + "user_section_name[3] \"zq\" page0\nuser_block[2] mod=1 \"_a\" dim=200\n"
            "user_block[3] mod=1 \"_b\" dim=57\n",
       "_b"},
      {"a string counts its characters",
       zp + "user_block[2] mod=1 \"_a\" dim=250\ndefine_user_storage[2] mod=1 \"_s\" \"\\\"abcde\\\",0\"\n"
            "define_user_storage[2] mod=1 \"_t\" \"\\\"x\\\"\"\n",
       "_t"},
      {"a list counts its items",
       zp + "user_block[2] mod=1 \"_a\" dim=251\ndefine_user_storage[2] mod=2 \"_w\" \"1, 2,_a+3\"\n", "_w"},
      {"a plain user section has no such limit", "user_block[2] mod=1 \"_a\" dim=1000\n", ""},
      // Internal data: initialised and uninitialised objects each in a page-zero section;
      // constants and banked objects elsewhere.
      {"internal uninitialised data", "uninit_block mod=2 \"_big\" dim=129\n", "_big", {"-i"}},
      {"internal initialised data",
       "init_block mod=1 \"_t\" dim=250\ndefine_init_storage mod=3 \"_l\" \"1\"\ndefine_init_storage mod=3 \"_m\" \"2\"\n",
       "_m", {"-i"}},
      {"internal data of 256 bytes in both sections",
       "uninit_block mod=1 \"_a\" dim=128\ninit_block mod=2 \"_b\" dim=64\n", "", {"-i"}},
      {"internal data past 256 bytes in both sections",
       "uninit_block mod=1 \"_a\" dim=128\ninit_block mod=2 \"_b\" dim=65\n", "_b", {"-i"}},
      {"constants of internal data", "const_block mod=1 \"_k\" dim=1000\n", "", {"-i"}},
      {"banked objects of internal data", "banked_uninit_block mod=1 \"_k\" dim=1000\n", "", {"-i"}},
      {"the same objects without -i", "uninit_block mod=2 \"_big\" dim=129\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::ScratchDir dir;
    dir.write("t.p1", p1(c.records + "end_of_file\n"));
    std::vector<std::string> args = c.options;
    args.emplace_back("t.p1");
    const auto r = vcccg(dir, args);
    // An empty name stands for a file that fits; such a run must also stay silent.
    if (c.named.empty()) {
      EXPECT_EQ(r.exit_code, 0) << r.out;
      EXPECT_EQ(r.out, "");
    } else {
      EXPECT_EQ(r.exit_code, 1);
      EXPECT_EQ(r.out, "Code Generator : Page Zero Overflow : " + c.named +
                           " does not fit in the 256 bytes of page zero\n");
      // The overflow can come after many good objects, so this also checks that the text produced
      // up to then does not stay as an output.
      EXPECT_FALSE(dir.exists("t.asm"));
    }
  }
}

// The limit counts the line end: 8191 semicolons and the newline make 8192 bytes and pass, one
// semicolon more fails.
TEST(vcccg_LineBuffer, ExactlyTheLimitIsNoOverflow) {
  for (const std::size_t size : {std::size_t{8192}, std::size_t{8193}}) {
    testkit::ScratchDir dir;
    std::string text(size - 1, ';');
    // The record is built from bytes so that the text's length is exact: the code word, the
    // semicolons, the newline, the closing zero, then the end word.
    dir.write("t.p1", hex_bytes("00 51") + text + hex_bytes("0a 00 00 cf"));
    const auto r = vcccg(dir, {"t.p1"});
    if (size == 8192) {
      EXPECT_EQ(r.exit_code, 0);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(body(dir.read("t.asm")), text + "\n");
    } else {
      EXPECT_EQ(r.exit_code, 1);
      // The overflow prints its own message and then the general one for a failed write, so both
      // are expected in this order.
      EXPECT_EQ(r.out, "\nCode Generator Output Buffer Overflow\n\nCode Generator : System Error.  Disk May Be Full\n\n");
      EXPECT_TRUE(dir.exists("t.p1"));
      EXPECT_FALSE(dir.exists("t.asm"));
    }
  }
}

// The table of values alone comes to about 38000 bytes, several times the 8192-byte line buffer,
// so it can succeed only if the buffer is emptied while the table is being written.
TEST(vcccg_LineBuffer, LongSwitchTablesAreFlushedCaseByCase) {
  std::string cases;
  // Each pair is a value and the number of its label, so " 7:7" sends the value 7 to ?SWL7.
  for (int i = 0; i < 3000; ++i) cases += " " + std::to_string(i) + ":" + std::to_string(i);
  const auto t = translate("switch_operation flags=0 default=1" + cases + "\nend_of_file\n");
  EXPECT_EQ(t.status, 0);
  // The last value shows that the table was not cut short, and the count loaded into x and y shows
  // that the cases were counted in full.
  EXPECT_NE(t.text.find("\t\t.word\t2999\n"), std::string::npos);
  EXPECT_NE(t.text.find("\t\tldx\t#.low.3000\n\t\tldy\t#.high.3000\n"), std::string::npos);
}

TEST(vcccg_DiskFull, ShortWriteKeepsTheInput) {
  testkit::ScratchDir dir;
  std::string listing;
  // Each record gives a line of 63 bytes: "; ", 60 letters and the newline. 200 of them make 12600
  // bytes, enough to run into the file size limit.
  for (int i = 0; i < 200; ++i) listing += "pass_through \"; " + std::string(60, 'x') + "\\n\"\n";
  dir.write("t.p1", p1(listing + "end_of_file\n"));
  testkit::RunOptions o;
  o.cwd = dir.path();
  // The file size limit's signal is ignored by the pass, so that the failing write reports it.
  const auto r = testkit::run_with_file_size_limit(testkit::program("vcccg"), {"t.p1"}, 4, o);
  // Signal 0 means that the process was not killed by the limit but came back from the failed
  // write and ended by itself.
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "\nCode Generator : System Error.  Disk May Be Full\n\n");
  // Neither t.asm nor a temporary with the part already written may stay, and the input is kept
  // for another run.
  EXPECT_EQ(dir.files(), std::vector<std::string>{"t.p1"});
}

}  // namespace

namespace {

using namespace vcccg_test;

// With -C, marker lines such as .f_call, .sw_start and .f_return stand among the instructions. The
// step back after the operand keeps _f current, so function_name and the calls use it. Bit 0 of a
// switch's flags says that there is a default: flags=0x01 default=2 leads to ?SWL2, while flags=0
// leads to the exit label ?BOL9. One case becomes a comparison; four cases become a table of
// values and a table of labels with the count 4.
TEST(vcccg_functions, DebugLinesOfCallsReturnsAndSwitches) {
  const auto t = translate(
      "operand \"_f\"\ndec_operand_number mod=1\nfunction_name\nreg_funct_arg_list 0 0 0 0 0\n"
      "rv_list args=0 temps=0 locals=0\nfunction_entry \"\" \"\"\n"
      "function_call\nindirect_funct_call\nbanked_funct_call\nindirect_banked_funct_call\n"
      "switch_operation flags=0x00 default=9 65535:1\n"
      "switch_operation flags=0x01 default=2 1:1 2:2 3:3 4:4\n"
      "switch_operation flags=0 default=9\n"
      "label \"?SWL1\"\nlabel \"?SWL2\"\nlabel \"?SWL3\"\nlabel \"?SWL4\"\nlabel \"?BOL9\"\n"
      "function_exit \"\" \"\"\nend_of_file\n",
      {"-C"});
  EXPECT_EQ(t.status, 0);
  // "bne +3" skips the three bytes of the jmp after it. The .extern lines at the end do not follow
  // the order of use: __switch_comparison stands before __banked_function_call, though the banked
  // calls come first in the code.
  const std::string expected =
      "_f:\t\t.equal\t$\n?ASC0:\t\t.equal\t0\n?TSC0:\t\t.equal\t0\n?LSC0:\t\t.equal\t0\n"
      "\t\t.f_call\t_f\n\t\tjsr\t_f\n"
      "\t\t.if_call\n\t\tjsr\t__indirect_call\n"
      "\t\tldx\t#.low.&f\n\t\tstx\t__addr_reg\n\t\tldx\t#.high.&f\n\t\tstx\t__addr_reg+1\n\t\t.bf_call\n"
      "\t\tjsr\t__banked_function_call\n"
      "\t\t.bf_call\n\t\tjsr\t__banked_function_call\n"
      // one case: value 0xFFFF as 65535, no default: the exit label
      "\t\t.sw_start\n\t\t.sw_case ?SWL1\n\t\tsec\n\t\tlda\t#.low.65535\n\t\tsbc\t__oper2\n\t\tsta\t__oper1\n"
      "\t\tlda\t#.high.65535\n\t\tsbc\t__oper2+1\n\t\tora\t__oper1\n\t\tbne\t+3\n\t\t.sw_jump\n\t\tjmp\t?SWL1\n"
      "\t\t.sw_case ?BOL9\n\t\t.sw_jump\n\t\tjmp\t?BOL9\n\t\t.sw_end\n"
      // four cases: the tables
      "\t\t.sw_start\n\t\t.const_data\n?CGL0:\t.word\t1\n\t\t.word\t2\n\t\t.word\t3\n\t\t.word\t4\n"
      "?CGL1:\t.word\t?SWL1\n\t\t.sw_case ?SWL1\n\t\t.word\t?SWL2\n\t\t.sw_case ?SWL2\n\t\t.word\t?SWL3\n"
      "\t\t.sw_case ?SWL3\n\t\t.word\t?SWL4\n\t\t.sw_case ?SWL4\n\t\t.program\n"
      "\t\tlda\t#.low.?CGL0\n\t\tsta\t__addr_reg\n\t\tlda\t#.high.?CGL0\n\t\tsta\t__addr_reg+1\n\t\t.sw_case ?SWL2\n"
      "\t\tldx\t#.low.4\n\t\tldy\t#.high.4\n\t\tlda\t#.low.?SWL2\n\t\tsta\t__oper1\n\t\tlda\t#.high.?SWL2\n"
      "\t\tsta\t__oper1+1\n\t\tjmp\t__switch_comparison\n\t\t.sw_end\n"
      // no case at all: straight to the exit label
      "\t\t.sw_start\n\t\t.sw_case ?BOL9\n\t\t.sw_jump\n\t\tjmp\t?BOL9\n\t\t.sw_end\n"
      "?SWL1:\t\t.equal\t$\n?SWL2:\t\t.equal\t$\n?SWL3:\t\t.equal\t$\n?SWL4:\t\t.equal\t$\n?BOL9:\t\t.equal\t$\n"
      "\t\t.f_return\n\t\trts\n"
      "\t\t.extern\t__indirect_call\n\t\t.extern\t__switch_comparison\n\t\t.extern\t__banked_function_call\n";
  const std::string debug_header = header;
  std::string b = t.text;
  const std::string start = "\t\t.symbols\n";
  // The text is cut in two steps, first through the .symbols line and then up to the function's
  // own label, so the comparison starts at "_f:" whatever the header holds.
  b.erase(0, b.find(start) + start.size());
  b.erase(0, b.find("_f:"));
  EXPECT_EQ(b, expected + end);
}

// A switch without case labels enters its body at the default label or leaves it at once; a
// switch on a long (type 3) compares the four bytes at the address in __oper2 with each case.
TEST(vcccg_functions, SwitchesWithoutCasesAndOnLongs) {
  // One switch: its records and the instructions expected for it, without the lines of the
  // surrounding function.
  struct Case {
    const char* what;
    std::string records;
    std::string code;
  };
  // The comparison for the value 5, whose bytes are 5, 0, 0, 0. Each eor gives zero for an equal
  // byte and the ora steps collect the differences in __oper1, so the result is zero only if all
  // four bytes agree. The last ora sets the flags for the bne directly and needs no sta after it.
  const std::string long_case_5 = lines({"ldy #0", "lda (__oper2),y", "eor #5", "sta __oper1", "iny", "lda (__oper2),y",
                                         "eor #0", "ora __oper1", "sta __oper1", "iny", "lda (__oper2),y", "eor #0",
                                         "ora __oper1", "sta __oper1", "iny", "lda (__oper2),y", "eor #0", "ora __oper1",
                                         "bne +3", "jmp ?SWL1"});
  // 100000 is 0x000186A0, so the bytes compared are 160, 134, 1 and 0; -2 is 0xFFFFFFFE, which
  // gives 254 and three times 255. Four cases on a word use the tables, but on a long they remain
  // a chain, and equal cases are not merged: 5:1 given four times is compared four times.
  const Case cases[] = {
      {"no case, no default: the exit label", "switch_operation flags=0x00 default=4", lines({"jmp ?BOL4"})},
      {"no case, a default", "switch_operation flags=0x01 default=3", lines({"jmp ?SWL3"})},
      {"a long value, bytes low first", "switch_operation mod=0x03 flags=0x00 default=2 100000:1 -2:2",
       lines({"ldy #0", "lda (__oper2),y", "eor #160", "sta __oper1", "iny", "lda (__oper2),y", "eor #134",
              "ora __oper1", "sta __oper1", "iny", "lda (__oper2),y", "eor #1", "ora __oper1", "sta __oper1", "iny",
              "lda (__oper2),y", "eor #0", "ora __oper1", "bne +3", "jmp ?SWL1", "ldy #0", "lda (__oper2),y",
              "eor #254", "sta __oper1", "iny", "lda (__oper2),y", "eor #255", "ora __oper1", "sta __oper1", "iny",
              "lda (__oper2),y", "eor #255", "ora __oper1", "sta __oper1", "iny", "lda (__oper2),y", "eor #255",
              "ora __oper1", "bne +3", "jmp ?SWL2", "jmp ?BOL2"})},
      {"a long value: a chain whatever the count", "switch_operation mod=0x03 flags=0x01 default=9 5:1 5:1 5:1 5:1",
       long_case_5 + long_case_5 + long_case_5 + long_case_5 + lines({"jmp ?SWL9"})},
  };
  // The labels the jumps name, so that the output assembles.
  const std::string targets = "\nlabel \"?SWL1\"\nlabel \"?SWL2\"\nlabel \"?SWL3\"\nlabel \"?SWL9\"\nlabel \"?BOL2\"\nlabel \"?BOL4\"";
  // The label records are translated too, so their lines have to follow the switch's code in the
  // expected text.
  const std::string target_lines =
      "?SWL1:\t\t.equal\t$\n?SWL2:\t\t.equal\t$\n?SWL3:\t\t.equal\t$\n?SWL9:\t\t.equal\t$\n?BOL2:\t\t.equal\t$\n"
      "?BOL4:\t\t.equal\t$\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(lines_in_function(c.records + targets, 0, 0, 0).code, c.code + target_lines);
  }
}

// The operand's sy_qual_flags=0x80 brings in the call of __interrupt_entry at the start. The two
// return records and the exit record together leave a single rts. The expected text declares both
// interrupt routines as external, though only the entry routine is called in this body.
TEST(vcccg_functions, ReturnsOfNothingAndInterruptFunctionsThatExit) {
  const auto t = translate(
      "operand \"_isr\" sy_qual_flags=0x80\ndec_operand_number mod=1\nfunction_name\nreg_funct_arg_list 0 0 0 0 0\n"
      "rv_list args=0 temps=0 locals=0\nfunction_entry \"\" \"\"\n"
      "operand \"0\"\ndec_operand_number mod=1\nfunction_return mod=1\nfunction_return_alt\n"
      "function_exit \"\" \"\"\nend_of_file\n");
  EXPECT_EQ(t.status, 0);
  EXPECT_EQ(body(t.text), "_isr:\t\t.equal\t$\n?ASC0:\t\t.equal\t0\n?TSC0:\t\t.equal\t0\n?LSC0:\t\t.equal\t0\n"
                          "\t\tjsr\t__interrupt_entry\n\t\trts\n"
                          "\t\t.extern\t__interrupt_entry\n\t\t.extern\t__interrupt_exit\n");
}

}  // namespace

namespace {

// The test above fixes the text of the -C lines; this one checks that the assembler accepts them
// among real code. The jumps and tables name labels 1 to 4 and ?BOL9, so the listing defines these
// as well.
TEST(vcccg_functions, DebugLinesAssemble) {
  const auto t = vcccg_test::translate(
      "external_alias \"_g\"\noperand \"_f\"\ndec_operand_number mod=1\nfunction_name\nreg_funct_arg_list 0 0 0 0 0\n"
      "rv_list args=0 temps=0 locals=0\nfunction_entry \"\" \"\"\noperand \"_g\"\ndec_operand_number mod=1\n"
      "function_call\nindirect_funct_call\nbanked_funct_call\nreset_operand_number\n"
      "switch_operation flags=0x00 default=9 65535:1\nswitch_operation flags=0x01 default=2 1:1 2:2 3:3 4:4\n"
      "label \"?SWL1\"\nlabel \"?SWL2\"\nlabel \"?SWL3\"\nlabel \"?SWL4\"\nlabel \"?BOL9\"\n"
      "function_exit \"\" \"\"\nend_of_file\n",
      {"-C"});
  EXPECT_EQ(t.status, 0);
  testkit::ScratchDir dir;
  EXPECT_EQ(vcccg_test::assemble(dir, "t", t.text), "");
}

}  // namespace

namespace {

// The strings a banked table of pointers is set to at file level have '?' labels, local to
// the assembler's scope between two normal labels. Their bank table entries wait for the next
// normal label (here _x), their .bankaddr lines first, so the table still sees the strings.
TEST(vcccg_Storage, BankEntriesOfLocalLabelsAtFileLevelWaitForTheNextNormalLabel) {
  // A definition with an empty name continues the object before it: the second pointer follows the
  // first without a label or an entry of its own. The strings come after the pointers that name
  // them, so ?PTS1 and ?PTS2 are forward references.
  const Translation t = translate(
      "define_banked_init_storage mod=0x0a \"_words\" \"?PTS1\"\n"
      "define_banked_init_storage mod=0x0a \"\" \"?PTS2\"\n"
      "define_banked_init_storage mod=0x01 \"?PTS1\" \"\\\"one\\\",0\"\n"
      "define_banked_init_storage mod=0x01 \"?PTS2\" \"\\\"two\\\",0\"\n"
      "define_banked_init_storage mod=0x01 \"_x\" \"1\"\n"
      "end_of_file\n");
  EXPECT_EQ(t.status, 0);
  // An entry takes 3 bytes. The two waiting entries are written first and named afterwards by
  // their distance back from the end: ?PTS1's begins 6 bytes before it and ?PTS2's 3 bytes.
  EXPECT_EQ(body(t.text),
            "\t\t.init_data\n"
            "\t\t.bank_table\n&words:\t\t.bankaddr\t_words\n\t\t.ends\n"
            "_words:\t\t.bankaddr\t?PTS1\n"
            "\t\t.bankaddr\t?PTS2\n"
            "?PTS1:\t\t.byte\t\"one\",0\n"
            "?PTS2:\t\t.byte\t\"two\",0\n"
            "\t\t.bank_table\n"
            "\t\t.bankaddr\t?PTS1\n\t\t.bankaddr\t?PTS2\n"
            "&PTS1:\t\t.equal\t$-6\n&PTS2:\t\t.equal\t$-3\n\t\t.ends\n"
            "\t\t.bank_table\n&x:\t\t.bankaddr\t_x\n\t\t.ends\n"
            "_x:\t\t.byte\t1\n"
            "\t\t.program\n");
  testkit::ScratchDir dir;
  // Assembling also proves that the '?' labels are still visible where their entries are written,
  // which comparing text cannot show.
  EXPECT_EQ(assemble(dir, "t", t.text), "");
}

}  // namespace

namespace {

// Static locals of one name in two functions under banked data: each one's bank entry takes
// its function's number, and the code reads each through its own entry.
TEST(vcccg_Storage, BankEntriesOfStaticLocalsCarryTheFunctionNumber) {
  // Both functions go into one listing because the numbers that keep the two entries apart count
  // the functions of a file.
  std::string listing;
  for (const char* name : {"_f", "_g"}) {
    listing += std::string("operand \"") + name +
               "\" sy_kind=0x08 sy_place_flags=0x10\ndec_operand_number mod=1\nfunction_name\n"
               "reg_funct_arg_list 0 0 0 0 0\nrv_list args=0 temps=0 locals=0\n";
    // The name is compared as a string, not as a pointer. The number follows the order of the
    // functions, and the labels ?TSC, ?LSC and ?BOF must carry it too.
    const std::string n = name == std::string("_f") ? "0" : "1";
    // The variable is defined after function_entry, so it belongs to that function; the load
    // through ld_oper1 afterwards is what makes the code refer to the entry.
    listing += "function_entry \"?TSC" + n + "\" \"?LSC" + n + "\"\n" +
               "define_banked_init_storage mod=0x02 \"?n\" \"10\"\nreset_operand_number\n"
               "operand \"?n\" sy_value_type=0x02 sy_place_flags=0x10\ndec_operand_number mod=1\nld_oper1 mod=0x02\n"
               "funct_exit_label \"?BOF" + n + "\"\nfunction_exit mod=0x02 \"?LSC" + n + "\" \"?TSC" + n + "\"\n";
  }
  listing += "end_of_file\n";
  const Translation t = translate(listing);
  EXPECT_EQ(t.status, 0);
  // Both sides are looked for: the load that uses an entry and the line that defines it. Here a
  // single entry waits in each function, so both lie at $-3.
  for (const char* line : {"\t\tlda\t#.low.&n_0\n", "\t\tlda\t#.low.&n_1\n", "&n_0:\t\t.equal\t$-3\n",
                           "&n_1:\t\t.equal\t$-3\n"}) {
    EXPECT_NE(t.text.find(line), std::string::npos) << line << t.text;
  }
  // A static local is private to its file, and so is its entry.
  EXPECT_EQ(t.text.find(".global\t&n_"), std::string::npos) << t.text;
  testkit::ScratchDir dir;
  EXPECT_EQ(assemble(dir, "t", t.text), "");
}

}  // namespace

namespace {

// A bank table entry is public exactly when its object is: a global record before or after the
// entry makes it public, and the entries of file statics (no global record) stay private, so
// that two modules each with "static int s;" go into one library.
TEST(vcccg_Storage, BankEntriesArePublicOnlyWithTheirObjects) {
  // The three objects cover the possible orders: _early is made global before its definition,
  // _late after it, and _s not at all.
  const Translation t = translate(
      "global \"_early\"\n"
      "define_banked_init_storage mod=0x02 \"_early\" \"1\"\n"
      "define_banked_init_storage mod=0x02 \"_late\" \"2\"\n"
      "define_banked_init_storage mod=0x02 \"_s\" \"3\"\n"
      "global \"_late\"\n"
      "end_of_file\n");
  EXPECT_EQ(t.status, 0);
  // When the global record came first, the entry is made public right where it is defined.
  EXPECT_NE(t.text.find("\t\t.global\t&early\n&early:"), std::string::npos) << t.text;
  // When the entry is already written, the later global record makes the object and its entry
  // public together.
  EXPECT_NE(t.text.find("\t\t.global\t_late\n\t\t.global\t&late\n"), std::string::npos) << t.text;
  EXPECT_EQ(t.text.find("\t\t.global\t&s\n"), std::string::npos) << t.text;
  testkit::ScratchDir dir;
  EXPECT_EQ(assemble(dir, "t", t.text), "");
}

// Two modules with a file static and a static local of the same names, each with its bank entry,
// go into one library: only the public names of each meet there.
TEST(vcccg_Storage, ModulesWithStaticsOfOneNameShareALibrary) {
  // One directory serves both modules, since the library tool has to find both object files in it.
  testkit::ScratchDir dir;
  for (const char* name : {"one", "two"}) {
    // Only _one and _two get a global record. The names _s, ?n and _f are the same in both
    // modules, and a public entry for one of them would clash when the second module is added.
    const Translation t = translate(std::string("global \"_") + name + "\"\n" +
                                    "define_banked_init_storage mod=0x02 \"_" + name + "\" \"1\"\n"
                                    "define_banked_init_storage mod=0x02 \"_s\" \"2\"\n"
                                    "operand \"_f\" sy_kind=0x08 sy_link_flags=0x10 sy_place_flags=0x10\n"
                                    "dec_operand_number mod=1\nfunction_name\n"
                                    "reg_funct_arg_list 0 0 0 0 0\nrv_list args=0 temps=0 locals=0\n"
                                    "function_entry \"?TSC0\" \"?LSC0\"\n"
                                    "define_banked_init_storage mod=0x02 \"?n\" \"10\"\n"
                                    "funct_exit_label \"?BOF0\"\nfunction_exit mod=0x02 \"?LSC0\" \"?TSC0\"\n"
                                    "end_of_file\n");
    // Fatal checks, because without both object files the library run below would fail for a
    // reason that has nothing to do with names.
    ASSERT_EQ(t.status, 0);
    ASSERT_EQ(assemble(dir, name, t.text), "") << t.text;
  }
  testkit::RunOptions o;
  o.cwd = dir.path();
  // The log lies beside the scratch directory, not in it, so it has to be removed by hand.
  const std::string log = dir.path().string() + ".log";
  o.set_env = {{"PPTERM", "script"}, {"PPLOG", log}};
  o.unset_env = {"PANELS", "SIM_EXIT"};
  const testkit::RunResult r =
      testkit::run(testkit::program("vlib"), {"lib", "add", "one", "one.obj", "add", "two", "two.obj", "exit"}, o);
  // The transcript is read before the log is deleted, and is then shown with the checks that fail.
  const std::string transcript = testkit::read_file(log);
  std::filesystem::remove(log);
  EXPECT_EQ(r.exit_code, 0) << r.out << transcript;
  // The message is looked for in the transcript as well, so that a clash reported there does not
  // rest on the exit status alone.
  EXPECT_EQ(transcript.find("Multiple Defined Global Symbol"), std::string::npos) << transcript;
  EXPECT_TRUE(dir.exists("lib.lib"));
}

}  // namespace
