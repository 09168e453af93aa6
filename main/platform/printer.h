// Raw print jobs: bytes sent unchanged to a printer.
//
// The program's sink hands each finished job to the `lp` command (the system's default
// printer unless one is named); tests install a recording sink instead.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "main/base/scoped_seam.h"

namespace vexo {

class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  // Starts a job; printer "" is the system's default. False when no job can be started.
  virtual bool OpenJob(const std::string& printer, const std::string& document) = 0;
  // False when the bytes could not be taken; the caller then closes the job.
  virtual bool Write(const char* bytes, std::size_t count) = 0;
  // Ends the job and sends it.
  virtual void CloseJob() = 0;
};

PrinterSink& Printer();
// Installs a sink (null: the `lp` one); returns the one that was in place.
PrinterSink* SetPrinterSink(PrinterSink* sink);
// Puts a sink in for one scope and the previous one back at its end.
using ScopedPrinterSink = ScopedSeam<SetPrinterSink>;

// Keeps every job's bytes; can refuse jobs or fail a write.
class RecordingPrinterSink : public PrinterSink {
 public:
  struct Job {
    std::string printer, document, data;
    bool closed = false;
  };
  std::vector<Job> jobs;
  bool refuseJobs = false;
  int writesBeforeFailure = -1;  // the write after this many succeeds no more; -1 never

  bool OpenJob(const std::string& printer, const std::string& document) override;
  bool Write(const char* bytes, std::size_t count) override;
  void CloseJob() override;
};

}  // namespace vexo
