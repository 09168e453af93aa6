/*
 * Copies one ballpark from the disc into the first free stadium number and names the copied files
 * after that number. ImportChosenOlderStadium turns a table index into a stem and hands it to
 * ImportOlderStadium, which reads the park record, picks the number, rewrites the picture names
 * inside the record and writes it ahead of the other files. Once the record is written the import
 * counts as done: the copy helpers pass over a source that does not open and report nothing.
 */
#include "main/admin/import/stadium_import.h"

#include <cstring>
#include <optional>
#include <vector>

#include "main/admin/import/disc_prompts.h"
#include "main/admin/import/old_bytes.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/data_root.h"
#include "main/data/disk_services.h"
#include "main/data/system.h"
#include "main/data/ui_services.h"

namespace vexo {

// The stem is the first word of the name in lower case, cut to eight characters: "Bellwether"
// becomes "bellweth". The place in the table is the number that ImportChosenOlderStadium takes.
const std::array<OlderBallpark, 16> OlderBallparkTable = {{
    {"Harrow Field", "harrow"},        {"Quill Memorial Park", "quill"},  {"Stannard Grounds", "stannard"},
    {"Bellwether Park", "bellweth"},   {"Oakhollow Stadium", "oakhollo"}, {"Dunmore Field", "dunmore"},
    {"Corrigan Park", "corrigan"},     {"Saltmarsh Grounds", "saltmars"}, {"Ivers Memorial Field", "ivers"},
    {"Ravensworth Park", "ravenswo"},  {"Tolland Oval", "tolland"},       {"Pemberly Field", "pemberly"},
    {"Ashgrove Stadium", "ashgrove"},  {"Whitcombe Park", "whitcomb"},    {"Lanyard Grounds", "lanyard"},
    {"Mercer Field", "mercer"},
}};

namespace {

std::string DiscPath(std::string_view folder, std::string_view name) {
  return GetDataRootPath() + std::string(folder) + "\\" + std::string(name);
}

std::optional<std::vector<uint8_t>> ReadFromDisc(std::string_view folder, std::string_view name) {
  return ReadWholeFile(DiscPath(folder, name));
}

void CopyFromDisc(std::string_view folder, std::string_view name, const std::string& target) {
  if (const auto bytes = ReadFromDisc(folder, name)) WriteRecordFile(target, bytes->data(), bytes->size());
}

// The lores picture: a ".lzw" source is passed over (its copy would be removed again at
// once); only a park without one gets its ".cmp".
void CopyLoresPicture(std::string_view folder, std::string_view stem, const std::string& target) {
  if (FileExists(DiscPath(folder, std::string(stem) + ".lzw"))) return;
  CopyFromDisc(folder, std::string(stem) + ".cmp", target + ".cmp");
}

void CopyPalette(std::string_view stem, const std::string& n) {
  auto palette = ReadFromDisc("eldrake\\extras30", std::string(stem) + ".pal");
  if (!palette) return;
  if (const auto season = ReadWholeFile("extras35\\season.pal")) {
    // Only the first half of the palette is replaced, measured on the shorter file so that the
    // copy stays inside both: two files of 768 bytes exchange the first 384.
    const std::size_t half = std::min(palette->size(), season->size()) / 2;
    std::memcpy(palette->data(), season->data(), half);
  }
  CreateFolder("extras35");
  WriteRecordFile("extras35\\" + n + ".pal", palette->data(), palette->size());
}

}  // namespace

int FindNewOlderStadiumNumber() {
  // The ".cfg" alone marks a number as taken, so 255 is free to mean that none was found.
  for (int n = 0; n <= 254; ++n)
    if (!FileExists("sdms35\\" + std::to_string(n) + ".cfg")) return n;
  return 255;
}

bool CreateOlderStadiumFolders() {
  bool made = true;
  // The parent stands before its subfolders. "made" is tested last, so a failure does not keep the
  // later folders from being tried.
  for (const char* folder : {"sdms35", "sdms35\\hires", "sdms35\\lores", "scrns35"})
    made = (FolderExists(folder) || CreateFolder(folder)) && made;
  return made;
}

bool OlderStadiumFileExists(std::string_view stem) {
  return IsValidFileName(stem) && FileExists(DiscPath("sdms30", std::string(stem) + ".cfg"));
}

int ImportOlderStadium(std::string_view stem) {
  if (CheckDiskSpace(sizeof(StadiumRecord)) == 0) {
    Ui().ShowNoticeBox("YOU DO NOT HAVE ENOUGH HARD DISK", "SPACE TO DO THIS.", "", 1);
    return 0x4000;
  }
  if (!IsValidFileName(stem)) return -1;
  const std::string s(stem);
  StadiumRecord record{};
  if (!ReadRecordFile(DiscPath("sdms30", s + ".cfg"), record)) return -1;
  const int number = FindNewOlderStadiumNumber();
  if (number == 255 || !CreateOlderStadiumFolders()) return -1;
  const std::string n = std::to_string(number);
  char* pictures = reinterpret_cast<char*>(record.parkData1045);
  // Both old picture names must be taken out here, because the next lines overwrite them in the
  // record and the pictures are copied last. For stadium 7 the first nine bytes become "7BP" and
  // the next nine "7PB".
  const std::string backPicture = OldBytes({record.parkData1045, 9}).Text(0, 9);
  const std::string frontPicture = OldBytes({record.parkData1045 + 9, 9}).Text(0, 9);
  PutOldText(pictures + 9, 9, n + "PB");
  PutOldText(pictures, 9, n + "BP");
  // Writing this file claims the number, since FindNewOlderStadiumNumber looks for it.
  if (!WriteRecordFile("sdms35\\" + n + ".cfg", record)) return -1;

  CopyFromDisc("sdms30", s + ".wal", "sdms35\\" + n + ".wal");
  CopyFromDisc("sdms30\\hires", s + ".sdm", "sdms35\\hires\\" + n + ".sdm");
  CopyFromDisc("sdms30\\hires", s + ".anb", "sdms35\\hires\\" + n + ".anb");
  CopyLoresPicture("sdms30\\lores", s, "sdms35\\lores\\" + n);
  CopyFromDisc("sdms30\\lores", s + ".anb", "sdms35\\lores\\" + n + ".anb");
  CopyPalette(s, n);
  for (const auto& [source, suffix] : {std::pair{frontPicture, "pb"}, std::pair{backPicture, "bp"}})
    if (IsValidFileName(source)) CopyLoresPicture("scrns30", source, "scrns35\\" + n + suffix);
  return number;
}

void ImportChosenOlderStadium(int chosen) {
  // A choice outside the table ends here, before any disc is asked for.
  if (chosen < 0 || chosen >= static_cast<int>(OlderBallparkTable.size())) return;
  if (!AskForEldrakeDisc()) return;
  ImportOlderStadium(OlderBallparkTable[static_cast<std::size_t>(chosen)].stem);
  if (IsEldrakeDiscPresent()) AskForOwnDisc();
}

}  // namespace vexo
