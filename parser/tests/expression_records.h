// A compact text of the records an expression wrote, for in-process expression tests: words in
// hex, second and third set words after "B9:" and "BE:", operand records as op "text", texts
// quoted after their word; entries separated by single blanks.
#pragma once

#include <cstdio>
#include <string>

#include "formats/record_reader.h"
#include "parser/frame/parser.h"

namespace vccpa::testing_support {

inline std::string records_text(const formats::Bytes& code) {
  formats::Bytes data = code;
  data.push_back(0x00);
  data.push_back(0xCF);
  formats::RecordReader reader(data, formats::ReaderOptions{});
  std::string out;
  for (;;) {
    formats::Record r;
    const formats::ReadStatus s = reader.next(r);
    if (s == formats::ReadStatus::error) return out + " <unreadable: " + reader.error() + ">";
    if (s == formats::ReadStatus::end) break;
    if (!out.empty()) out += ' ';
    char word[16];
    std::snprintf(word, sizeof word, "%04X", static_cast<unsigned>(r.word()));
    if (r.code == 0x43 && r.set == formats::CodeSet::primary) {
      out += "op \"" + r.texts.at(0) + "\"";
      continue;
    }
    if (r.set == formats::CodeSet::second) out += "B9:";
    if (r.set == formats::CodeSet::third) out += "BE:";
    out += word;
    for (const std::string& t : r.texts) out += " \"" + t + "\"";
  }
  return out;
}

}  // namespace vccpa::testing_support
