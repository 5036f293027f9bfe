// The run corpus under each memory model (-b, -md, -mc, -ml), internal data (-i) and large
// data with internal data (-md -i), compiled as it is and with the pre-optimizer off, on the banked test machine. Each program must
// return 0 both ways, unless the model list (model_outcomes.txt beside the corpus) names it
// for that model: a refusal must be refused both ways with the message the line names, and a
// known fault must not be right both ways (a listed fault that has become right fails, so
// that its line goes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/crun/crun.h"
#include "tools/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

// A model is the parser options it stands for, as the model list writes them ("-md -i").
const std::vector<std::string> models = {"-b", "-md", "-mc", "-ml", "-i", "-md -i"};

std::vector<std::string> model_options(const std::string& model) {
  std::vector<std::string> options;
  std::istringstream words(model);
  for (std::string w; words >> w;) options.push_back(w);
  return options;
}

const std::vector<std::string> built_programs = {
#include "corpus_names.inc"
};

fs::path corpus_dir() { return testkit::source_path("tools/crun/tests/corpus"); }

// One line of the model list: "MODEL PROGRAM refused "MESSAGE" REASON" or
// "MODEL PROGRAM fault REASON", where MODEL is one or more options ("-md -i").
struct Expectation {
  bool refused = false;
  std::string message;  // refused: a text the refusal's messages contain
  std::string reason;
  int line = 0;
};

struct ModelList {
  std::map<std::pair<std::string, std::string>, Expectation> lines;
  std::vector<std::string> problems;  // lines that do not have the form, or name nothing known
};

std::string trimmed(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.erase(0, 1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}

ModelList read_model_list() {
  ModelList list;
  std::istringstream in(testkit::read_file(corpus_dir() / "model_outcomes.txt"));
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (trimmed(text).empty() || trimmed(text)[0] == '#') continue;
    std::istringstream words(text);
    // The model's options are the leading words that begin with '-'.
    std::string model, program, kind;
    for (std::string w; words >> w;) {
      if (w[0] != '-') {
        program = w;
        break;
      }
      model += (model.empty() ? "" : " ") + w;
    }
    words >> kind;
    std::string rest;
    std::getline(words, rest);
    rest = trimmed(rest);
    Expectation e;
    e.line = number;
    const auto problem = [&](const std::string& what) {
      list.problems.push_back("line " + std::to_string(number) + ": " + what + ": " + text);
    };
    if (std::find(models.begin(), models.end(), model) == models.end()) {
      problem("not a model of the test");
      continue;
    }
    if (std::find(built_programs.begin(), built_programs.end(), program) == built_programs.end()) {
      problem("no such corpus program");
      continue;
    }
    if (kind == "refused") {
      e.refused = true;
      if (rest.size() < 2 || rest[0] != '"' || rest.find('"', 1) == std::string::npos) {
        problem("a refusal names its message in double quotes");
        continue;
      }
      const std::size_t close = rest.find('"', 1);
      e.message = rest.substr(1, close - 1);
      e.reason = trimmed(rest.substr(close + 1));
    } else if (kind == "fault") {
      e.reason = rest;
    } else {
      problem("the third word is refused or fault");
      continue;
    }
    if (e.reason.empty()) {
      problem("the line gives no reason");
      continue;
    }
    if (!list.lines.emplace(std::make_pair(model, program), e).second) problem("the same model and program again");
  }
  return list;
}

// A run's outcome on one line, as the model list names it: the first line of the
// description, and for a program a pass refused, the first line of that pass's messages after
// the pass's name ("did not compile: vccpa: MESSAGE").
std::string outcome_line(const crun::Result& r) {
  const std::string text = crun::describe(r);
  const std::size_t end = text.find('\n');
  std::string line = text.substr(0, end);
  if (r.outcome != crun::Outcome::did_not_compile || end == std::string::npos) return line;
  std::istringstream rest(text.substr(end + 1));
  for (std::string message; std::getline(rest, message);) {
    message = trimmed(message);
    if (!message.empty()) return line + " " + message;
  }
  return line;
}

const ModelList& model_list() {
  static const ModelList list = read_model_list();
  return list;
}

struct ModelRun {
  std::string model;
  std::string program;
};

class ModelCorpus : public testing::TestWithParam<ModelRun> {};

TEST_P(ModelCorpus, RightBothWaysOrAsListed) {
  const ModelRun& run = GetParam();
  const fs::path file = corpus_dir() / (run.program + ".c");
  const auto found = model_list().lines.find({run.model, run.program});
  const Expectation* listed = found == model_list().lines.end() ? nullptr : &found->second;
  std::string outcomes;
  bool all_right = true;
  for (const bool optimise : {true, false}) {
    crun::Options options;
    options.optimise = optimise;
    // The banked models reach banked data and code through the run-time routines, which
    // takes a long program up to about four times the instructions of the default model.
    options.max_instructions = 20'000'000;
    options.parser_options = model_options(run.model);
    const crun::Result r = crun::run_file(file.string(), options);
    const std::string line = outcome_line(r);
    outcomes += std::string(optimise ? "  as compiled: " : "  with -1: ") + line + "\n";
    all_right = all_right && r.outcome == crun::Outcome::right;
    if (listed == nullptr) {
      EXPECT_EQ(r.outcome, crun::Outcome::right) << run.model << " " << run.program << ": " << line;
    } else if (listed->refused) {
      // The test machine's layout refuses internal data past its page-zero room as the passes
      // refuse what breaks the compiler's rules.
      const bool layout_refusal = r.outcome == crun::Outcome::did_not_assemble && r.detail.starts_with("does not fit");
      EXPECT_TRUE(r.outcome == crun::Outcome::did_not_compile || layout_refusal)
          << run.model << " " << run.program << " is listed as refused: " << line;
      EXPECT_NE(r.detail.find(listed->message), std::string::npos)
          << run.model << " " << run.program << " is refused without \"" << listed->message << "\": " << r.detail;
    }
  }
  if (listed != nullptr && !listed->refused) {
    EXPECT_FALSE(all_right) << run.model << " " << run.program << " is listed (line " << listed->line
                            << ") as a known fault but is right both ways: remove the line";
  }
  std::cout << run.model << " " << run.program << (listed ? (listed->refused ? " (listed refusal)" : " (listed fault)") : "")
            << "\n"
            << outcomes;
}

std::vector<ModelRun> all_runs() {
  std::vector<ModelRun> runs;
  for (const std::string& model : models) {
    for (const std::string& program : built_programs) runs.push_back({model, program});
  }
  return runs;
}

std::string run_name(const testing::TestParamInfo<ModelRun>& info) {
  // "-md -i" names its runs md_i_PROGRAM.
  std::string name;
  for (const std::string& o : model_options(info.param.model)) name += o.substr(1) + "_";
  name += info.param.program;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Model, ModelCorpus, testing::ValuesIn(all_runs()), run_name);

TEST(ModelList, EveryLineHasTheFormAndNamesAProgramAndAModel) {
  const ModelList& list = model_list();
  for (const std::string& p : list.problems) ADD_FAILURE() << p;
  EXPECT_TRUE(list.problems.empty());
}

}  // namespace
