// The assembler's state: one record per concern, gathered so a run starts from a clean state.
#pragma once

#include "assembler/debug_directives.h"
#include "assembler/conditionals.h"
#include "assembler/driver.h"
#include "assembler/expression.h"
#include "assembler/host.h"
#include "assembler/line_loop.h"
#include "assembler/listing.h"
#include "assembler/macros.h"
#include "assembler/messages.h"
#include "assembler/mnemonics.h"
#include "assembler/module_directives.h"
#include "assembler/object_writer.h"
#include "assembler/option_directives.h"
#include "assembler/options.h"
#include "assembler/sections.h"
#include "assembler/source.h"
#include "assembler/symbols.h"

namespace vasm {

// Lets the handlers work together through one object passed by reference: a directive reads
// src.line at line.cursor, looks names up in sym and leaves its bytes in obj.line for the object
// writer.
struct Assembler {
  Switches sw;
  Console console;
  PassState pass;
  ErrorLatch latch;
  SourceFiles src;
  SymbolTable sym;
  Sections sect;
  LineState line;
  ObjectWriter obj;
  Listing lst;
  OperandTables ops;
  ExprSettings expr_settings;
  ExprState expr;
  InstructionSet isa;
  MacroState mac;
  CompilerDebug dbg;
  CondState cond;
  ModuleState mod;
  OptionState opt;

  // A view and not a copy: fetch it again once src.line holds another line.
  std::string_view source_line() const { return src.line; }
};

}  // namespace vasm
