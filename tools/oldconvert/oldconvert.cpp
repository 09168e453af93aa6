// oldconvert: turns the other product's data (the old family's team, universe, schedule
// and park files, under their fixed names in IN) into this system's records under OUT.
//
//   oldconvert all IN OUT        the team pool (OUT/teams40/1993/*.t30), then the
//                                universe (OUT/teams40/1993/1993.m40)
//   oldconvert schedules IN OUT  OUT/0A.SCH .. OUT/2N.SCH
//   oldconvert stadiums IN OUT   OUT/sdms30/park00.cfg .. park40.cfg
//   oldconvert records OUT       OUT/working-seed/records.set
//
// Progress lines go to standard output; the exit code is 0 when every file was written.
#include <cstdio>
#include <string>
#include <vector>

#include "main/admin/import/old_converters.h"
#include "main/base/save_transaction.h"
#include "main/data/random.h"
#include "tools/mkdataroot/records_set.h"

namespace {

int Usage() {
  std::fputs("usage: oldconvert all|schedules|stadiums IN OUT\n       oldconvert records OUT\n", stderr);
  return 2;
}

std::string Folder(std::string path) {
  if (!path.ends_with('/')) path += '/';
  return path;
}

int Done(int written, int expected) {
  std::printf("wrote %d of %d files\n", written, expected);
  if (written == expected) return 0;
  // The file layer keeps the last write that failed: which file and why.
  const vexo::FileFailure& failure = vexo::LastFileFailure();
  if (!failure.path.empty()) std::fprintf(stderr, "oldconvert: cannot write %s\n", vexo::DescribeFileFailure(failure).c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vexo;
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  SeedRandom(1);
  if (command == "records") {
    if (argc != 3) return Usage();
    const std::vector<std::string> teams(kPoolTeamStems.begin(), kPoolTeamStems.end());
    return Done(mkdataroot::WriteLeagueRecordsTemplate(argv[2], teams) ? 1 : 0, 1);
  }
  if (argc != 4) return Usage();
  const std::string in = Folder(argv[2]), out = Folder(argv[3]);
  if (command == "all") return Done(RunDeveloperConversions(in, out), kPoolTeams + 1);
  if (command == "schedules") return Done(ConvertOldSchedules(in, out), 6);
  if (command == "stadiums") return Done(ConvertOldStadiums(in, out), kOldParks);
  return Usage();
}
