// Tests of the I/O ports: input files, random bytes, the keyboard, output collection, redirection and undo.
#include "simulator/machine/ports.h"

#include <unistd.h>

#include <deque>

#include "simulator/machine/tests/periphery_fixture.h"

namespace vsim::testing {
namespace {

// Runs port reads and writes the way an instruction does, through read_byte and write_byte, on a
// machine whose I/O window is 0x8000 to 0x80FF. SetUp must install the hooks that tie the machine
// to the port table and define the window before a port can be assigned. Input comes from a file,
// the keyboard or random bytes. Output passes through a ring that keeps the last 49 bytes for
// undo, then through a 1024-byte block into a file, unless the port is redirected straight to one.
// Tables are indexed by port address minus io_low, and close_ports writes out what is still held.
class machine_periphery_Ports : public machine_periphery {
 protected:
  void SetUp() override {
    machine_periphery::SetUp();
    // The old directory has to be saved before the change, since TearDown returns to it.
    ASSERT_TRUE(::getcwd(old_cwd, sizeof old_cwd));
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);  // unnamed port output files go to the current directory
    install_port_hooks(m, ports);
    m.sim_state.io_limits_defined = 1;
    m.sim_state.io_low = 0x8000;
    m.sim_state.io_high = 0x80FF;
  }
  // Leaves the scratch directory while the fixture, and dir with it, still exists; gtest destroys
  // the fixture only after TearDown.
  void TearDown() override { ASSERT_EQ(::chdir(old_cwd), 0); }

  // Bytes delivered by n reads of a port through the checked read of an instruction.
  std::vector<std::uint8_t> read_port(std::uint32_t address, int n) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < n; ++i) {
      // read_byte returns 1 for success and leaves the byte in the operand. EXPECT is used because
      // gtest's ASSERT macros can't be used in a function that returns a value.
      EXPECT_EQ(read_byte(m, address), 1);
      out.push_back(m.exec.operand.byte);
    }
    return out;
  }
  // Picks the lines logged as field_message2 out of the whole log, in order, so boxed errors don't
  // disturb the count.
  std::vector<std::string> two_line_messages() const {
    std::vector<std::string> out;
    for (const logged_message& l : m.message_log) {
      if (l.field == field_message2) out.push_back(l.text);
    }
    return out;
  }

  char old_cwd[4096] = {};
  port_table ports;
};

using bytes = std::vector<std::uint8_t>;

TEST_F(machine_periphery_Ports, TextInputDigitsAreCharactersAndBackslashGivesAValue) {
  for (const char* eol : {"\n", "\r\n"}) {
    SCOPED_TRACE(eol[0] == '\r' ? "CR LF" : "LF");
    // The file holds the characters 41 42, a line end, then a backslash with 0A. Digits are
    // delivered as typed, 0x34 0x31 0x34 0x32, the backslash pair as the single value 0x0A, and
    // the space and line ends not at all.
    dir.write("in.txt", std::string("41 42") + eol + "\\0A" + eol);
    ASSERT_EQ(assign_port_input(m, ports, 0x8000, (dir / "in.txt").string(), false), 0);
    EXPECT_EQ(read_port(0x8000, 6), (bytes{0x34, 0x31, 0x34, 0x32, 0x0A, 0x34}));  // a short file starts again
    EXPECT_EQ(gt_byte(m, 0x8000), 0x34);  // the byte is also in memory at the port
    // The read leaves its kind and full port address in p_state, which is what a later undo_src
    // works from.
    EXPECT_EQ(m.p_state.undo_src_kind, undo_port);
    EXPECT_EQ(m.p_state.undo_src_addr, 0x8000);
  }
}

TEST_F(machine_periphery_Ports, BinaryInputRepeatsAShortFileAndEndsALongOne) {
  // 0A and 20 would be a line end and a space in a text file; in binary mode they are delivered
  // like other bytes.
  dir.write("three.bin", testkit::hex_bytes("01 0a 20"));
  ASSERT_EQ(assign_port_input(m, ports, 0x8001, (dir / "three.bin").string(), true), 0);
  EXPECT_EQ(read_port(0x8001, 7), (bytes{1, 0x0A, 0x20, 1, 0x0A, 0x20, 1}));

  std::string long_file(1500, '\0');
  // A period of 251 doesn't divide a power of two, so a block of such a size delivered twice or
  // skipped would shift the pattern and be noticed.
  for (std::size_t i = 0; i < long_file.size(); ++i) long_file[i] = static_cast<char>(i % 251);
  dir.write("long.bin", long_file);
  ASSERT_EQ(assign_port_input(m, ports, 0x8002, (dir / "long.bin").string(), true), 0);
  const bytes got = read_port(0x8002, 1500);
  for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], i % 251) << i;
  // All 1500 bytes are used up, and unlike the three-byte file this one doesn't start again: the
  // next read returns 0 and reports an error.
  EXPECT_EQ(read_byte(m, 0x8002), 0);
  EXPECT_EQ(last_message(), boxed("Error Reading Port File"));
}

TEST_F(machine_periphery_Ports, InputAssignmentFailures) {
  EXPECT_EQ(assign_port_input(m, ports, 0x8000, (dir / "none.in").string(), true), 1);
  EXPECT_EQ(last_message(), boxed("Cannot Open Port File : " + (dir / "none.in").string()));
  // The table may not have grown at all after a failed assignment, so its size is tested before
  // entry 0 is looked at.
  EXPECT_EQ(ports.pdata_in.size() > 0 ? ports.pdata_in[0].get() : nullptr, nullptr);  // released again
  dir.write("empty.in", "");
  EXPECT_EQ(assign_port_input(m, ports, 0x8000, (dir / "empty.in").string(), true), 1);
  EXPECT_EQ(last_message(), boxed("Error Reading Port File"));
  // The file is the empty one that just gave a read error, yet the message is about the address:
  // the window is checked before the file's content.
  EXPECT_EQ(assign_port_input(m, ports, 0x9000, (dir / "empty.in").string(), true), 1);
  EXPECT_EQ(last_message(), boxed("Address is outside of Port I/O limits"));
  // 0x8000 is inside io_low and io_high, but these count only while io_limits_defined is set.
  m.sim_state.io_limits_defined = 0;
  EXPECT_EQ(assign_port_input(m, ports, 0x8000, (dir / "empty.in").string(), true), 1);
  EXPECT_EQ(last_message(), boxed("Port I/O limits Are Not Defined"));
}

TEST_F(machine_periphery_Ports, UnassignedPortWarnsOnceThenGivesRandomBytes) {
  read_port(0x8010, 3);
  const std::vector<std::string> first = {message2_line("No input file assigned for Port 8010H"),
                                          message2_line("Getting random bytes")};
  EXPECT_EQ(two_line_messages(), first);
  read_port(0x8020, 1);
  read_port(0x8020, 1);
  read_port(0x8010, 1);
  // Six lines are three pairs: port 8010H, port 8020H, and 8010H once more on the return to it.
  // Repeated reads of the same port in a row add no further pair.
  EXPECT_EQ(two_line_messages().size(), 6u);
  EXPECT_EQ(two_line_messages()[2], message2_line("No input file assigned for Port 8020H"));
}

TEST_F(machine_periphery_Ports, UndoOfAReadDeliversTheSameByteAgain) {
  dir.write("in.bin", testkit::hex_bytes("11 22 33 44"));
  ASSERT_EQ(assign_port_input(m, ports, 0x8000, (dir / "in.bin").string(), true), 0);
  EXPECT_EQ(read_port(0x8000, 2), (bytes{0x11, 0x22}));
  // Takes back only the latest read, so 0x22 is delivered again and 0x11 is not.
  undo_src(m);
  EXPECT_EQ(read_port(0x8000, 2), (bytes{0x22, 0x33}));
}

// The ring gives back at most 49 bytes of a file, and takes back at most 49 written bytes;
// undo asks before it takes back a port byte.
TEST_F(machine_periphery_Ports, UndoOfPortBytesIsPossibleWithinTheRing) {
  std::string input;
  // Each byte equals its position in the file, so the values read later show directly where the
  // read position stands.
  for (int i = 0; i < 100; ++i) input += static_cast<char>(i);
  dir.write("in.bin", input);
  ASSERT_EQ(assign_port_input(m, ports, 0x8000, (dir / "in.bin").string(), true), 0);
  // The undo entries are built by hand, with just a kind and an address, so undo_possible can be
  // asked about a port without executing an instruction.
  processor_state read_entry;
  read_entry.undo_src_kind = undo_port;
  read_entry.undo_src_addr = 0x8000;
  processor_state write_entry;
  write_entry.undo_dest_kind = undo_port;
  write_entry.undo_dest_addr = 0x8001;
  EXPECT_FALSE(undo_possible(m, read_entry)) << "nothing read yet";
  // After 60 reads the position is 60; taking back 49 moves it to 11, which is why the next two
  // bytes are 11 and 12.
  read_port(0x8000, 60);
  for (int i = 0; i < 49; ++i) {
    ASSERT_TRUE(undo_possible(m, read_entry)) << i;
    port_unread(m, ports, 0x8000);
  }
  EXPECT_FALSE(undo_possible(m, read_entry)) << "the 50th byte back is gone";
  EXPECT_EQ(read_port(0x8000, 2), (bytes{11, 12}));
  // The two reads just made put bytes within reach of an undo again.
  EXPECT_TRUE(undo_possible(m, read_entry));

  // Of the 60 bytes, the first 11 have moved on to the output block and 49 are in the ring, so
  // exactly 49 can be taken back.
  for (int i = 0; i < 60; ++i) ASSERT_EQ(write_byte(m, 0x8001, static_cast<std::uint32_t>(i)), 1);
  for (int i = 0; i < 49; ++i) {
    ASSERT_TRUE(undo_possible(m, write_entry)) << i;
    port_unwrite(m, ports, 0x8001);
  }
  EXPECT_FALSE(undo_possible(m, write_entry)) << "the 50th byte has left the ring";

  // Keyboard bytes are read again after an undo.
  ASSERT_EQ(redirect_port_input(m, ports, 0x8002), 0);
  read_entry.undo_src_addr = 0x8002;
  // Holds before a single key has been read on this port, unlike the file port above.
  EXPECT_TRUE(undo_possible(m, read_entry));
}

TEST_F(machine_periphery_Ports, KeyboardInput) {
  // Seven reads use up all 13 keys: the backslash with 4 and 1 gives 0x41; G and 1 are both
  // consumed before the pair is rejected, and then 4 and 2 complete the same backslash as 0x42.
  // ESC, Enter and 3 are delivered as 27, 13 and 3.
  std::deque<int> keys = {'A', '\\', '4', '1', '\\', 'G', '1', '4', '2', port_key_esc, port_key_enter, 3, 'z'};
  std::vector<std::string> histories;
  m.hooks.port_console = [&](machine&, std::uint32_t port, std::string_view history) {
    EXPECT_EQ(port, 0x8005u);
    histories.emplace_back(history);
    if (keys.empty()) return no_key;
    const int key = keys.front();
    keys.pop_front();
    return key;
  };
  ASSERT_EQ(redirect_port_input(m, ports, 0x8005), 0);
  // The index is the distance from io_low, 0x8005 - 0x8000, while the hook gets the full port
  // address.
  EXPECT_EQ(m.flags.redirect_input_index, 5);
  EXPECT_EQ(read_port(0x8005, 7), (bytes{'A', 0x41, 0x42, 27, 13, 3, 'z'}));
  EXPECT_EQ(last_message(), boxed("Illegal Input"));
  EXPECT_EQ(histories[1], "A");
  EXPECT_EQ(histories[4], "A\\41");
  EXPECT_EQ(histories[7], "A\\41\\");  // the illegal pair is asked again
  // What was typed before z, up to and including the key 3, is no longer in the line.
  EXPECT_EQ(ports.keyboard_line, "z");

  // With no one at the keyboard the read fails and the run stops.
  EXPECT_EQ(read_byte(m, 0x8005), 0);
  EXPECT_EQ(m.flags.cmd_state, 1);
}

// ESC among a backslash's two digits leaves them and is the byte typed; no key among them
// fails the read instead of asking again for ever.
TEST_F(machine_periphery_Ports, KeyboardEscapeAndTheEndOfKeysInsideTheDigits) {
  // The first ESC comes right after a backslash, the second after one digit; each read yields 27.
  // The last backslash gets one digit and then no key, so the third read fails.
  std::deque<int> keys = {'\\', port_key_esc, '\\', '4', port_key_esc, '\\', '4'};
  m.hooks.port_console = [&](machine&, std::uint32_t, std::string_view) {
    if (keys.empty()) return no_key;
    const int key = keys.front();
    keys.pop_front();
    return key;
  };
  ASSERT_EQ(redirect_port_input(m, ports, 0x8000), 0);
  EXPECT_EQ(read_port(0x8000, 2), (bytes{27, 27}));
  // The abandoned backslashes and the digit have been removed from the line; only the two ESC
  // bytes remain.
  EXPECT_EQ(ports.keyboard_line, "\x1b\x1b");
  EXPECT_EQ(read_byte(m, 0x8000), 0);
  EXPECT_EQ(m.flags.cmd_state, 1);
  EXPECT_TRUE(keys.empty());
}

TEST_F(machine_periphery_Ports, KeyboardLineKeepsItsLast259Characters) {
  m.hooks.port_console = [](machine&, std::uint32_t, std::string_view history) {
    EXPECT_LE(history.size(), port_history_shown);
    // The key depends only on the length of the history passed in, so the supply never ends and
    // 300 reads can overfill the line.
    return static_cast<int>('a' + history.size() % 26);
  };
  ASSERT_EQ(redirect_port_input(m, ports, 0x8000), 0);
  read_port(0x8000, 300);
  EXPECT_EQ(ports.keyboard_line.size(), port_keyboard_line_max);
}

TEST_F(machine_periphery_Ports, OutputIsCollectedBehindTheUndoRing) {
  // Forty-nine bytes stay in the ring, so the 50th write pushes the oldest, value 0, into the
  // block.
  for (int i = 0; i < 50; ++i) ASSERT_EQ(write_byte(m, 0x8000, static_cast<std::uint32_t>(i)), 1);
  // A borrowed pointer: the port table owns the buffer, so b must not be used after close_ports.
  port_buffer* b = ports.pdata_out.at(0).get();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->port_block_pos, 1);
  EXPECT_EQ(b->port_block[0], 0);
  EXPECT_EQ(gt_byte(m, 0x8000), 49);
  EXPECT_EQ(m.p_state.undo_dest_kind, undo_port);
  EXPECT_FALSE(dir.exists("port8000.out"));

  // 1024 bytes collected and another to go in: the block is written out.
  for (int i = 50; i < 1073; ++i) write_byte(m, 0x8000, static_cast<std::uint32_t>(i & 0xFF));
  EXPECT_EQ(b->port_block_pos, 1024);
  EXPECT_FALSE(dir.exists("port8000.out"));
  write_byte(m, 0x8000, 1073 & 0xFF);
  ASSERT_TRUE(dir.exists("port8000.out"));
  EXPECT_EQ(dir.read("port8000.out").size(), 1024u);

  // Undo takes the last byte back; at the end the rest follows in order.
  undo_dest(m);
  close_ports(m, ports);
  const std::string out = dir.read("port8000.out");
  // Of 1074 bytes written, one was undone: 1024 came from the full block, 1 from the new block and
  // 48 from the ring.
  ASSERT_EQ(out.size(), 1073u);
  for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(static_cast<std::uint8_t>(out[i]), i & 0xFF) << i;
}

TEST_F(machine_periphery_Ports, UndoOfWritesStopsAtAnEmptyRing) {
  write_byte(m, 0x8003, 'a');
  write_byte(m, 0x8003, 'b');
  // Only two bytes can be taken back; the other two calls find the ring empty and must leave it
  // usable for the next write.
  for (int i = 0; i < 4; ++i) undo_dest(m);
  write_byte(m, 0x8003, 'c');
  // Saving writes only bytes that have left the ring, so those still open to undo stay there.
  // close_ports empties the ring as well.
  save_port_output(m, ports);
  EXPECT_FALSE(dir.exists("port8003.out"));  // nothing has left the ring yet
  close_ports(m, ports);
  EXPECT_EQ(dir.read("port8003.out"), "c");
}

TEST_F(machine_periphery_Ports, RedirectedOutputGoesStraightToItsFile) {
  const std::string first = (dir / "first.txt").string();
  const std::string second = (dir / "second.txt").string();
  ASSERT_EQ(assign_port_output(m, ports, 0x8001, first), 0);
  EXPECT_EQ(m.flags.redirect_output_index, 1);
  // The byte can be read from the file at once, without a save or close, because redirected output
  // isn't held in the ring.
  write_byte(m, 0x8001, 'x');
  EXPECT_EQ(dir.read("first.txt"), "\nRedirected Output From Port 8001\n\nx");

  // A second redirection closes the first file; the first port keeps its name and collects.
  ASSERT_EQ(assign_port_output(m, ports, 0x8002, second), 0);
  EXPECT_EQ(dir.read("first.txt"), "\nRedirected Output From Port 8001\n\nx\n");
  // Port 8001 is back to collecting, so y and z reach first.txt only at close_ports, behind the
  // line end written when its redirection ended. The q goes directly to second.txt.
  write_byte(m, 0x8001, 'y');
  write_byte(m, 0x8002, 'q');
  write_byte(m, 0x8001, 'z');
  close_ports(m, ports);
  EXPECT_EQ(dir.read("first.txt"), "\nRedirected Output From Port 8001\n\nx\nyz");
  EXPECT_EQ(dir.read("second.txt"), "\nRedirected Output From Port 8002\n\nq\n");

  EXPECT_EQ(assign_port_output(m, ports, 0x9000, second), 1);
  EXPECT_EQ(last_message(), boxed("Address is outside of Port I/O limits"));
  EXPECT_EQ(assign_port_output(m, ports, 0x8003, (dir / "no/such/dir").string()), 1);
  EXPECT_EQ(last_message(), boxed("Cannot Open Port File : " + (dir / "no/such/dir").string()));
}

TEST_F(machine_periphery_Ports, FailedOutputFileDropsTheBlockInsteadOfOverflowing) {
  // The first write creates the buffer; only then is there a file name to replace with one that
  // can't be opened.
  write_byte(m, 0x8004, 0);
  ports.pdata_out.at(4)->port_file_name = (dir / "no/such/dir/out").string();
  // About 2950 bytes leave the ring, enough to fill the 1024-byte block more than twice, so
  // collecting has to go on after a failed write-out without passing the end of the block.
  for (int i = 0; i < 3000; ++i) write_byte(m, 0x8004, 1);
  EXPECT_EQ(last_message(), boxed("Cannot Open Port Output File"));
  EXPECT_LE(ports.pdata_out.at(4)->port_block_pos, port_block_size);
}

// A window wider than 256 ports: the tables follow the window.
TEST_F(machine_periphery_Ports, WideWindowsAreSafe) {
  m.sim_state.io_low = 0x0000;
  m.sim_state.io_high = 0xFFFF;
  write_byte(m, 0xF123, 0x77);
  // The table grows to the highest port used plus one, not to the full 0x10000 of the window.
  EXPECT_EQ(ports.pdata_out.size(), 0xF124u);
  dir.write("in.bin", "\x5A");
  // 0xFFFF is the last port of the window and so the largest index an input table can need.
  ASSERT_EQ(assign_port_input(m, ports, 0xFFFF, (dir / "in.bin").string(), true), 0);
  EXPECT_EQ(read_port(0xFFFF, 1), (bytes{0x5A}));
  close_ports(m, ports);
  // The single byte was still in the ring, so close_ports creates the file; the address in its
  // name is in lower-case hex.
  EXPECT_EQ(dir.read("portf123.out"), "\x77");
}

}  // namespace
}  // namespace vsim::testing
