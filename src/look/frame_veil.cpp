/*
 * Turns the kind of veil into words with their places and one shrink for them all. The pause and
 * play-again veils share a word-and-hint layout, the two to-play veils are a single line, and
 * whatever kind is left gets the help's list. Each branch measures its texts first, since both the
 * places and the shrink are worked out from the sizes.
 */
#include "look/frame_veil.h"

#include <string>
#include <vector>

#include "look/shrink_to_fit.h"

namespace squirmaloo {

namespace {

// Holds a reference, not a copy, so the text must outlive it.
struct Words {
  const std::string& text;
  int points;
};

}  // namespace

FrameVeil ComposeVeil(Veil veil, const VeilWords& words, const FrameView& view, const FrameMeasure& measure) {
  FrameVeil made;
  made.veil = veil;
  made.colour = kVeilColour;
  if (veil == Veil::kNone) return made;
  // Text() must not be asked about an empty string, so an empty word or hint counts as zero size.
  const auto size = [&](const std::string& text, int points) {
    return text.empty() ? TextSize{} : measure.Text(text, points);
  };
  if (veil == Veil::kPause || veil == Veil::kPlayAgain) {
    const bool paused = veil == Veil::kPause;
    const std::string& word = paused ? words.paused : words.play_again;
    const std::string& hint = paused ? words.resume : words.play_again_hint;
    made.alpha = kPauseVeilAlpha;
    const PauseVeilPlaces places = PlacePauseVeil(size(word, kPausedWordSize), size(hint, kResumeHintSize),
                                                  measure.Pixels(kFitMargin), view.width, view.height);
    made.shrink = places.shrink;
    made.words.push_back({word, kPausedWordSize, places.word, kVeilInk});
    made.words.push_back({hint, kResumeHintSize, places.hint, kVeilInk});
    return made;
  }
  if (veil == Veil::kClickToPlay || veil == Veil::kKeyToPlay) {
    // One line in the middle, shrunk to fit a phone's narrow board.
    const std::string& line = veil == Veil::kClickToPlay ? words.click_to_play : words.key_to_play;
    made.alpha = kPauseVeilAlpha;
    const HelpVeilPlaces placed =
        PlaceHelpVeil({size(line, kToPlaySize)}, 0, measure.Pixels(kFitMargin), view.width, view.height);
    made.shrink = placed.shrink;
    made.words.push_back({line, kToPlaySize, placed.places[0], kVeilInk});
    return made;
  }
  made.alpha = kHelpVeilAlpha;
  std::vector<Words> texts{{words.help_title, kHelpTitleSize}};
  for (const std::string& line : words.help_lines) texts.push_back({line, kHelpLineSize});
  texts.push_back({words.help_dismiss, kHelpLineSize});
  std::vector<TextSize> sizes;
  // An empty line is a gap of a line's height.
  for (const Words& text : texts) {
    sizes.push_back(text.text.empty() ? TextSize{0, measure.EmptyLine(text.points)} : measure.Text(text.text, text.points));
  }
  const HelpVeilPlaces placed = PlaceHelpVeil(sizes, measure.Pixels(kHelpLineSize), measure.Pixels(kFitMargin),
                                              view.width, view.height);
  made.shrink = placed.shrink;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Gaps were given a place to keep the indices in step, but add no word: with help lines "a",
    // "", "b", texts has five entries and places[2] goes unused.
    if (!texts[i].text.empty()) made.words.push_back({texts[i].text, texts[i].points, placed.places[i], kVeilInk});
  }
  return made;
}

}  // namespace squirmaloo
