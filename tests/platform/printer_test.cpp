/*
 * Sends print jobs through the real printer sink to a fake `lp` script and then reads back the two
 * files that script leaves. Text passed to Write between OpenJob and CloseJob reaches the script's
 * standard input, while the title and printer name arrive as arguments. The files are read right
 * after CloseJob, so the script must have finished by then.
 */
#include "main/platform/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "data/temp_folder.h"
#include "support/files.h"

namespace vexo {
namespace {

using testing::ReadText;

// A stand-in `lp` first on PATH that keeps its arguments and its standard input.
class LpPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto script = folder_.path() / "lp";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (folder_.path() / "args").string()
                          << "'\ncat > '" << (folder_.path() / "job").string() << "'\n";
    ::chmod(script.c_str(), 0755);
    path_ = std::getenv("PATH");
    setenv("PATH", (folder_.path().string() + ":" + path_).c_str(), 1);
  }
  void TearDown() override { setenv("PATH", path_.c_str(), 1); }

  testing::TempWorkingFolder folder_;
  std::string path_;
};

TEST_F(LpPrinterTest, JobGoesRawToTheDefaultOrTheNamedPrinter) {
  PrinterSink& printer = Printer();
  ASSERT_TRUE(printer.OpenJob("", "Vexo 4"));
  ASSERT_TRUE(printer.Write("AB\r\n", 4));
  ASSERT_TRUE(printer.Write("\f", 1));
  printer.CloseJob();
  EXPECT_EQ(ReadText(folder_.path() / "job"), "AB\r\n\f");
  EXPECT_EQ(ReadText(folder_.path() / "args"), "-s\n-t\nVexo 4\n-o\nraw\n");
  // The name must arrive as one argument and so on one line; a shell reading it would have cut it
  // at the semicolon.
  ASSERT_TRUE(printer.OpenJob("desk; rm -rf x", "Vexo 4"));
  printer.CloseJob();
  EXPECT_EQ(ReadText(folder_.path() / "args"), "-s\n-t\nVexo 4\n-o\nraw\n-d\ndesk; rm -rf x\n");
}

}  // namespace
}  // namespace vexo
