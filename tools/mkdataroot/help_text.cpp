/*
 * Builds the help viewer's text as one flat list of lines and writes it to disk. The index comes
 * first, then the topics in table order, each cut or padded to the length that the differences
 * between neighbouring HelpTopicStarts values give it. Position is what counts: a line too many or
 * too few in the index or in a topic would shift everything after it away from those starts. The
 * menu lines and the list of titles are made once and handed to each topic as filler behind its
 * own text.
 */
#include "tools/mkdataroot/help_text.h"

#include <array>
#include <string_view>
#include <vector>

#include "main/ui/help.h"
#include "main/ui/menus.h"
#include "tools/mkdataroot/output.h"

namespace vexo::mkdataroot {

namespace {

// A topic carries no number of its own: its place in kTopics is its number less one, so inserting
// or moving an entry renumbers those after it. Both pointers have to be set, since strings and
// string views are built from them without a null check.
struct Topic {
  const char* title;
  const char* text;  // one paragraph; wrapped into lines that begin with a space
};

// Topic i + 1; the screens that open a topic by F10 are the help viewer's to choose.
constexpr std::array<Topic, kHelpTopics> kTopics = {{
    {"WELCOME", "This is the help of the game. F10 opens it on any screen: at the topic of that "
                "screen where the screen has one, otherwise at the list of topics. Press F10 here "
                "or INDEX to come back to the list."},
    {"GAME OPTIONS", "The option pages set up a game before it is played: controls, rules, sound, "
                     "stadium detail, animation, views and the announcer. Click a tab on the left "
                     "to change page. Your choices are kept for the next game."},
    {"THE MENU BAR", "The bar at the top of the screen reaches every part of the game from any "
                     "screen. Hold the mouse button on a title to open its menu and release it on "
                     "an entry. Esc opens the Main menu; once the mouse button has been released "
                     "over it, the arrow keys walk the menus and Return chooses. "
                     "Main starts games and ends the program; League or GM Options, Season, "
                     "Manager and Utilities lead to the screens of a universe; Opt holds the "
                     "statistics views, printing where a screen offers it, music and the team "
                     "choice; Help opens this text."},
    {"MAIN MENU", "The six buttons of the main menu start an exhibition game, a new season, a "
                  "remote game, the GM challenge, a fantasy draft or the feature videos."},
    {"EXHIBITION GAMES", "An exhibition game is played between any two teams of the universe and "
                         "leaves the standings alone. Choose the visiting team first, then the home "
                         "team."},
    {"CHOOSING TEAMS", "The team chooser lists the teams of both leagues by division. Click a team "
                       "to choose it; a team in red is managed by you."},
    {"THE LINE-UP EXCHANGE", "Before the first pitch both managers show their starting pitchers and "
                             "batting orders. Change either side here, then press PLAY BALL."},
    {"BATTING ORDER FOR A GAME", "Drag a player onto another to swap their places in the order. "
                                 "Bench players can be dragged into the line-up."},
    {"DEFENSE FOR A GAME", "Every fielder is shown at his position. Drag players between "
                           "positions or in from the bench."},
    {"PITCHERS FOR A GAME", "Pick the starter and set the roles of the bullpen for this game only."},
    {"REMOTE GAMES", "A remote game is played against a manager on another computer. One side sets "
                     "up the game, the other joins it."},
    {"SAVED GAMES", "A game in progress can be saved and taken up again later from the Main menu."},
    {"FEATURE VIDEOS", "Short videos on the finer points of the game. Click a title to watch it."},
    {"PLAYER ROSTER", "The roster lists the batters and pitchers of your team with their ratings and "
                      "statistics. Right-click a player to see his card."},
    {"STARTING DEFENSE", "Set who plays each position against left- and right-handed starters, with "
                         "and without the designated hitter."},
    {"BATTING ORDER", "Set the batting orders of your team. Drag a batter onto another to swap them."},
    {"PITCHING STAFF", "Assign the roles of your pitchers: starters, long and short relief and "
                       "the closer."},
    {"PITCHING ROTATION", "Set the order in which your starters take the ball."},
    {"MANAGER PROFILE", "The sliders set how your computer manager plays: bunts, steals, hit and "
                        "run, pitching changes and more."},
    {"TRADES", "Offer players to another team. The other general manager judges the value of the "
               "deal before he accepts it."},
    {"PLAYER CARDS", "A player's card shows his ratings and his statistics of every kind."},
    {"POSITIONAL STRENGTHS", "How well each of your players fields each position."},
    {"ATTRIBUTE STRENGTHS", "Your team's batters compared by contact, power, speed and eye."},
    {"CREATING A TEAM", "Pick batters and pitchers from the pool of players to build a new team."},
    {"TEAM NAMES", "Type the city, name and abbreviation of a team."},
    {"TEAM COLORS", "Choose the colours a team wears."},
    {"UNIVERSE TOOLS", "Copy, rename or erase a universe."},
    {"PLAYER EDITORS", "Change a player's name, ratings and statistics."},
    {"ASSIGNING STADIUMS", "Give each team the ballpark it plays its home games in."},
    {"IMPORTING STATISTICS", "Read teams and statistics from tab-separated text files."},
    {"EXPORTING TEAMS", "Write teams and statistics to tab-separated text files."},
    {"PRINTING A SCREEN", "On a screen whose Opt menu offers Print Options, F5 prints what the screen "
                          "lists, to the printer or to a file. The team screens offer it; most other "
                          "screens do not."},
    {"MUSIC AND SOUND", "F7 turns the music on and off."},
    {"KEYS", "F1 tells how to see a player's card where the screen shows players, F2 to F4 "
             "choose the historical, simulated or career statistics, F5 prints where the screen "
             "offers it, F6 chooses another team where the screen offers it, F7 turns the music "
             "on or off, F8 keeps a screenshot (on the line-up exchange it shows head-to-head "
             "statistics), F10 opens this help, Esc opens the menu bar."},
    {"BOX SCORES", "The box score of a game: every batter's and pitcher's line and the line score."},
    {"STANDINGS", "The standings of each division, with games behind and the last ten games."},
    {"LEAGUE SCHEDULE", "Every game of the league day by day. Click a game to make it a featured "
                        "game that you play yourself."},
    {"TEAM SCHEDULE", "One team's games month by month."},
    {"SEASON CALENDAR", "Choose how far to play the season and start it."},
    {"LOADING A SAVED GAME", "Pick a saved game to go on with it."},
    {"CHOOSING A UNIVERSE", "Pick the universe to load. Each universe keeps its own leagues, teams "
                            "and seasons."},
    {"CREATING A UNIVERSE", "A new universe starts from stock teams or from teams you build."},
    {"EDITING A UNIVERSE", "Change the names and the set-up of the current universe."},
    {"ADDING AND REMOVING TEAMS", "Add teams to a league or take them out of it."},
    {"DIVISIONAL ALIGNMENT", "Move teams between the divisions of their league."},
    {"PLAYING LEAGUE GAMES", "Set the day to play to and watch the league while the games are "
                             "played."},
    {"STARTING A NEW SEASON", "Choose how the new season's schedule is made and whether statistics "
                              "are kept."},
    {"PLAYOFFS", "The playoff picture shows who meets whom on the way to the championship."},
    {"THE CHAMPIONSHIP", "The champions of both leagues meet in the championship series."},
    {"ALL-STAR GAMES", "Pick the all-star teams of both leagues and play the game."},
    {"STATISTICAL LEADERS", "The leaders of each category among batters and pitchers."},
    {"GAMES OF NOTE", "Choose which games are kept with their box scores."},
    {"SITUATIONAL LEADERS", "The leaders with runners on base, in late innings and other "
                            "situations."},
    {"HEAD-TO-HEAD STATISTICS", "How each batter has done against each pitcher."},
    {"THE GM CHALLENGE", "Run a franchise as its general manager: trades, free agents, scouting "
                         "and the minor leagues."},
    {"LEAGUE NEWS", "The news of the league: trades, signings, injuries and call-ups."},
    {"GM SET-UP", "Choose the teams you manage and the rules of the challenge."},
    {"SCOUTING EMPHASIS", "Tell your scouts what kind of player to look for."},
    {"CALLING UP MINOR LEAGUERS", "Bring players up from the minors or send them down."},
    {"GM REVIEW", "How each general manager has done so far."},
    {"YEAR IN REVIEW", "The awards, records and champions of the season just ended."},
    {"AWARDS", "The award winners of every season."},
    {"FREE AGENTS", "Sign players no team holds a contract for."},
    {"TRADE OFFERS", "Offers other general managers have made you."},
    {"THE FANTASY DRAFT", "Build new teams by drafting players from the whole universe."},
    {"DRAFT RULES", "Set the number of rounds, the roster limits and the salary cap."},
    {"DRAFT ORDER", "The order in which the teams pick."},
    {"DRAFT DAY", "Pick players in turn. The computer picks for the teams it manages."},
    {"ROTISSERIE POINTS", "Points earned by each batter and pitcher in the rotisserie scoring."},
    {"QUITTING", "Main > Exit to System saves the universe and ends the program."},
}};

// Lines added under every topic's own text, as far as the topic's length allows.
constexpr std::string_view kCommonLines[] = {
    "",
    "ON EVERY SCREEN",
    " Esc, or the mouse held on the bar, opens the menu bar.",
    " F10 opens this help, at the screen's own topic where it has one.",
    " F7 turns the music on or off; F2 to F4 switch the statistics shown.",
    " Choosing an entry of the menu bar leaves the screen for that entry.",
    " Main > Exit to System, or closing the window, saves and ends the game.",
};

// The leading space counts towards this width, so a line holds at most 75 characters of words and
// the spaces between them.
constexpr int kHelpLineWidth = 76;

// The paragraph in lines of at most kHelpLineWidth characters, each led by a space.
std::vector<std::string> Wrap(std::string_view text) {
  // Words are taken greedily: each joins the current line while it fits and otherwise starts the
  // next. With 70 characters in the line, a word of 5 still fits (70 + 1 + 5 = 76), while a word
  // of 6 makes 77 and moves down. A word is never split, so one longer than 75 characters gets a
  // line of its own that exceeds the width.
  std::vector<std::string> lines;
  std::string line;
  while (!text.empty()) {
    // For the last word find gives npos, and substr(0, npos) then takes all that is left. Two
    // spaces in a row yield an empty word, which still adds its space below, so extra spaces
    // inside a paragraph are kept.
    const size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    // The npos case needs its own branch: npos + 1 wraps round to 0, so substr would return the
    // same text again and the loop would not end.
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    // The test for an empty line keeps an overlong first word from pushing out a blank line ahead
    // of itself.
    if (!line.empty() && line.size() + 1 + word.size() > kHelpLineWidth) {
      lines.push_back(line);
      line.clear();
    }
    // Added before every word, the first included, so this one statement makes both the line's
    // leading space and the gaps between words.
    line += " ";
    line += word;
  }
  // The loop stores a line only when the next word does not fit, so the last one is still pending
  // here. An empty text leaves nothing pending and gives no lines at all.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Every entry of the menus of both bars, title by title, as the program offers them.
std::vector<std::string> MenuLines() {
  // The reset comes before any menu table is read, so that the lines show the menus in the state
  // it leaves, not in one that earlier calls set up.
  ResetMenus();
  std::vector<std::string> lines = {"", "THE MENUS"};
  // The normal bar is listed whole. The GM challenge bar then adds only its title that leads to
  // kGmOptionsMenu, as its other menus would otherwise appear twice.
  for (int bar : {kNormalBar, kGmChallengeBar}) {
    const MenuBar& menuBar = MenuBars[bar];
    for (uint32_t t = 0; t < menuBar.titleCount; ++t) {
      const MenuBarTitle& title = menuBar.titles[t];
      if (bar == kGmChallengeBar && title.menu != kGmOptionsMenu) continue;  // the rest are shared
      std::string line = std::string(" ") + MenuText(title.text) + ":";
      const MenuRecord& menu = Menus[title.menu];
      // The first entry follows the colon after a space and the later ones after a comma, giving "
      // Title: first, second". A menu without entries leaves just the title and its colon.
      for (uint32_t e = 0; e < menu.entryCount; ++e) line += std::string(e ? ", " : " ") + MenuText(menu.entryTexts[e]);
      // The space put in front above is dropped again because Wrap adds its own; left in, it would
      // count as an empty first word and indent the line by two. Wrap returns strings that own
      // their text, so the temporary it reads need not outlive the call. A long menu runs on over
      // several lines, each led by a space.
      for (std::string& wrapped : Wrap(line.substr(1))) lines.push_back(std::move(wrapped));
    }
  }
  return lines;
}

// The titles of every topic, so that a long topic ends with where else to look.
std::vector<std::string> TopicListLines() {
  // The heading stands at the left, while the titles get a space in front and so read as text
  // lines, unlike in the index, where they start in the first column.
  std::vector<std::string> lines = {"", "ALL TOPICS (INDEX or F10 to choose one)"};
  for (const Topic& topic : kTopics) lines.push_back(std::string(" ") + topic.title);
  return lines;
}

// Exactly `count` lines: the title, the text, the common lines, then the menus and
// the list of topics as far as the topic's fixed length allows, so that a topic does
// not show pages of nothing.
std::vector<std::string> TopicLines(const Topic& topic, uint32_t count, const std::vector<std::string>& menus,
                                    const std::vector<std::string>& topics) {
  // The order of the parts is their priority, since whatever does not fit is cut from the end. For
  // a count of 20, a title, three lines of text and the seven common lines make 11, which leaves
  // room for the first nine lines of the menus and none for the topic list.
  std::vector<std::string> lines = {topic.title};
  for (std::string& line : Wrap(topic.text)) lines.push_back(std::move(line));
  for (std::string_view common : kCommonLines) lines.emplace_back(common);
  // The braces hold pointers so that neither list is copied just to loop over it. The lines
  // themselves are copied, not moved, because the next topic needs them again.
  for (const std::vector<std::string>* more : {&menus, &topics}) lines.insert(lines.end(), more->begin(), more->end());
  // This both cuts and pads: surplus lines fall off the end, and missing ones are added as empty
  // strings. It also applies to the topic's own text, so a paragraph that wraps to more than count
  // - 1 lines loses its end without a message.
  lines.resize(count);
  return lines;
}

// The titles must come first with nothing above them, as a title's line number stands for its
// topic. The 70 titles and three closing lines make exactly the 73 of kHelpIndexLines, so the
// resize changes nothing now; it holds the length if the closing lines are edited, though a fourth
// one would be cut.
std::vector<std::string> IndexLines() {
  std::vector<std::string> lines;
  for (const Topic& topic : kTopics) lines.emplace_back(topic.title);
  lines.emplace_back("");
  lines.emplace_back(" Click a title to read its topic. INDEX or F10 brings you back here.");
  lines.emplace_back("");
  lines.resize(kHelpIndexLines);
  return lines;
}

}  // namespace

// Topics count from 1 and the array from 0: topic 1 gives "WELCOME" and topic 70 "QUITTING".
// Numbers outside that range, such as 0 or 71, give an empty string and not null, so the result
// can be used without a check.
const char* HelpTopicTitle(int topic) { return topic >= 1 && topic <= kHelpTopics ? kTopics[topic - 1].title : ""; }

// The result has kHelpIndexLines lines plus the sum of all topic lengths, whatever the wording of
// the topics.
std::string HelpText() {
  // The table needs one entry more than there are topics, because the last topic's length is
  // starts[70] - starts[69].
  const auto starts = HelpTopicStarts();
  std::vector<std::string> lines = IndexLines();
  // Made once before the loop, since both lists are the same for each topic and only the cut in
  // TopicLines differs.
  const std::vector<std::string> menus = MenuLines(), topics = TopicListLines();
  for (int t = 0; t < kHelpTopics; ++t)  // topic t + 1 runs from start t to start t + 1
    for (std::string& line : TopicLines(kTopics[t], starts[t + 1] - starts[t], menus, topics))
      lines.push_back(std::move(line));
  // The last line gets its line feed too, so the line feeds in the text number exactly as many as
  // its lines.
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The folders are made first, and the file is not attempted if that fails; false therefore stands
// for either failure.
bool WriteHelpText(const std::string& folder) {
  const std::string text = HelpText();
  return MakeFolders(folder, "working-seed\\extras40") &&
         WriteOutputFile(folder + "\\working-seed\\extras40\\help.txt", text.data(), text.size());
}

}  // namespace vexo::mkdataroot
