// Writes the seed corpus of each named fuzz target into <output>/<target>/.
// Usage: make_seed_corpus <source folder> <output folder> <target>...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/seed_corpus.h"

int main(int argc, char** argv) {
  // Needs at least one target after the two folders.
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <source folder> <output folder> <target>...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path source = argv[1], output = argv[2];
  int status = 0;
  for (int i = 3; i < argc; ++i) {
    const std::vector<std::string> seeds = fuzz::SeedCorpus(argv[i], source);
    // A target without seeds makes the run fail, but its folder is still emptied and created.
    if (seeds.empty()) {
      std::fprintf(stderr, "make_seed_corpus: no seeds for %s\n", argv[i]);
      status = 1;
    }
    const std::filesystem::path folder = output / argv[i];
    // Removing the folder first leaves no seeds from an earlier run.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Files are named seed-0, seed-1 and so on in corpus order, and are written in binary so the
    // bytes stay exact.
    for (std::size_t n = 0; n < seeds.size(); ++n)
      std::ofstream(folder / ("seed-" + std::to_string(n)), std::ios::binary) << seeds[n];
  }
  return status;
}
