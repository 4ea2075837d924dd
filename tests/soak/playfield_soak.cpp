// playfield-soak [--ticks N] [--seed S]: plays random valid games headless, one after another
// (random key releases, ticks, food ticks, resizes, shake and explosion events; a new game after
// each end), and checks the playfield after every event: the tables match the counters, every
// head names a part, the counters stay within their limits, every number is finite. In the
// middle of each game the state is saved and reloaded, and both copies must come to the same end.
// Prints its figures; exit 1 at the first broken invariant, with the seed, game and event.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "document/state_json.h"
#include "form_events.h"
#include "platform/headless_platform.h"
#include "playfield/counters.h"
#include "playfield/layout.h"
#include "support/timer_indices.h"
#include "support/whole_number.h"

namespace squirmaloo {
namespace {

using testing::kBoom;
using testing::kFood;
using testing::kShake;
using testing::kTick;
// A game left running this long is ended by the soak, so long worms do not take over the run.
constexpr std::uint64_t kLongestGame = 20000;

struct Figures {
  std::uint64_t games = 0;
  std::uint64_t games_ended = 0;  // by the game-over box, not by the soak
  std::uint64_t events = 0;
  std::uint64_t ticks = 0;
  std::uint64_t food_ticks = 0;
  std::uint64_t keys = 0;
  std::uint64_t resizes = 0;
  std::uint64_t shakes = 0;
  std::uint64_t explosion_steps = 0;
  std::uint64_t reloads = 0;
  double most_parts = 0;
  double most_worms = 0;
};

struct Where {
  std::uint64_t seed;
  std::uint64_t game;
  std::uint64_t event;
};

[[noreturn]] void Broken(const Where& where, const std::string& what) {
  std::fprintf(stderr, "playfield-soak: broken invariant: %s (seed %llu, game %llu, event %llu)\n",
               what.c_str(), static_cast<unsigned long long>(where.seed),
               static_cast<unsigned long long>(where.game), static_cast<unsigned long long>(where.event));
  std::exit(1);
}

void CheckFinite(const Where& where, float value, const char* what) {
  if (!std::isfinite(value)) Broken(where, std::string(what) + " is not finite");
}

void CheckShapes(const Where& where, const std::vector<Shape>& shapes, const char* what) {
  for (const Shape& shape : shapes) {
    CheckFinite(where, shape.Left, what);
    CheckFinite(where, shape.Top, what);
    CheckFinite(where, shape.Width, what);
    CheckFinite(where, shape.Height, what);
  }
}

double CheckCounter(const Where& where, const Label& counter, const char* what) {
  if (!IsCounterText(counter.Caption)) Broken(where, std::string(what) + " is \"" + counter.Caption + "\"");
  return CounterValue(counter);
}

void CheckInvariants(const Where& where, const Playfield& field, const HeadlessPlatform& platform) {
  const double parts = CheckCounter(where, field.Parts, "Parts");
  const double worms = CheckCounter(where, field.Worms, "Worms");
  const double foodnum = CheckCounter(where, field.Foodnum, "Foodnum");
  if (field.PartDir.size() != static_cast<std::size_t>(parts) + 1) Broken(where, "PartDir does not have Parts+1 entries");
  if (field.Worm.size() != static_cast<std::size_t>(parts) + 1) Broken(where, "Worm does not have Parts+1 elements");
  if (field.WormHead.size() != static_cast<std::size_t>(worms) + 1) Broken(where, "WormHead does not have Worms+1 entries");
  if (field.Food.size() != static_cast<std::size_t>(foodnum) + 1) Broken(where, "Food does not have Foodnum+1 elements");
  for (const std::int16_t head : field.WormHead) {
    if (head < 0 || head > parts) Broken(where, "a head names no part: " + std::to_string(head));
  }
  for (const std::string& heading : field.PartDir) {
    if (!heading.empty() && heading != "North" && heading != "East" && heading != "South" && heading != "West") {
      Broken(where, "a heading is \"" + heading + "\"");
    }
  }
  CheckShapes(where, field.Worm, "a part's position or size");
  CheckShapes(where, field.Food, "a food's position or size");
  CheckFinite(where, platform.width, "the window's width");
  CheckFinite(where, platform.height, "the window's height");
}

// A window size in twips: mostly ordinary, sometimes one pixel, sometimes 10000 pixels.
float RandomSize(std::mt19937_64& dice, float ordinary) {
  switch (dice() % 4) {
    case 0: return 15;
    case 1: return 150000;
    default: return ordinary * std::uniform_real_distribution<float>(0.5f, 2.0f)(dice);
  }
}

void RunEvent(std::mt19937_64& dice, Playfield& field, HeadlessPlatform& platform, Figures& figures) {
  ++figures.events;
  // Whichever handler is on runs most of the time, as the timers would have it.
  const auto roll = dice() % 100;
  if (field.Shake.Enabled && roll < 80) {
    ++figures.shakes;
    FireTimer(kShake, field, platform);
  } else if (field.BOOM.Enabled && roll < 80) {
    ++figures.explosion_steps;
    FireTimer(kBoom, field, platform);
  } else if (roll < 70) {
    ++figures.ticks;
    FireTimer(kTick, field, platform);
  } else if (roll < 75) {
    ++figures.food_ticks;
    FireTimer(kFood, field, platform);
  } else if (roll < 93) {
    ++figures.keys;
    static constexpr std::int16_t kKeys[] = {37, 39, 37, 39, 38, 40, 65};
    FireKeyUp(field, kKeys[dice() % std::size(kKeys)], static_cast<std::int16_t>(dice() % 2));
  } else if (roll < 97) {
    ++figures.resizes;
    platform.width = RandomSize(dice, OuterWidth(kClientWidth));
    platform.height = RandomSize(dice, OuterHeight(kClientHeight));
  } else {
    FireTimer(roll % 2 == 0 ? kShake : kBoom, field, platform);  // off: nothing happens
  }
}

std::string Saved(const Playfield& field, const HeadlessPlatform& platform) {
  return StateJson(field, {platform.width, platform.height}).dump();
}

// One game from start-up to its end (or the soak's cut-off); the events after the middle run
// twice, on the game and on a copy reloaded from its saved state.
void PlayGame(std::mt19937_64& dice, Where where, Figures& figures, std::uint64_t& ticks_left) {
  Playfield field = StartUp();
  HeadlessPlatform platform;
  const std::uint64_t save_at = dice() % 2000;
  const std::uint64_t ticks_before = figures.ticks;
  std::uint64_t event = 0;
  for (; event < save_at && !platform.ended && figures.ticks - ticks_before < ticks_left; ++event) {
    where.event = event;
    RunEvent(dice, field, platform, figures);
    CheckInvariants(where, field, platform);
  }
  ++figures.reloads;
  const std::string saved = Saved(field, platform);
  Playfield reloaded = StartUp();
  WindowSize window;
  MergeState(nlohmann::json::parse(saved), reloaded, window);
  HeadlessPlatform reloaded_platform = platform;  // the same random generator state
  reloaded_platform.width = window.width;
  reloaded_platform.height = window.height;
  if (Saved(reloaded, reloaded_platform) != saved) Broken(where, "the reloaded state differs from the saved one");

  std::mt19937_64 same_dice = dice;
  for (; !platform.ended && event < kLongestGame && figures.ticks - ticks_before < ticks_left; ++event) {
    where.event = event;
    RunEvent(dice, field, platform, figures);
    CheckInvariants(where, field, platform);
    Figures ignored;
    RunEvent(same_dice, reloaded, reloaded_platform, ignored);
  }
  if (Saved(reloaded, reloaded_platform) != Saved(field, platform) || reloaded_platform.ended != platform.ended) {
    Broken(where, "the game reloaded in the middle came to a different end");
  }
  ++figures.games;
  if (platform.ended) ++figures.games_ended;
  figures.most_parts = std::max(figures.most_parts, CounterValue(field.Parts));
  figures.most_worms = std::max(figures.most_worms, CounterValue(field.Worms));
  const std::uint64_t played = figures.ticks - ticks_before;
  ticks_left = played >= ticks_left ? 0 : ticks_left - played;
}

}  // namespace
}  // namespace squirmaloo

int main(int argc, char** argv) {
  std::uint64_t ticks = 100000;
  std::uint64_t seed = 1;
  // Options come in pairs of a name and a whole number; anything else is a usage error.
  for (int i = 1; i < argc; i += 2) {
    const auto value = i + 1 < argc ? squirmaloo::testing::WholeNumber(argv[i + 1]) : std::nullopt;
    if (value && std::strcmp(argv[i], "--ticks") == 0) {
      ticks = *value;
    } else if (value && std::strcmp(argv[i], "--seed") == 0) {
      seed = *value;
    } else {
      std::fprintf(stderr, "usage: playfield-soak [--ticks N] [--seed S]\n");
      return 2;
    }
  }
  using namespace squirmaloo;
  const auto start = std::chrono::steady_clock::now();
  std::mt19937_64 dice(seed);
  Figures figures;
  // Each game's events before its save point run once, the ones after it twice; only the first
  // run of each counts.
  for (std::uint64_t left = ticks; left > 0;) {
    PlayGame(dice, Where{seed, figures.games, 0}, figures, left);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "soak: %llu ticks, %llu events in %llu games (%llu to the game-over box) in %.1f s, seed %llu\n"
      "  food ticks %llu, key releases %llu, resizes %llu, shake events %llu, explosion steps %llu\n"
      "  most parts %.0f, most worms %.0f, reloads compared %llu, broken invariants 0\n",
      static_cast<unsigned long long>(figures.ticks), static_cast<unsigned long long>(figures.events),
      static_cast<unsigned long long>(figures.games), static_cast<unsigned long long>(figures.games_ended),
      seconds, static_cast<unsigned long long>(seed), static_cast<unsigned long long>(figures.food_ticks),
      static_cast<unsigned long long>(figures.keys), static_cast<unsigned long long>(figures.resizes),
      static_cast<unsigned long long>(figures.shakes), static_cast<unsigned long long>(figures.explosion_steps),
      figures.most_parts, figures.most_worms, static_cast<unsigned long long>(figures.reloads));
  return 0;
}
