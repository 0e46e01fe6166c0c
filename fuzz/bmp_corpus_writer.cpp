// Writes the BMP fuzzer's seed corpus: the test gallery of small valid files, one
// file per variant, into the folder given on the command line.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "tests/bitmaps/bmp_samples.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bmp_corpus_writer <folder>\n";
    return 2;
  }
  for (const auto& sample : orvanel::test::bmpSamples()) {
    std::ofstream out(std::string(argv[1]) + "/" + sample.name + ".bmp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(sample.file.data()), static_cast<std::streamsize>(sample.file.size()));
    if (!out) {
      std::cerr << "cannot write " << sample.name << "\n";
      return 1;
    }
  }
  return 0;
}
