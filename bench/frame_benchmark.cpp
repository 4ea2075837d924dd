// One frame of the game's drawing in its real window (software renderer) with 32768 visible parts:
// piled on one spot, strewn over the client area, a worm coiled in rows over it (many parts at
// each place, not one after another), all outside the client area, and strewn with every part a
// head (32768 worms), its eyes drawn towards each of the four headings in turn. Needs an X server:
// bench/frame starts one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "desktop/drawing/drawing.h"
#include "desktop/drawing/font.h"
#include "desktop/drawing/veil_words.h"
#include "desktop/window/window.h"
#include "look/compose_frame.h"
#include "playfield/counters.h"
#include "playfield/layout.h"

namespace squirmaloo {
namespace {

// Also the most parts a 16-bit index can reach: the last one is 32767, the largest value a
// std::int16_t entry of WormHead holds.
constexpr int kParts = 32768;

enum class Layout { OneSpot, Strewn, Coiled, Outside, StrewnHeads };

// Grows the start-up board to kParts copies of its first part and then places them by layout. The
// fixed seed makes each call for a layout give the same board, so repetitions draw the same
// picture.
Playfield Board(Layout layout) {
  Playfield field = StartUp();
  field.Worm.resize(kParts, field.Worm[0]);
  field.PartDir.assign(kParts, "West");
  std::mt19937 rng(1);
  const float width = field.Worm[0].Width;
  const int columns = static_cast<int>(kClientWidth / width);
  const int rows = static_cast<int>(kClientHeight / width);
  for (int i = 0; i < kParts; ++i) {
    Shape& part = field.Worm[i];
    part.Visible = true;
    switch (layout) {
      case Layout::OneSpot:
        part.Left = 3000;
        part.Top = 3000;
        break;
      case Layout::Strewn:
      case Layout::StrewnHeads:
        // The upper bound is less by one part's width, so a strewn part lies wholly inside the
        // client area.
        part.Left = std::uniform_real_distribution<float>(0, kClientWidth - width)(rng);
        part.Top = std::uniform_real_distribution<float>(0, kClientHeight - width)(rng);
        break;
      case Layout::Coiled:
        part.Left = static_cast<float>(i % columns) * width;
        // Places fill row by row and start again at the top left once the area is full. With parts
        // of 405 twips on 8220 x 6225 there are 20 columns and 15 rows, so part 300 lies on part 0
        // and each place holds 109 or 110 parts.
        part.Top = static_cast<float>(i / columns % rows) * width;
        break;
      case Layout::Outside:
        // Left alone puts every part past the right edge, whatever its Top.
        part.Left = kClientWidth + 1000 + static_cast<float>(i % 100) * width;
        part.Top = static_cast<float>(i / 100) * width;
        break;
    }
  }
  // The caption holds the last index, not the count: 32767 for 32768 parts.
  field.Parts.Caption = NumberText(kParts - 1);
  if (layout == Layout::StrewnHeads) {
    const char* headings[] = {"North", "East", "South", "West"};
    field.WormHead.resize(kParts);
    for (int i = 0; i < kParts; ++i) {
      // Worm i has part i as its head, so neighbouring indices face different ways.
      field.WormHead[i] = static_cast<std::int16_t>(i);
      field.PartDir[i] = headings[i % 4];
    }
    field.Worms.Caption = NumberText(kParts - 1);
  }
  return field;
}

struct Screen {
  GameWindow window;
  std::unique_ptr<Drawing> drawing;
};

// Opens the window on first use and shares it between all the benchmarks, so opening it is not
// timed. The window must be open before Drawing is made, which takes its renderer and scale. The
// Screen is never deleted.
Screen& TheScreen() {
  static Screen* screen = [] {
    auto* opened = new Screen;
    if (!OpenGameWindow(opened->window, nullptr)) std::exit(1);
    opened->drawing = std::make_unique<Drawing>(opened->window.renderer, FindSansSerifFont(),
                                                opened->window.scale);
    return opened;
  }();
  return *screen;
}

// The board is built before the loop and stays const, so each iteration composes and paints the
// same frame.
void DrawFrame(benchmark::State& state, Layout layout) {
  Screen& screen = TheScreen();
  const Playfield field = Board(layout);
  SDL_Event event;
  for (auto _ : state) {
    const Frame frame = ComposeFrame(field, screen.drawing->view(),
                                     {Veil::kNone, {}, std::nullopt, TranslatedVeilWords(), std::nullopt, std::nullopt, false},
                                     screen.drawing->measure());
    screen.drawing->Paint(frame);
    // Empties the event queue so that window events do not pile up over a long run; this is inside
    // the timed loop.
    while (SDL_PollEvent(&event) != 0) {
    }
  }
}

// Reports only the aggregates of five repetitions, such as the median.
BENCHMARK_CAPTURE(DrawFrame, OneSpot, Layout::OneSpot)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK_CAPTURE(DrawFrame, Strewn, Layout::Strewn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK_CAPTURE(DrawFrame, Coiled, Layout::Coiled)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK_CAPTURE(DrawFrame, Outside, Layout::Outside)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK_CAPTURE(DrawFrame, StrewnHeads, Layout::StrewnHeads)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace
}  // namespace squirmaloo

// Defines main, so it has to stand outside the namespaces.
BENCHMARK_MAIN();
