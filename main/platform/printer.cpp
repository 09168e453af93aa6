/*
 * Spools a print job to a temporary file and runs lp on it when the job is closed, or records jobs
 * in memory for tests. Printer() hands out the installed sink if there is one and the lp sink
 * otherwise. A job is an OpenJob, some writes and a CloseJob; the lp sink has one stream and one
 * path, so it holds one job at a time.
 */
#include "main/platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace vexo {

namespace {

// Gathers a job in a temporary file and gives it to `lp` as its standard input when
// the job ends; lp queues it raw on the named or the default destination.
class LpPrinterSink : public PrinterSink {
 public:
  bool OpenJob(const std::string& printer, const std::string& document) override {
    // A job still open here is dropped unprinted and its file removed, since the members below can
    // describe one job only.
    Discard();
    char pattern[] = "/tmp/vexo-print-XXXXXX";
    int fd = ::mkstemp(pattern);
    if (fd < 0) return false;
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
      ::close(fd);
      ::unlink(pattern);
      return false;
    }
    path_ = pattern;
    printer_ = printer;
    document_ = document;
    return true;
  }

  bool Write(const char* bytes, std::size_t count) override {
    return file_ != nullptr && std::fwrite(bytes, 1, count, file_) == count;
  }

  void CloseJob() override {
    // Closing flushes the buffered bytes, so a write error such as a full disk may show up only
    // here; the job is then not sent.
    if (file_ != nullptr && std::fclose(file_) == 0) Send();
    // Cleared first, because Discard would otherwise close the same stream again; it then only
    // removes the file.
    file_ = nullptr;
    Discard();
  }

 private:
  void Send() {
    std::vector<std::string> arguments{"lp", "-s", "-t", document_, "-o", "raw"};
    if (!printer_.empty()) arguments.insert(arguments.end(), {"-d", printer_});
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, which must stay unchanged until the spawn
    // call returns.
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, path_.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawnp(&child, "lp", &actions, nullptr, argv.data(), environ) == 0) {
      // Waiting reaps the child and keeps the file in place until lp has ended, as CloseJob
      // unlinks it next. The caller is blocked meanwhile.
      int status = 0;
      ::waitpid(child, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
  }

  void Discard() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
  }

  std::FILE* file_ = nullptr;
  std::string path_, printer_, document_;
};

LpPrinterSink lpPrinter;
PrinterSink* installedSink = nullptr;

}  // namespace

PrinterSink& Printer() { return installedSink != nullptr ? *installedSink : lpPrinter; }

PrinterSink* SetPrinterSink(PrinterSink* sink) {
  PrinterSink* previous = installedSink;
  installedSink = sink;
  return previous;
}

bool RecordingPrinterSink::OpenJob(const std::string& printer, const std::string& document) {
  if (refuseJobs) return false;
  jobs.push_back({printer, document, "", false});
  return true;
}

bool RecordingPrinterSink::Write(const char* bytes, std::size_t count) {
  // With writesBeforeFailure at 2, two writes succeed and the third fails. A negative count never
  // reaches 0, so it never causes a failure.
  if (jobs.empty() || jobs.back().closed || writesBeforeFailure == 0) return false;
  if (writesBeforeFailure > 0) --writesBeforeFailure;
  jobs.back().data.append(bytes, count);
  return true;
}

void RecordingPrinterSink::CloseJob() {
  if (!jobs.empty()) jobs.back().closed = true;
}

}  // namespace vexo
