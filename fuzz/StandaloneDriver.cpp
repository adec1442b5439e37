// SPDX-License-Identifier: MIT
// Runs a fuzz target where libFuzzer is not linked (the dev, asan and release builds): first every
// input of the corpus, then a fixed number of inputs made from them by small random changes, with a
// fixed seed so that a failure repeats. The command line is libFuzzer's, so the same command runs
// either build:   TARGET [-runs=N] [-seed=S] [-max_len=L] CORPUS_FOLDER_OR_FILE...
// A failing input is written as hex to standard error before the process dies.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;
using Input = std::vector<uint8_t>;

struct Options {
  long runs = 0;
  unsigned seed = 1;
  size_t maxLength = 4096;
  std::vector<fs::path> corpus;
};

// The input being run, for the report of a crash.
const Input* current = nullptr;

void writeHex(const Input& input) {
  static const char digits[] = "0123456789abcdef";
  char pair[2];
  for (uint8_t byte : input) {
    pair[0] = digits[byte >> 4];
    pair[1] = digits[byte & 15];
    [[maybe_unused]] ssize_t ignored = ::write(STDERR_FILENO, pair, 2);
  }
}

extern "C" void reportCrash(int signal) {
  static const char text[] = "\nfuzz target failed on the input (hex): ";
  [[maybe_unused]] ssize_t ignored = ::write(STDERR_FILENO, text, sizeof text - 1);
  if (current) writeHex(*current);
  ignored = ::write(STDERR_FILENO, "\n", 1);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("-runs="))
      options.runs = std::atol(argv[i] + 6);
    else if (arg.starts_with("-seed="))
      options.seed = static_cast<unsigned>(std::atol(argv[i] + 6));
    else if (arg.starts_with("-max_len="))
      options.maxLength = static_cast<size_t>(std::atol(argv[i] + 9));
    else if (!arg.starts_with("-"))
      options.corpus.emplace_back(arg);
  }
  return options;
}

Input readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Input(std::istreambuf_iterator<char>(in), {});
}

std::vector<Input> readCorpus(const std::vector<fs::path>& places) {
  std::vector<fs::path> files;
  for (const fs::path& place : places) {
    if (fs::is_directory(place)) {
      for (const auto& entry : fs::recursive_directory_iterator(place))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else if (fs::is_regular_file(place)) {
      files.push_back(place);
    }
  }
  std::sort(files.begin(), files.end());
  std::vector<Input> inputs;
  for (const fs::path& file : files) inputs.push_back(readFile(file));
  return inputs;
}

void run(const Input& input) {
  current = &input;
  LLVMFuzzerTestOneInput(input.data(), input.size());
  current = nullptr;
}

// One small change of the kinds that find parser faults: a byte changed or inserted, a piece removed,
// repeated (deep nesting, long chains) or taken from another input.
void mutate(Input& input, const std::vector<Input>& corpus, std::mt19937& random, size_t maxLength) {
  auto below = [&](size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  auto byte = [&] { return static_cast<uint8_t>(random()); };
  switch (below(6)) {
    case 0:
      if (!input.empty()) input[below(input.size())] = byte();
      break;
    case 1:
      if (!input.empty()) input[below(input.size())] ^= static_cast<uint8_t>(1u << below(8));
      break;
    case 2:
      input.insert(input.begin() + static_cast<std::ptrdiff_t>(below(input.size() + 1)), byte());
      break;
    case 3:
      if (!input.empty()) {
        const size_t at = below(input.size());
        const size_t length = 1 + below(std::min<size_t>(input.size() - at, 16));
        input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                    input.begin() + static_cast<std::ptrdiff_t>(at + length));
      }
      break;
    case 4:
      if (!input.empty()) {
        const size_t at = below(input.size());
        const Input piece(input.begin() + static_cast<std::ptrdiff_t>(at),
                          input.begin() + static_cast<std::ptrdiff_t>(
                                              at + 1 + below(std::min<size_t>(input.size() - at, 8))));
        const size_t times = 1 + below(64);
        for (size_t i = 0; i < times && input.size() < maxLength; ++i)
          input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
      }
      break;
    default:
      if (!corpus.empty()) {
        const Input& other = corpus[below(corpus.size())];
        const size_t from = below(other.size() + 1);
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(below(input.size() + 1)),
                     other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
      }
      break;
  }
  if (input.size() > maxLength) input.resize(maxLength);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, reportCrash);
  const auto start = std::chrono::steady_clock::now();
  const std::vector<Input> corpus = readCorpus(options.corpus);
  for (const Input& input : corpus) run(input);
  std::mt19937 random(options.seed);
  for (long i = 0; i < options.runs; ++i) {
    Input input = corpus.empty() ? Input{} : corpus[random() % corpus.size()];
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) mutate(input, corpus, random, options.maxLength);
    run(input);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << "Done " << corpus.size() << " corpus inputs and " << options.runs << " runs in "
            << took.count() << " s\n";
  return 0;
}
