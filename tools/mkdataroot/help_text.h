// The help text "working-seed\extras40\help.txt": the index, whose line L names topic
// L + 1, and the 70 topics, each exactly as many lines long as the help viewer's table
// of line counts says. Titles stand at the left; text lines begin with a space.
#pragma once

#include <string>

namespace vexo::mkdataroot {

inline constexpr int kHelpTopics = 70;
inline constexpr int kHelpIndexLines = 73;

// The whole text, each line ended by a line feed.
std::string HelpText();
// The title of topic 1..70 as the index shows it.
const char* HelpTopicTitle(int topic);

// Writes it into folder + "\working-seed\extras40\help.txt".
bool WriteHelpText(const std::string& folder);

}  // namespace vexo::mkdataroot
