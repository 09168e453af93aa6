// The pictures of "newscrns\" that the game names outright rather than by art number:
// the fallback background and pop-up masks, the team choosers' caption pictures, the
// notice box, the intro pictures and the feature videos' frame.
#pragma once

#include <string>

namespace vexo::mkdataroot {

// The caption pictures and what they read ("chose31.tga" .. "chose33.tga").
inline constexpr const char* kChoiceCaptions[3] = {"CHOOSE A TEAM", "CHOOSE TWO TEAMS",
                                                    "CHOOSE VISITING TEAM, THEN HOME TEAM."};
inline constexpr const char* kIntroPictures[3] = {"title1.cmp", "title3.cmp", "title4.cmp"};

// Writes them into folder + "\newscrns\"; needs the fonts loaded (LoadArtFonts).
bool WriteFixedPictures(const std::string& folder);

}  // namespace vexo::mkdataroot
