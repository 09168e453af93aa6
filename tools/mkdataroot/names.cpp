/*
 * Two fixed tables of first names and a syllable-based surname maker feed the same packing step,
 * which turns a list of names into one block of zero-padded, equally long entries. The first-name
 * files come straight from their tables and draw nothing, while the surname files take their names
 * from the shared random sequence, list after list. The two public draw functions use the same
 * tables and the same sequence, so where they are called among the other generators changes what
 * everyone after them gets.
 */
#include "tools/mkdataroot/names.h"

#include <array>
#include <cstring>
#include <set>
#include <string_view>
#include <vector>

#include "main/data/random.h"
#include "tools/mkdataroot/output.h"

namespace vexo::mkdataroot {
namespace {

constexpr std::size_t kFirstNameEntry = 9;
// An entry of 14 bytes holds 11 letters and leaves three zero bytes; 800 entries make a list of
// 11,200 bytes.
constexpr std::size_t kSurnameEntry = 14;
constexpr std::size_t kLongestSurname = 11;
constexpr int kSurnameLists = 5;
constexpr int kSurnamesPerList = 800;

// A name added here must stay shorter than kFirstNameEntry, since the packing step does not check
// lengths. Changing the number of names also changes which name a given seed draws for the record
// holders.
constexpr std::string_view kMaleFirstNames[] = {
    "AARON",   "ADAM",    "ALAN",    "ALBERT",  "ALEX",    "ALVIN",   "ANDREW",  "ANDY",    "ANTHONY", "ARNOLD",
    "ARTHUR",  "BARRY",   "BEN",     "BENNY",   "BERT",    "BILL",    "BILLY",   "BOB",     "BOBBY",   "BRAD",
    "BRIAN",   "BRUCE",   "BUDDY",   "CALVIN",  "CARL",    "CARLOS",  "CHARLES", "CHARLIE", "CHRIS",   "CHUCK",
    "CLAUDE",  "CLIFF",   "CLINT",   "CLYDE",   "CRAIG",   "CURT",    "CURTIS",  "DALE",    "DAN",     "DANNY",
    "DARRELL", "DARRYL",  "DAVE",    "DAVID",   "DEAN",    "DENNIS",  "DEREK",   "DICK",    "DON",     "DONALD",
    "DOUG",    "DUANE",   "DWIGHT",  "EARL",    "EDDIE",   "EDGAR",   "EDWARD",  "ELLIS",   "EMIL",    "ERIC",
    "ERNIE",   "EUGENE",  "FELIX",   "FLOYD",   "FRANK",   "FRED",    "GARY",    "GENE",    "GEORGE",  "GERALD",
    "GLENN",   "GORDON",  "GRANT",   "GREG",    "HAL",     "HANK",    "HAROLD",  "HARRY",   "HECTOR",  "HENRY",
    "HERB",    "HOMER",   "HOWARD",  "IAN",     "IRA",     "ISAAC",   "JACK",    "JAKE",    "JAMES",   "JASON",
    "JAY",     "JEFF",    "JERRY",   "JESSE",   "JIM",     "JIMMY",   "JOE",     "JOEL",    "JOHN",    "JOHNNY",
    "JON",     "JORGE",   "JOSE",    "JUAN",    "JULIO",   "KEITH",   "KEN",     "KENNY",   "KEVIN",   "KIRK",
    "KURT",    "LANCE",   "LARRY",   "LEE",     "LEON",    "LEROY",   "LEWIS",   "LLOYD",   "LOUIS",   "LUIS",
    "LYLE",    "MANNY",   "MARIO",   "MARK",    "MARTY",   "MATT",    "MAX",     "MEL",     "MICKEY",  "MIGUEL",
    "MIKE",    "MILT",    "MORRIS",  "NATE",    "NEIL",    "NICK",    "NORM",    "OMAR",    "OSCAR",   "OTIS",
    "PAT",     "PAUL",    "PEDRO",   "PETE",    "PHIL",    "RAFAEL",  "RALPH",   "RAMON",   "RANDY",   "RAY",
    "REGGIE",  "RICH",    "RICK",    "ROB",     "ROBERT",  "ROGER",   "RON",     "ROY",     "RUBEN",   "RUSS",
    "RUSTY",   "SAM",     "SCOTT",   "SEAN",    "SETH",    "SID",     "STAN",    "STEVE",   "STU",     "TED",
    "TERRY",   "THOMAS",  "TIM",     "TOBY",    "TODD",    "TOM",     "TOMMY",   "TONY",    "TRAVIS",  "TROY",
    "VERN",    "VIC",     "VINCE",   "WADE",    "WALLY",   "WALT",    "WARREN",  "WAYNE",   "WES",     "WILL",
};

constexpr std::string_view kFemaleFirstNames[] = {
    "ALICE",   "AMANDA",  "AMY",     "ANGELA",  "ANN",     "ANNA",    "ANNIE",   "BARBARA", "BETH",    "BETTY",
    "BONNIE",  "BRENDA",  "CAROL",   "CAROLYN", "CATHY",   "CINDY",   "CLAIRE",  "CONNIE",  "DANA",    "DEBBIE",
    "DIANA",   "DIANE",   "DONNA",   "DORIS",   "EDITH",   "ELAINE",  "ELLEN",   "EMILY",   "EMMA",    "ERIN",
    "EVELYN",  "FRAN",    "GAIL",    "GINA",    "GLORIA",  "GRACE",   "HANNAH",  "HAZEL",   "HEATHER", "HELEN",
    "HOLLY",   "IRENE",   "JANE",    "JANET",   "JEAN",    "JENNY",   "JILL",    "JOAN",    "JOANNE",  "JOYCE",
    "JUDY",    "JULIA",   "JUNE",    "KAREN",   "KATE",    "KATHY",   "KELLY",   "KIM",     "LAURA",   "LEAH",
    "LINDA",   "LISA",    "LOIS",    "LORI",    "LUCY",    "LYNN",    "MARCIA",  "MARIA",   "MARIE",   "MARTHA",
    "MARY",    "MEG",     "MELISSA", "MOLLY",   "NANCY",   "NINA",    "NORA",    "PAM",     "PAULA",   "PEGGY",
    "RACHEL",  "RITA",    "ROSA",    "ROSE",    "RUTH",    "SALLY",   "SANDRA",  "SARAH",   "SHARON",  "SHIRLEY",
    "SUSAN",   "TAMMY",   "TERESA",  "TINA",    "TRACY",   "VALERIE", "VERA",    "VICKI",   "WANDA",   "WENDY",
};

// Surnames are a first syllable and an ending, sometimes with a linking vowel.
constexpr std::string_view kFirstSyllables[] = {
    "AB",   "ALD",  "ARN",   "ASH",   "BAL",   "BAR",  "BEL",   "BRAD",  "BRAN",  "BRIN",  "BROCK", "CAL",
    "CAR",  "CHAT", "COL",   "CRAN",  "DAL",   "DEL",  "DOR",   "DUN",   "ELL",   "FAIR",  "FAR",   "FEN",
    "GAL",  "GAR",  "GRAN",  "GRIM",  "HAL",   "HAM",  "HAR",   "HAWK",  "HOL",   "KEL",   "KIN",   "LAN",
    "LOCK", "MAR",  "MEL",   "MOR",   "NOR",   "OAK",  "PAR",   "PEN",   "PRES",  "QUIN",  "RAD",   "RAM",
    "RED",  "ROS",  "RUT",   "SAL",   "SHEL",  "STAN", "STRAT", "TAL",   "THORN", "TREM",  "VAL",   "WAL",
    "WAR",  "WEL",  "WHIT",  "WIN",   "YAR",   "ZEL",
};
constexpr std::string_view kLinks[] = {"", "", "", "", "", "", "E", "I"};
// Endings must not be empty, because their first letter decides whether a link may stand before
// them.
constexpr std::string_view kEndings[] = {
    "BY",    "DALE",  "DEN",   "FIELD", "FORD",  "GATE",  "HAM",  "HART",  "KINS",  "LAND",  "LEY",
    "LOW",   "MAN",   "MORE",  "NER",   "RIDGE", "SEN",   "SON",  "STEAD", "STON",  "TON",   "WELL",
    "WICK",  "WOOD",  "WORTH", "ER",    "ETT",   "INS",   "OLD",  "ICK",   "BERG",  "BECK",  "LING",
    "MONT",  "ROCK",  "SKI",   "STROM", "VILLE", "WARD",  "WELLS",
};

// The table's length is deduced from the array, so the drawn index always fits it. The view
// returned points into a constant table and stays valid for the whole run.
template <std::size_t N>
std::string_view Pick(const std::string_view (&table)[N]) {
  return table[RandomBelow(static_cast<int32_t>(N))];
}

// Packs name i at byte i * entrySize, so surname 3 starts at byte 42. The buffer starts as zeros,
// which supplies the padding and the terminator. Every name must be shorter than entrySize: a
// longer one would run into the next entry, or past the buffer for the last.
std::vector<unsigned char> Entries(const std::vector<std::string>& names, std::size_t entrySize) {
  std::vector<unsigned char> bytes(names.size() * entrySize, 0);
  for (std::size_t i = 0; i < names.size(); ++i)
    std::memcpy(bytes.data() + i * entrySize, names[i].data(), names[i].size());
  return bytes;
}

template <std::size_t N>
std::vector<std::string> AsStrings(const std::string_view (&table)[N]) {
  return std::vector<std::string>(std::begin(table), std::end(table));
}

// A list of distinct made-up surnames.
std::vector<std::string> SurnameList() {
  // The set only detects repeats; the vector keeps the order of drawing, which a sorted set would
  // lose. It is new for each list, so one surname may appear in several lists.
  std::set<std::string> seen;
  std::vector<std::string> names;
  // The loop needs far more possible surnames than it collects: 66 syllables and 40 endings make
  // 2,640 pairs even without a link. Cutting the tables down heavily could keep it from ending.
  while (names.size() < kSurnamesPerList) {
    std::string name = DrawSurname();
    if (seen.insert(name).second) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

std::string DrawFirstName() { return std::string(Pick(kMaleFirstNames)); }

// A complete attempt costs three draws, as the link is drawn even when the ending starts with a
// vowel and the link is then dropped. With a first name of at most 8 letters and a blank, the
// result takes at most 20 characters, which fits the 24-byte holder fields of the league records.
std::string DrawSurname() {
  for (;;) {
    std::string name(Pick(kFirstSyllables));
    const std::string_view ending = Pick(kEndings);
    // A link vowel only between consonants, so that no vowels pile up.
    const std::string_view link = Pick(kLinks);
    if (!std::strchr("AEIOU", ending.front())) name += link;
    name += ending;
    // The longest pieces just fit, as in THORN + E + FIELD with 11 letters; longer syllables or
    // endings would be drawn again here.
    if (name.size() <= kLongestSurname) return name;
  }
}

bool WriteNameLists(const std::string& folder) {
  if (!MakeFolders(folder, "NAMES40")) return false;
  const std::string lists = folder + "\\NAMES40\\";
  bool written = WriteOutputFile(lists + "firstm.txt", Entries(AsStrings(kMaleFirstNames), kFirstNameEntry)) &&
                 WriteOutputFile(lists + "firstf.txt", Entries(AsStrings(kFemaleFirstNames), kFirstNameEntry));
  // The first failure stops the loop, so later lists are neither drawn nor written.
  for (int list = 1; written && list <= kSurnameLists; ++list)
    written = WriteOutputFile(lists + "last" + std::to_string(list) + ".txt", Entries(SurnameList(), kSurnameEntry));
  return written;
}

}  // namespace vexo::mkdataroot
