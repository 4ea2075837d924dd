// The whole state of a game: the window's shapes, counter labels and timers as plain data, and
// the two tables beside them. Nothing else holds game state; every handler takes this by reference.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace squirmaloo {

using Color = std::uint32_t;  // 0xRRGGBB

constexpr Color kRed = 0xFF0000;      // fresh food
constexpr Color kMagenta = 0xFF00FF;  // rotten food
constexpr Color kWormPink = 0xFF8080;
constexpr Color kBlack = 0x000000;

enum class Figure { Oval, RoundedSquare };

// A filled figure; positions and sizes in twips, client coordinates, any value allowed.
struct Shape {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  bool Visible = true;
  Color FillColor = kBlack;
  Color BorderColor = kBlack;
  Figure figure = Figure::RoundedSquare;
  std::string Tag;
};

// A text label; the counters keep their value as the decimal text of Caption.
struct Label {
  float Left = 0;
  float Top = 0;
  float Width = 0;
  float Height = 0;
  std::string Caption;
};

struct Timer {
  int Interval = 0;  // milliseconds
  bool Enabled = false;
};

struct Playfield {
  // Controls, in the order of the stored layout.
  Label Foodnum;
  std::vector<Shape> Food;
  Label Worms;               // the counter: the highest worm number
  Label Parts;               // the counter: the highest part index
  std::vector<Shape> Worm;   // the parts, of every worm
  Timer Shake;
  Timer BOOM;
  Timer tmrFood;
  Timer MoveWorm;

  // Made by the window's Load event.
  std::vector<std::string> PartDir;     // heading of each part
  std::vector<std::int16_t> WormHead;  // head part of each worm number
};

// Adds element `index` to a shape array as a hidden copy of element 0.
void Load(std::vector<Shape>& array, int index);

}  // namespace squirmaloo
