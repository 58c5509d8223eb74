// Builds the supplies order form KCHECKS.DAT from its readable source, one
// printed line per source line (code page 437 text).
//   pack_order_form OUTPUT SOURCE
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/framework/order_form_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pack_order_form OUTPUT SOURCE\n");
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "pack_order_form: cannot read %s\n", argv[2]);
    return 1;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  const auto file = kestril::encodeOrderForm(lines);
  if (!file) {
    std::fprintf(stderr, "pack_order_form: a line of %s cannot be packed\n", argv[2]);
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file->data()), static_cast<std::streamsize>(file->size()));
  if (!out) {
    std::fprintf(stderr, "pack_order_form: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
