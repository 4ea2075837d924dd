// The frame composed below both front ends, headless, from boards: figures culled under opaque
// ones, stacks drawn once, far-away shapes left out, the 4096-pixel limits, the heads' gazes, the
// edge marks drawn once each; the veils' words, the sound mark and the box, measured by a font
// that makes every character 7 pixels wide.
#include "look/compose_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "death/death_sequence.h"
#include "look/pixel_edge.h"
#include "look/shrink_to_fit.h"
#include "support/board.h"
#include "support/fake_measure.h"

namespace squirmaloo {
namespace {

using testing::FakeMeasure;

const VeilWords kWords{"Paused", "press P", "Help", {"one", "", "three"}, "go on", "Click to play", "Press a key",
                       "Play again", "Return", "Game over", "Parts %1, worms %2, food %3."};

Frame Compose(const Playfield& field, const FrameOverlays& overlays, double tpp = 15) {
  return ComposeFrame(field, FrameView::AtTwipsPerPixel(548, 415, tpp), overlays, FakeMeasure());
}

Frame Compose(const Playfield& field) { return Compose(field, {Veil::kNone, {}, std::nullopt, kWords, std::nullopt, std::nullopt, false}); }

// A board of parts alone, heading West; the heads are those `heads` names.
Playfield Parts(std::vector<Shape> parts, std::vector<std::int16_t> heads = {0}) {
  Playfield field = StartUp();
  field.Food.clear();
  field.Worm = std::move(parts);
  field.PartDir.assign(field.Worm.size(), "West");
  field.WormHead = std::move(heads);
  return field;
}

Shape Sized(Shape shape, float width, float height) {
  shape.Width = width;
  shape.Height = height;
  return shape;
}

struct Shown {
  LookRect place;
  Gaze gaze;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* out) {
  *out << s.place.x << "," << s.place.y << " " << s.place.w << "x" << s.place.h << " gaze " << int(s.gaze);
}

struct BoardCase {
  const char* name;
  std::function<Playfield()> board;
  std::vector<Shown> figures;  // in painting order
  int marks;
};

void PrintTo(const BoardCase& c, std::ostream* out) { *out << c.name; }

class ComposeFigures : public ::testing::TestWithParam<BoardCase> {};

TEST_P(ComposeFigures, KeepsWhatShowsAndMarksWhatLiesBeyond) {
  const Frame frame = Compose(GetParam().board());
  std::vector<Shown> shown;
  for (const FrameFigure& f : frame.figures) shown.push_back({f.place, f.gaze});
  EXPECT_EQ(shown, GetParam().figures);
  EXPECT_EQ(static_cast<int>(frame.marks.size()), GetParam().marks);
}

using testing::Part;

INSTANTIATE_TEST_SUITE_P(
    Boards, ComposeFigures,
    ::testing::Values(
        BoardCase{"apart", [] { return Parts({Part(0, 0), Part(1500, 1500)}); },
                  {{{0, 0, 27, 27}, Gaze::kWest}, {{100, 100, 27, 27}, Gaze::kNone}}, 0},
        // Parts piled on one spot are one figure, the topmost.
        BoardCase{"stack_drawn_once", [] { return Parts({Part(3000, 3000), Part(3000, 3000), Part(3000, 3000)}, {}); },
                  {{{200, 200, 27, 27}, Gaze::kNone}}, 0},
        // The head has eyes: at the same place it is another figure, and it shows under the
        // stack's corners.
        BoardCase{"head_under_a_stack", [] { return Parts({Part(3000, 3000), Part(3000, 3000)}); },
                  {{{200, 200, 27, 27}, Gaze::kWest}, {{200, 200, 27, 27}, Gaze::kNone}}, 0},
        BoardCase{"under_a_large_opaque_one",
                  [] { return Parts({Part(1500, 1500), Sized(Part(750, 750), 3000, 3000)}); },
                  {{{50, 50, 200, 200}, Gaze::kNone}}, 0},
        // Far beyond the right edge, at a distance no pixel count fits an int: a mark, no figure.
        BoardCase{"far_away", [] { return Parts({Part(3e9f, 1500)}); }, {}, 1},
        BoardCase{"invisible", [] {
                    Playfield field = Parts({Part(1500, 1500), Part(-1500, 1500)});
                    for (Shape& part : field.Worm) part.Visible = false;
                    return field;
                  }, {}, 0},
        // At most 4096 pixels either way: one pixel more and the figure is left out.
        BoardCase{"largest_figure", [] { return Parts({Sized(Part(-30000, 0), 4096 * 15, 405)}); },
                  {{{-2000, 0, 4096, 27}, Gaze::kWest}}, 0},
        BoardCase{"wider_than_the_largest", [] { return Parts({Sized(Part(-30000, 0), 4097 * 15, 405)}); }, {}, 0},
        BoardCase{"higher_than_the_largest", [] { return Parts({Sized(Part(0, -30000), 405, 4097 * 15)}); }, {}, 0},
        // Parts one after another beyond the same edge at the same row make one mark; another row,
        // or another colour, another.
        BoardCase{"marks_drawn_once", [] {
                    Playfield field = Parts({Part(9000, 1500), Part(9405, 1500), Part(9810, 1500), Part(9000, 3000),
                                             Part(9405, 3000), Part(-9000, 3000)});
                    field.Worm[4].FillColor = kRed;
                    return field;
                  }, {}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Every head WormHead names looks the way PartDir says it heads; other parts, names out of range
// and headings that are none of the four have no eyes.
TEST(ComposeFrame, GivesEachHeadItsGaze) {
  Playfield field = Parts({Part(0, 0), Part(1500, 0), Part(3000, 0), Part(4500, 0), Part(6000, 0), Part(7500, 0)});
  field.PartDir = {"North", "East", "South", "West", "", "North"};
  field.WormHead = {0, 1, 2, 3, 4, -1, 6, 99};
  const Frame frame = Compose(field);
  std::vector<Gaze> gazes;
  for (const FrameFigure& f : frame.figures) gazes.push_back(f.gaze);
  EXPECT_EQ(gazes, (std::vector<Gaze>{Gaze::kNorth, Gaze::kEast, Gaze::kSouth, Gaze::kWest, Gaze::kNone,
                                      Gaze::kNone}));
}

// Food comes before every part, and the outline is as wide as the scale is large.
TEST(ComposeFrame, PlacesFoodUnderPartsAtTheScale) {
  Playfield field = Parts({Part(1500, 1500)});
  Shape food = Part(3000, 1500);
  food.figure = Figure::Oval;
  field.Food = {food};
  const Frame frame = Compose(field, {Veil::kNone, {}, std::nullopt, kWords, std::nullopt, std::nullopt, false}, 7.5);
  ASSERT_EQ(frame.figures.size(), 2u);
  EXPECT_EQ(frame.figures[0].figure, Figure::Oval);
  EXPECT_EQ(frame.figures[0].place, (LookRect{400, 200, 54, 54}));
  EXPECT_EQ(frame.figures[1].place, (LookRect{200, 200, 54, 54}));
  EXPECT_EQ(frame.figures[1].line, 2);
}

// The counters lie where the labels are, measured in the font; an empty caption draws nothing.
TEST(ComposeFrame, PlacesTheCounters) {
  Playfield field = Parts({});
  field.Parts.Caption = "123";
  field.Worms.Caption = "";
  const Frame frame = Compose(field);
  const FrameText& parts = frame.counters[2];
  EXPECT_EQ(parts.text, "123");
  EXPECT_EQ(parts.place, (LookRect{PixelEdge(field.Parts.Left, 15), PixelEdge(field.Parts.Top, 15), 21, 20}));
  EXPECT_EQ(frame.counters[1].text, "");
  EXPECT_EQ(frame.counters[1].place.w, 0);
}

// The help's empty lines draw nothing, yet leave a gap of an empty line's height.
TEST(ComposeFrame, KeepsTheHelpsGaps) {
  const Frame frame = Compose(Parts({}), {Veil::kHelp, {}, std::nullopt, kWords, std::nullopt, std::nullopt, false});
  EXPECT_EQ(frame.veil.alpha, kHelpVeilAlpha);
  std::vector<std::string> words;
  for (const FrameText& word : frame.veil.words) words.push_back(word.text);
  ASSERT_EQ(words, (std::vector<std::string>{"Help", "one", "three", "go on"}));
  EXPECT_EQ(frame.veil.words[2].place.y - frame.veil.words[1].place.y, 2 * kHelpLineSize + 3 * kHelpLineSize);
}

// What lies over the board: only what the overlays ask for.
TEST(ComposeFrame, LaysOverTheBoardOnlyWhatIsAskedFor) {
  const Frame plain = Compose(Parts({}));
  EXPECT_EQ(plain.veil.veil, Veil::kNone);
  EXPECT_TRUE(plain.veil.words.empty());
  EXPECT_FALSE(plain.sound);
  EXPECT_FALSE(plain.box);

  const Frame over = Compose(Parts({}), {Veil::kPause, {3, true, false}, "Game over.\nTwo", kWords, std::nullopt, std::nullopt, false});
  EXPECT_EQ(over.veil.alpha, kPauseVeilAlpha);
  ASSERT_EQ(over.veil.words.size(), 2u);
  EXPECT_EQ(over.veil.words[0].text, "Paused");
  EXPECT_TRUE(over.sound);
  ASSERT_TRUE(over.box);
  ASSERT_EQ(over.box->lines.size(), 2u);
  EXPECT_EQ(over.box->lines[1].text, "Two");
  EXPECT_EQ(over.box->lines[1].place, over.box->layout.lines[1]);
  EXPECT_EQ(over.box->lines[1].place.w, 21);
  EXPECT_EQ(over.box->label.text, kBoxButtonText);
  EXPECT_EQ(over.box->label.place, over.box->layout.label);
}

// OK's face follows the pointer: over OK, pressed on it, or elsewhere.
TEST(ComposeFrame, GivesOkTheFaceThePointerLeavesIt) {
  const auto box = [](std::optional<PointerAt> pointer, bool pressed) {
    return *Compose(Parts({}), {Veil::kNone, {}, "Over", kWords, std::nullopt, pointer, pressed}).box;
  };
  const LookRect ok = box(std::nullopt, false).layout.button;
  const PointerAt on{ok.x + ok.w - 1, ok.y + ok.h - 1};
  const PointerAt off{ok.x + ok.w, ok.y};
  EXPECT_EQ(box(std::nullopt, false).button_face, kBoxButtonFace);
  EXPECT_EQ(box(off, false).button_face, kBoxButtonFace);
  EXPECT_EQ(box(on, false).button_face, kBoxButtonHoverFace);
  EXPECT_EQ(box(on, true).button_face, kBoxButtonPressedFace);
  EXPECT_EQ(box(off, true).button_face, kBoxButtonFace);
}

// A client area no larger than the least window, or short and wide: the box and the pause veil
// are shrunk, every word with them, until they fit with room around them, as the help is; the
// button's label stays on the button, the lines on the panel.
struct SmallWindow {
  const char* name;
  int width;
  int height;
};

void PrintTo(const SmallWindow& c, std::ostream* out) { *out << c.name; }

class ComposeInASmallWindow : public ::testing::TestWithParam<SmallWindow> {};

bool Inside(const LookRect& inner, const LookRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

std::string Str(const LookRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

// Drawn `shrink` times its measured size, to the pixel.
void ExpectShrunk(const FrameText& text, double shrink) {
  const TextSize measured = FakeMeasure().Text(text.text, text.points);
  EXPECT_NEAR(text.place.w, measured.w * shrink, 1) << text.text;
  EXPECT_NEAR(text.place.h, measured.h * shrink, 1) << text.text;
}

TEST_P(ComposeInASmallWindow, TheBoxAndThePauseVeilFitWithTheirWordsShrunk) {
  const SmallWindow& c = GetParam();
  VeilWords german;
  german.paused = "Pausiert";
  german.resume = "P drücken, um weiterzuspielen";
  german.help_title = "Hilfe";
  german.help_lines = {"eins"};
  german.help_dismiss = "weiter";
  const LookRect client{0, 0, c.width, c.height};
  const Frame frame = ComposeFrame(Parts({}), FrameView::AtTwipsPerPixel(c.width, c.height, 15),
                                   {Veil::kPause, {}, kGameOverText, german, std::nullopt, std::nullopt, false}, FakeMeasure());
  ASSERT_EQ(frame.veil.words.size(), 2u);
  EXPECT_LT(frame.veil.shrink, 1);
  for (const FrameText& word : frame.veil.words) {
    EXPECT_TRUE(Inside(word.place, client)) << word.text << " at " << Str(word.place);
    ExpectShrunk(word, frame.veil.shrink);
  }
  EXPECT_GT(frame.veil.words[1].place.y, frame.veil.words[0].place.y + frame.veil.words[0].place.h)
      << "the hint stays below the word";

  ASSERT_TRUE(frame.box);
  const FrameBox& box = *frame.box;
  EXPECT_LT(box.layout.shrink, 1);
  EXPECT_TRUE(Inside(box.layout.panel, client)) << Str(box.layout.panel);
  EXPECT_TRUE(Inside(box.layout.button, box.layout.panel));
  EXPECT_TRUE(Inside(box.label.place, box.layout.button));
  ExpectShrunk(box.label, box.layout.shrink);
  for (const FrameText& line : box.lines) {
    EXPECT_TRUE(Inside(line.place, box.layout.panel)) << Str(line.place);
    ExpectShrunk(line, box.layout.shrink);
  }
}

INSTANTIATE_TEST_SUITE_P(LeastAndShort, ComposeInASmallWindow,
                         ::testing::Values(SmallWindow{"least_100x100", 100, 100}, SmallWindow{"short_250x150", 250, 150}),
                         [](const ::testing::TestParamInfo<SmallWindow>& info) { return std::string(info.param.name); });

// Where they fit, nothing is shrunk.
TEST(ComposeFrame, ShrinksNothingThatFits) {
  const Frame frame = Compose(Parts({}), {Veil::kPause, {}, kGameOverText, kWords, std::nullopt, std::nullopt, false});
  EXPECT_EQ(frame.veil.shrink, 1);
  ASSERT_TRUE(frame.box);
  EXPECT_EQ(frame.box->layout.shrink, 1);
  EXPECT_EQ(frame.box->lines[0].place.w, 7 * static_cast<int>(std::string(kGameOverText).size()));
}

// A page's veils: the line that asks for its player, shrunk to fit a narrow board, and the offer
// of a fresh game as the pause veil lays its word out.
TEST(ComposeFrame, ThePagesVeilsAskForThePlayerWithinTheBoardAndOfferAFreshGame) {
  const struct {
    Veil veil;
    const char* line;
  } lines[] = {{Veil::kClickToPlay, "Click to play"}, {Veil::kKeyToPlay, "Press a key"}};
  for (const auto& c : lines) {
    const Frame wide = Compose(Parts({}), {c.veil, {}, std::nullopt, kWords, std::nullopt, std::nullopt, false});
    ASSERT_EQ(wide.veil.words.size(), 1u);
    EXPECT_EQ(wide.veil.words[0].text, c.line);
    EXPECT_EQ(wide.veil.shrink, 1);
    EXPECT_EQ(wide.veil.alpha, kPauseVeilAlpha);
    // 7 pixels a character at 20 points: wider than a board of 60 less its margins.
    const Frame narrow =
        ComposeFrame(Parts({}), FrameView::AtTwipsPerPixel(60, 415, 15),
                     {c.veil, {}, std::nullopt, kWords, std::nullopt, std::nullopt, false}, FakeMeasure());
    const LookRect& place = narrow.veil.words[0].place;
    EXPECT_LT(narrow.veil.shrink, 1);
    EXPECT_GE(place.x, kFitMargin);
    EXPECT_LE(place.x + place.w, 60 - kFitMargin);
  }
  const Frame again = Compose(Parts({}), {Veil::kPlayAgain, {}, std::nullopt, kWords, std::nullopt, std::nullopt, false});
  ASSERT_EQ(again.veil.words.size(), 2u);
  EXPECT_EQ(again.veil.words[0].text, "Play again");
  EXPECT_EQ(again.veil.words[1].text, "Return");
  EXPECT_GT(again.veil.words[1].place.y, again.veil.words[0].place.y);
}

// What a screen reader is told: nothing while playing, a veil's words in order with its first as
// the title's, the box's message with the final counters.
TEST(ComposeFrame, SaysTheVeilsWordsOrTheBoxsMessageWithTheCounters) {
  Playfield field = Parts({});
  field.Parts.Caption = "12";
  field.Worms.Caption = "3";
  field.Foodnum.Caption = "45";
  EXPECT_EQ(Compose(field).said, FrameSaid{});
  const Frame help = Compose(field, {Veil::kHelp, {}, std::nullopt, kWords, std::nullopt, std::nullopt, false});
  EXPECT_EQ(help.said, (FrameSaid{"Help", "Help\none\nthree\ngo on"}));
  const Frame paused = Compose(field, {Veil::kPause, {}, std::nullopt, kWords, std::nullopt, std::nullopt, false});
  EXPECT_EQ(paused.said, (FrameSaid{"Paused", "Paused\npress P"}));
  const Frame over = Compose(field, {Veil::kNone, {}, "Game over.\nTwo", kWords, std::nullopt, std::nullopt, false});
  EXPECT_EQ(over.said, (FrameSaid{"Game over", "Game over.\nTwo\nParts 12, worms 3, food 45."}));
  const Frame again = Compose(field, {Veil::kPlayAgain, {}, std::nullopt, kWords, std::nullopt, std::nullopt, false});
  EXPECT_EQ(again.said, (FrameSaid{"Game over", "Play again\nReturn"}));
}

}  // namespace
}  // namespace squirmaloo
