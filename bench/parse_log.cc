// The yardstick for the journey tools: a program that reads a journey log
// line by line and parses each line with the JSON library, as any reader of
// the log must, and keeps nothing. The benchmark sets `hexwend-world draw
// --log` and `recap --full` of the same log beside its time and memory.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: parse_log LOG\n", stderr);
    return 2;
  }
  std::ifstream log(argv[1], std::ios::binary);
  if (!log) {
    std::fprintf(stderr, "parse_log: cannot open %s\n", argv[1]);
    return 1;
  }
  std::string line;
  long objects = 0;
  while (std::getline(log, line)) {
    nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    if (parsed.is_object()) ++objects;
  }
  std::cout << objects << " lines\n";
  return 0;
}
