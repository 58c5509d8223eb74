// Paths of the files the reminder reads in a data directory.
#include "duewatch/data_directory.h"

#include <gtest/gtest.h>

namespace kestril::duewatch {
namespace {

TEST(DataDirectory, JoinsTheDirectoryAndTheFileName) {
  const struct {
    const char* directory;
    const char* path;
  } cases[] = {
      {"C:\\DATA", "C:\\DATA\\K.DIR"},
      {"C:\\DATA\\", "C:\\DATA\\K.DIR"},
      {"C:\\DATA  ", "C:\\DATA\\K.DIR"},
      {"D:", "D:K.DIR"},
      {"C:\\", "C:\\K.DIR"},
      {"", "K.DIR"},
      {"   ", "K.DIR"},
      {"DATA", "DATA\\K.DIR"},
  };
  for (const auto& c : cases) EXPECT_EQ(joinPath(c.directory, "K.DIR"), c.path) << '"' << c.directory << '"';
}

}  // namespace
}  // namespace kestril::duewatch
