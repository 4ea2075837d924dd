// Random playfields and event lists for comparing the game's handlers with the literal ones.
// Boards are deliberately untidy: parts on a coarse lattice so that they stack, overlap and share
// edges; Tags that are not plain decimal, or name worm numbers a later split hands out; headings
// that are no heading; several worm numbers naming one head, or none of a worm's own parts;
// hidden, rotten and odd-coloured food; windows smaller than a part.
#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "playfield/counters.h"
#include "playfield/layout.h"
#include "support/board.h"
#include "support/twin_run.h"

namespace squirmaloo::testing {

struct BoardSize {
  int parts;
  int worms;
  int foods;
};

struct RandomGame {
  Playfield field;
  float width;
  float height;
  std::vector<Event> events;
};

class BoardMaker {
 public:
  explicit BoardMaker(unsigned seed) : rng_(seed) {}

  RandomGame Make(BoardSize size, int event_count) {
    RandomGame game;
    game.width = OuterWidth(kClientWidth);
    game.height = OuterHeight(kClientHeight);
    if (Chance(0.1)) {
      game.width = 300;  // smaller than a part: food cannot get clear
      game.height = 300;
    } else if (Chance(0.3)) {
      game.width = Pick<float>({1500, 2000, 4000, 8340, 20000});
      game.height = Pick<float>({1500, 2000, 4000, 6630, 20000});
    }
    const float step = Pick<float>({405, 405, 202.5f, 810, 100, 1});
    const float span_x = std::max(1.0f, game.width / step);
    const float span_y = std::max(1.0f, game.height / step);
    const double stack_share = Pick<double>({0, 0, 0.2, 0.9});

    Playfield& field = game.field;
    field = StartUp();
    std::vector<Shape> parts;
    std::vector<std::string> headings;
    Shape stack = field.Worm[0];
    for (int p = 0; p < size.parts; ++p) {
      Shape part = field.Worm[0];
      if (p > 0 && Chance(stack_share)) {
        part = stack;
      } else {
        part.Left = Lattice(span_x, step);
        part.Top = Lattice(span_y, step);
        if (Chance(0.05)) part.Width = Pick<float>({0, -405, 810, 1, 4000, 3e38f});
        if (Chance(0.05)) part.Height = Pick<float>({0, -405, 810, 1, 4000});
        if (Chance(0.01)) part.Left = Pick<float>({1e30f, -1e30f, 5e7f, 3.4e38f, -3.4e38f});
        if (p == 0) stack = part;
      }
      part.Tag = RandomTag(size.worms);
      part.Visible = !Chance(0.05);
      parts.push_back(part);
      headings.push_back(RandomHeading());
    }
    std::vector<std::int16_t> heads;
    for (int w = 0; w < size.worms; ++w) {
      heads.push_back(static_cast<std::int16_t>(Below(size.parts)));
      if (w > 0 && Chance(0.1)) heads.back() = heads[Below(w)];
    }
    std::vector<Shape> foods;
    for (int i = 0; i < size.foods; ++i) {
      Shape food = field.Food[0];
      food.Left = Lattice(span_x, step);
      food.Top = Lattice(span_y, step);
      food.FillColor = Chance(0.6) ? kRed : Chance(0.8) ? kMagenta : Color{0x00FF00};
      food.Visible = !Chance(0.3);
      foods.push_back(food);
    }
    SetFields(field, std::move(parts), std::move(headings), std::move(heads), std::move(foods));
    field.MoveWorm.Enabled = true;
    field.tmrFood.Enabled = true;

    for (int e = 0; e < event_count; ++e) game.events.push_back(RandomEvent());
    return game;
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int Below(int n) { return std::uniform_int_distribution<int>(0, std::max(0, n - 1))(rng_); }

  template <class T>
  T Pick(std::initializer_list<T> values) {
    return *(values.begin() + Below(static_cast<int>(values.size())));
  }

 private:
  static void SetFields(Playfield& field, std::vector<Shape> parts, std::vector<std::string> headings,
                        std::vector<std::int16_t> heads, std::vector<Shape> foods) {
    SetParts(field, std::move(parts), std::move(headings));
    SetHeads(field, std::move(heads));
    SetFood(field, std::move(foods));
  }

  // A lattice point, now and then off it by a fraction.
  float Lattice(float span, float step) {
    float value = static_cast<float>(Below(static_cast<int>(span) + 2) - 1) * step;
    if (Chance(0.1)) value += Pick<float>({0.5f, step / 2, 0.25f, -0.5f});
    return value;
  }

  std::string RandomTag(int worms) {
    if (Chance(0.1)) return Pick<std::string>({"007", "x", "", " 1", "1.0", "-0", "32768", "99999999999"});
    return std::to_string(Below(worms + 4));  // a few name numbers that splits give out later
  }

  std::string RandomHeading() {
    if (Chance(0.08)) return Pick<std::string>({"", "north", "Up", "West "});
    return Pick<std::string>({"North", "East", "South", "West"});
  }

  Event RandomEvent() {
    const double roll = std::uniform_real_distribution<double>(0, 1)(rng_);
    if (roll < 0.6) return Tick();
    if (roll < 0.75) return FoodEvent();
    if (roll < 0.83) return {Kind::KeyLeft};
    if (roll < 0.91) return {Kind::KeyRight};
    return Resize(Pick<float>({300, 1500, 8340, 4000, 0}), Pick<float>({300, 1500, 6630, 4000, 0}));
  }

  std::mt19937 rng_;
};

}  // namespace squirmaloo::testing
