/*
 * Turns file failures and repairs into notices for the user. Each report goes through one function
 * that puts the text in capitals, drops a path already told, and then shows the notice or queues
 * it while reports are held. Releasing ends the hold and shows the queue in order.
 */
#include "main/data/file_reports.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <vector>

#include "main/base/file_status.h"
#include "main/data/ui_services.h"

namespace vexo {
namespace {

struct Report {
  std::string lines[3];
};

// Keyed by the path in capitals and shared by all kinds of report: after a repair notice, a later
// open failure on the same file stays silent.
std::set<std::string> told;
std::vector<Report> waiting;
bool held = false;

std::string Capitals(std::string_view text) {
  std::string out(text);
  // The unsigned parameter matters: toupper is undefined for negative char values.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

void Show(const Report& report) { Ui().ShowNoticeBox(report.lines[0], report.lines[1], report.lines[2], 1); }

// Shows (or keeps for later) the notice, once per path: its first line is what became
// of the file, then the path.
void Tell(std::string_view what, std::string_view path, std::string_view second, std::string_view third) {
  std::string name = Capitals(path);
  // A held report counts as told too, so repeats do not fill the queue.
  if (!told.insert(name).second) return;
  Report report{{std::string(what) + name, Capitals(second), Capitals(third)}};
  if (held) {
    waiting.push_back(std::move(report));
  } else {
    Show(report);
  }
}

}  // namespace

std::string RefusalReason(std::string_view path, std::initializer_list<std::size_t> sizes) {
  const FileStatus status = InspectFile(path);
  switch (status.kind) {
    case FileKind::kMissing:
      return "IT IS MISSING";
    case FileKind::kNotAFile:
      return "IT IS NOT A FILE";
    case FileKind::kRegular:
      break;
  }
  // A regular file of an accepted size was still refused, which leaves reading as the reason.
  const bool sizeFits = std::find(sizes.begin(), sizes.end(), status.size) != sizes.end();
  return sizeFits ? "IT CANNOT BE READ" : "IT HAS THE WRONG SIZE";
}

void ReportFileOpenFailure(std::string_view path, std::string_view reason, std::string_view outcome) {
  Tell("CANNOT USE ", path, reason, outcome);
}

void ReportFileRepaired(std::string_view path, std::string_view fault, std::string_view repair) {
  Tell("REPAIRED ", path, fault, repair);
}

void ReportUnfinishedSave(const FileFailure& failure) {
  Tell("CANNOT FINISH SAVING ", failure.path, std::strerror(failure.error), "THE SAVE WAITS FOR THE NEXT START.");
}

void HoldFileReports() { held = true; }

void ReleaseFileReports() {
  held = false;
  std::vector<Report> reports;
  // Emptied before showing, so reports queued while a notice is up cannot alter the list being
  // walked.
  reports.swap(waiting);
  for (const Report& report : reports) Show(report);
}

void ForgetReportedFiles() {
  told.clear();
  waiting.clear();
  held = false;
}

}  // namespace vexo
