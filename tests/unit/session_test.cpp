// The rules between the logic and a player, on a clock the tests move: the help's first start,
// pausing and its interval, the comforts, the game-over box's keys and click, closing in every
// phase, a key flood, and the record of what reached the logic; a page's wait for its player,
// its taps and its fresh game after the box.
#include "session/session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "death/death_sequence.h"
#include "document/replay_document.h"
#include "document/state_json.h"
#include "playfield/layout.h"
#include "replay/driver.h"
#include "support/fake_measure.h"

namespace squirmaloo {
namespace {

// Two keys that steer nothing unless chosen to: neither puts the help away, and A does not dismiss
// the box.
constexpr std::int16_t kKeyUp = 38;
constexpr std::int16_t kKeyA = 65;

// The start-up client area at 96 dpi.
constexpr ShownArea kStartArea{548, 415, 15, 8220, 6225};

// The state is merged over the start-up field, so a test names just the fields it needs to differ.
// MergeState also wants a window size, which is dropped here. Malformed JSON throws from parse and
// fails the test.
Playfield Crafted(const char* state) {
  Playfield field = StartUp();
  WindowSize window;
  MergeState(nlohmann::json::parse(state), field, window);
  return field;
}

// Part 0 heads North into rotten food: the first tick ends the play, the shake and the explosion
// follow, then the box.
constexpr const char* kDeathAhead = R"({
  "Worm": [{"Left": 1000, "Top": 1405}], "PartDir": ["North"],
  "Food": [{"Left": 1100, "Top": 1100, "FillColor": "#ff00ff"}]})";

// A game on the test's clock, with what it asked of the front end gathered as it went.
class Played {
 public:
  // The session's clock starts at 0, the same as `now`. Members are initialised before the
  // constructor's body runs, so Gather can already add to the counters and lists declared after
  // the session.
  explicit Played(Playfield start = StartUp(), Comforts comforts = {}, SteeringKeys keys = {},
                  Host host = Host::kWindow)
      : session(std::move(start), kStartArea, comforts, 0, keys, host) {
    Gather();
  }
  // A recorded game watched.
  explicit Played(const std::string& document, Comforts comforts = {})
      : session(Watch(ReadReplayDocument(document), 0), kStartArea, comforts, 0) {
    Gather();
  }

  // Moves the clock to `until`, running every timer due on the way at its time.
  void RunUntil(std::uint64_t until) {
    // The clock stops at each timer's own time, so a handler runs when it is due and not at
    // `until`. A timer due exactly at `until` still runs: with a tick every 200 ms, RunUntil(1000)
    // runs five. The max keeps the clock from going back for an overdue timer, and the guard ends
    // the loop if the session stays due for ever.
    for (int guard = 0; guard < 1000000; ++guard) {
      const auto next = session.NextWake();
      if (!next || *next > until) break;
      now = std::max(now, *next);
      session.RunDue(now);
      Gather();
    }
    // The clock reaches `until` even when no timer is left, as under the help. Otherwise the next
    // RunFor would count from the last timer's time and the next release would carry too early a
    // time.
    now = std::max(now, until);
    session.RunDue(now);
    Gather();
  }
  void RunFor(std::uint64_t ms) { RunUntil(now + ms); }
  // Runs timers until the game-over box is up.
  void RunToTheBox() {
    // Going from one wake to the next stops the clock at the timer that opened the box. A failed
    // ASSERT returns from this helper alone, so the calling test carries on; ASSERT also needs the
    // void return type.
    for (int guard = 0; guard < 100000 && !session.box_open(); ++guard) {
      const auto next = session.NextWake();
      ASSERT_TRUE(next.has_value()) << "nothing left to run, and no box";
      RunUntil(*next);
    }
    ASSERT_TRUE(session.box_open());
  }

  // The key code and the character it types reach the session by separate calls, the code first. A
  // typed value of 0 means the key gave no character. The press carries no time; the release does.
  void Press(std::int16_t key, std::int16_t shift = 0, char32_t typed = 0) {
    session.KeyDown(key, shift);
    if (typed != 0) session.Typed(typed);
    Gather();
  }
  void Release(std::int16_t key, std::int16_t shift = 0) {
    session.KeyUp(key, shift, now);
    Gather();
  }
  void Click(int x = 10, int y = 10) {
    session.PointerDown(x, y);
    session.PointerUp(x, y, now);
    Gather();
  }
  // A tap begins with a pointer press like a click, but ends in Tap where a click ends in
  // PointerUp. With no veil up, the session takes a tap as an arrow key.
  void Tap(int x, int y = 10) {
    session.PointerDown(x, y);
    session.Tap(x, y, now);
    Gather();
  }
  void Key(std::int16_t key, std::int16_t shift = 0, char32_t typed = 0) {
    Press(key, shift, typed);
    Release(key, shift);
  }

  // The record's events as the document lists them.
  std::vector<std::string> Events() const {
    // The events are read back from the printed document, so the tests check what a replay would
    // be given. The document is built and parsed again at each call, by Count as well.
    const auto document = nlohmann::json::parse(RecordedDocument(session.record(), session.field(), session.ended()));
    return document["events"].get<std::vector<std::string>>();
  }
  std::size_t Count(const std::string& event) const {
    std::size_t n = 0;
    for (const std::string& e : Events()) n += e == event ? 1 : 0;
    return n;
  }

  Session session;
  std::uint64_t now = 0;
  SessionRequests asked;  // every request so far, or-ed
  int boxes_opened = 0;
  int comforts_kept = 0;
  std::vector<std::string> sounds;

  // Takes what the session asked for since, as a front end does after each event.
  void Gather() {
    // Taking the requests clears them in the session, so they are gathered here or lost. In
    // `asked` a flag once set stays set; a test that needs the requests of a single step calls
    // TakeRequests on the session itself.
    const SessionRequests r = session.TakeRequests();
    asked.draw |= r.draw;
    asked.toggle_fullscreen |= r.toggle_fullscreen;
    asked.keep_comforts |= r.keep_comforts;
    asked.box_opened |= r.box_opened;
    asked.quit |= r.quit;
    asked.play_again |= r.play_again;
    // The or-ed flags cannot tell one request from several, so these two are counted as well.
    boxes_opened += r.box_opened ? 1 : 0;
    comforts_kept += r.keep_comforts ? 1 : 0;
    for (std::string& s : session.TakeSounds()) sounds.push_back(std::move(s));
  }
};

TEST(Session, AGameSeenBeforeTicksEvery200MsFromTheStart) {
  Played game;
  EXPECT_FALSE(game.session.paused());
  EXPECT_EQ(game.session.veil(), Veil::kNone);
  game.RunUntil(199);
  EXPECT_TRUE(game.Events().empty());
  game.RunUntil(1000);
  // The ticks fall at 200, 400, 600, 800 and 1000 ms; the one due at the very end of the run
  // counts.
  EXPECT_EQ(game.Count("tick"), 5u);
}

TEST(Session, TheVeryFirstStartWaitsUnderTheHelpAndBeginsAsAnyGameWhenItIsPutAway) {
  // Full volume and both flags false: sound not muted and help not yet seen, which is what brings
  // the help up at the start.
  Played game(StartUp(), Comforts{kVolumeSteps, false, false});
  EXPECT_TRUE(game.session.help());
  EXPECT_EQ(game.session.veil(), Veil::kHelp);
  // The timers are not merely held but have nothing due. That is why the first tick comes a whole
  // 200 ms after the help goes, at 60200 ms here.
  EXPECT_FALSE(game.session.NextWake().has_value());
  game.RunFor(60000);
  EXPECT_TRUE(game.Events().empty()) << "nothing runs under the help";
  game.Key(kKeyLeft);
  EXPECT_FALSE(game.session.help());
  EXPECT_TRUE(game.session.comforts().help_seen);
  EXPECT_EQ(game.comforts_kept, 1);
  EXPECT_TRUE(game.Events().empty()) << "the key that puts the help away does nothing more";
  const std::uint64_t put_away = game.now;
  game.RunUntil(put_away + 199);
  EXPECT_TRUE(game.Events().empty());
  game.RunUntil(put_away + 200);
  EXPECT_EQ(game.Events(), std::vector<std::string>{"tick"});
}

TEST(Session, WhichKeysPutTheHelpAwayAndWhichComfortsActUnderIt) {
  const struct {
    const char* what;
    std::int16_t key;
    std::int16_t shift;
    // The row with key code 219 types a question mark and is known by that character, since the
    // code of the key that gives it differs between keyboard layouts.
    char32_t typed;
    bool puts_away;
  } cases[] = {
      {"Left", kKeyLeft, 0, 0, true},   {"Right", kKeyRight, 0, 0, true},
      {"P", kKeyP, 0, 0, true},         {"Pause", kKeyPause, 0, 0, true},
      {"Escape", kKeyEscape, 0, 0, true}, {"Return", kKeyReturn, 0, 0, true},
      {"Space", kKeySpace, 0, 0, true}, {"F1", kKeyF1, 0, 0, true},
      {"? on any layout", 219, kShift, U'?', true},
      {"Up", kKeyUp, 0, 0, false},      {"A", kKeyA, 0, 0, false},
      {"M", kKeyM, 0, 0, false},        {"F11", kKeyF11, 0, 0, false},
  };
  for (const auto& c : cases) {
    // A fresh game for each key, since a key that puts the help away would leave none for the next
    // row.
    Played game(StartUp(), Comforts{kVolumeSteps, false, false});
    game.Key(c.key, c.shift, c.typed);
    EXPECT_EQ(!game.session.help(), c.puts_away) << c.what;
    EXPECT_TRUE(game.Events().empty()) << c.what << ": no key under the help reaches the game";
  }
  Played game(StartUp(), Comforts{kVolumeSteps, false, false});
  game.Key(kKeyM);
  EXPECT_TRUE(game.session.comforts().muted) << "M still mutes under the help";
  game.Key(kKeyF11);
  EXPECT_TRUE(game.asked.toggle_fullscreen);
}

TEST(Session, HelpDuringPlayPausesAndTheSameKeyResumes) {
  Played game;
  game.RunUntil(100);
  game.Key(kKeyF1);
  EXPECT_EQ(game.session.veil(), Veil::kHelp);
  game.RunUntil(5000);
  EXPECT_TRUE(game.Events().empty());
  // The help came up by F1 and goes by the question mark: the two act as one key, whichever was
  // used first.
  game.Key(kKeySlash, kShift, U'?');
  EXPECT_EQ(game.session.veil(), Veil::kNone);
  // The tick's interval had 100 ms to go when the help came up.
  game.RunUntil(5099);
  EXPECT_TRUE(game.Events().empty());
  game.RunUntil(5100);
  EXPECT_EQ(game.Count("tick"), 1u);
}

TEST(Session, APauseStopsTheClockAndKeysReleasedMeanwhileNeverReachTheGame) {
  Played game;
  // At 150 ms the tick has 50 ms to go. The pause keeps that remainder, so after resuming at 10000
  // the tick comes at 10050.
  game.RunUntil(150);
  game.Key(kKeyP);
  EXPECT_EQ(game.session.veil(), Veil::kPause);
  // Pressed and released under the pause, Left is dropped and not saved up: after the resume the
  // record lists key 39 alone.
  game.Key(kKeyLeft);
  game.RunUntil(10000);
  EXPECT_TRUE(game.Events().empty());
  game.Key(kKeyPause);
  EXPECT_EQ(game.session.veil(), Veil::kNone);
  game.Key(kKeyRight);
  game.RunUntil(10049);
  EXPECT_EQ(game.Events(), std::vector<std::string>{"keyup 39 0"});
  game.RunUntil(10050);
  EXPECT_EQ(game.Events(), (std::vector<std::string>{"keyup 39 0", "tick"}));
}

TEST(Session, PausesLongerThanATickNeitherTickAtEachResumeNorStopTheTicks) {
  Played game;
  // Ten times: 100 ms playing, then a pause of 250 ms. Playing time adds up to 1000 ms: 5 ticks.
  for (int i = 0; i < 10; ++i) {
    // A round lasts 350 ms, longer than a tick. Were the interval begun anew at each resume, 100
    // ms of play would never reach a tick; were the paused time counted, each resume would bring
    // one. With the remainder kept, a tick falls at the end of every second round.
    game.RunFor(100);
    game.Key(kKeyP);
    game.RunFor(250);
    game.Key(kKeyP);
  }
  EXPECT_EQ(game.Count("tick"), 5u);
}

TEST(Session, OutOfSightPausesUntilShownAndAPlayersPauseOutlastsIt) {
  Played game;
  game.session.SetOutOfSight(true, 0);
  game.RunUntil(5000);
  EXPECT_TRUE(game.Events().empty());
  EXPECT_EQ(game.session.veil(), Veil::kPause);
  // No time was played before the game was hidden, so the whole 200 ms are still to go and the
  // tick comes at 5200.
  game.session.SetOutOfSight(false, game.now);
  game.RunFor(200);
  EXPECT_EQ(game.Count("tick"), 1u);
  game.Key(kKeyP);
  // Being hidden and the player's own pause are separate reasons to stop. Showing the game again
  // lifts the first and must leave the second.
  game.session.SetOutOfSight(true, game.now);
  game.session.SetOutOfSight(false, game.now);
  game.RunFor(2000);
  EXPECT_EQ(game.Count("tick"), 1u) << "shown again, the player's pause holds";
}

TEST(Session, ALateTimerFiresOnceAndTheMissedBeatsAreNotMadeUp) {
  Played game;
  // The clock is set directly because RunUntil would visit each timer at its own time and nothing
  // would be late. The loop below repeats RunDue for as long as it reports something run, at most
  // 100 times.
  game.now = 10000;  // the front end was held up for ten seconds
  int ran = 0;
  while (ran < 100 && game.session.RunDue(game.now)) ++ran;
  // The tick's 49 missed beats are one pending event, which runs right after the food's.
  EXPECT_EQ(game.Events(), (std::vector<std::string>{"tick", "food", "tick"}));
  // The beats fall at multiples of 200 ms, so after the late ones the next is at 10200 and no
  // burst of ticks comes before it.
  game.RunUntil(10199);
  EXPECT_EQ(game.Count("tick"), 2u);
  game.RunUntil(10200);
  EXPECT_EQ(game.Count("tick"), 3u);
}

TEST(Session, MuteAndVolumeChangeTheComfortsAndShowTheirNoticeForAMoment) {
  Played game;
  game.Key(kKeyMinus);
  EXPECT_EQ(game.session.comforts().volume, kVolumeSteps - 1);
  EXPECT_TRUE(game.session.sound_mark().notice);
  // The notice's end is a timer too, but the tick at 200 ms is due before it.
  EXPECT_EQ(game.session.NextWake(), std::optional<std::uint64_t>(200)) << "the tick comes first";
  game.RunUntil(Session::kNoticeMilliseconds - 1);
  EXPECT_TRUE(game.session.sound_mark().notice);
  game.RunUntil(Session::kNoticeMilliseconds);
  EXPECT_FALSE(game.session.sound_mark().notice);
  // Twenty more presses than the first are enough to reach the bottom, which is 1 and not 0:
  // silence is left to the mute.
  for (int i = 0; i < 20; ++i) game.Key(kKeyKeypadMinus);
  EXPECT_EQ(game.session.comforts().volume, 1) << "the quietest step is still heard";
  for (int i = 0; i < 20; ++i) game.Key(kKeyPlus, kShift);
  EXPECT_EQ(game.session.comforts().volume, kVolumeSteps);
  game.Key(kKeyM);
  EXPECT_TRUE(game.session.comforts().muted);
  EXPECT_TRUE(game.session.sound_mark().muted);
  game.Key(kKeyM);
  EXPECT_FALSE(game.session.comforts().muted);
  // One press of minus, twenty of the keypad's, twenty of plus and two of M make 43. A press at
  // either end of the range asks to keep the comforts as well.
  EXPECT_EQ(game.comforts_kept, 43);
  EXPECT_FALSE(game.asked.toggle_fullscreen);
  // Ticks and other timers may have run meanwhile, so only the first five letters are compared, to
  // find key releases.
  for (const std::string& event : game.Events()) EXPECT_NE(event.substr(0, 5), "keyup") << "comforts never reach the game";
}

TEST(Session, MuteAndVolumeWithCtrlOrAltAreTheDesktopsAndReachTheGameAsAnyKey) {
  Played game;
  // An event lists the key code and then the modifiers, with Ctrl as 2 and Alt as 4: M with Ctrl
  // is recorded as 77 2.
  game.Key(kKeyM, kCtrl);
  game.Key(kKeyMinus, kAlt);
  EXPECT_EQ(game.session.comforts(), Comforts{});
  EXPECT_EQ(game.Events(), (std::vector<std::string>{"keyup 77 2", "keyup 189 4"}));
}

TEST(Session, FullscreenByF11OrByAltReturnWhicheverKeyIsLetGoFirst) {
  Played f11;
  f11.Key(kKeyF11);
  EXPECT_TRUE(f11.asked.toggle_fullscreen);
  // Alt pressed, Return pressed, Alt let go, then Return: still Alt+Return.
  Played chord;
  // Whether Return is part of the chord is settled when it is pressed. By its release Alt is up
  // and the modifiers are 0, yet that release must not reach the game. Alt's own release does, as
  // keyup 18 0.
  chord.Press(18, kAlt);
  chord.Press(kKeyReturn, kAlt);
  chord.Release(18);
  chord.Release(kKeyReturn);
  EXPECT_TRUE(chord.asked.toggle_fullscreen);
  EXPECT_EQ(chord.Events(), std::vector<std::string>{"keyup 18 0"});
  Played plain;
  // Without Alt, Return is a key like any other and its release is recorded.
  plain.Key(kKeyReturn);
  EXPECT_FALSE(plain.asked.toggle_fullscreen);
  EXPECT_EQ(plain.Events(), std::vector<std::string>{"keyup 13 0"});
}

TEST(Session, AKeyFloodReachesTheGameWholeAndInOrderBetweenTheTicks) {
  Played game;
  std::vector<std::string> expected;
  for (int round = 0; round < 20; ++round) {
    // All 500 keys fall at the same instant, so nothing but the order of the calls can keep them
    // in order.
    for (int i = 0; i < 500; ++i) {
      const std::int16_t key = (i % 3 == 0) ? kKeyLeft : kKeyRight;
      game.Key(key);
      expected.push_back("keyup " + std::to_string(key) + " 0");
    }
    // The twenty rounds last 4000 ms, which ends before the food's timer is first due; ticks alone
    // stand between the keys.
    game.RunFor(200);
    expected.emplace_back("tick");
  }
  EXPECT_EQ(game.Events(), expected);
}

TEST(Session, TheDeathPlaysItsSoundsAndOpensTheBoxOnceWithTheRecordWhole) {
  Played game(Crafted(kDeathAhead));
  game.RunToTheBox();
  EXPECT_EQ(game.boxes_opened, 1);
  EXPECT_EQ(*game.session.box_text(), kGameOverText);
  EXPECT_TRUE(game.session.ended());
  EXPECT_EQ(game.session.veil(), Veil::kNone);
  EXPECT_FALSE(game.session.NextWake().has_value()) << "no clock runs under the box";
  // The box being up does not end the program: the request to quit comes when the box is
  // dismissed.
  EXPECT_FALSE(game.asked.quit);
  // Each once though its handler ran many times: the logic asks for them once.
  EXPECT_EQ(game.sounds, (std::vector<std::string>{"eat.wav", "shake.wav", "pop.wav"}));
  const auto document = nlohmann::json::parse(RecordedDocument(game.session.record(), game.session.field(), true));
  // The start is crafted so that the very first tick is the fatal one; the shake and boom events
  // counted below come after it.
  EXPECT_EQ(document["events"][0], "tick");
  EXPECT_GT(game.Count("shake"), 0u);
  EXPECT_GT(game.Count("boom"), 0u);
}

TEST(Session, UnderTheBoxNothingReachesTheGameAndOnlyItsKeysPressedDismissIt) {
  Played game(Crafted(kDeathAhead));
  game.RunToTheBox();
  const std::vector<std::string> at_the_box = game.Events();
  for (int i = 0; i < 100; ++i) game.Key(i % 2 ? kKeyLeft : kKeyRight);
  game.Key(kKeyP);
  game.Key(kKeyM);
  game.Key(kKeyF1);
  // The box goes by a press, so letting go of a Return that was held when it opened must leave it
  // up.
  game.Release(kKeyReturn);  // a release left over from the game
  // The area changes but no resize event is added, for the record is compared with the one taken
  // as the box opened.
  game.session.Resize({800, 600, 15, 12000, 9000});
  game.RunFor(60000);
  EXPECT_EQ(game.Events(), at_the_box);
  EXPECT_FALSE(game.session.comforts().muted);
  EXPECT_TRUE(game.session.box_open());
  EXPECT_FALSE(game.asked.quit);
  EXPECT_EQ(game.session.area().width, 800) << "the picture follows the window";

  const struct {
    const char* what;
    std::int16_t key;
    bool dismisses;
  } cases[] = {{"Return", kKeyReturn, true}, {"Space", kKeySpace, true}, {"Escape", kKeyEscape, true},
               {"A", kKeyA, false},          {"Left", kKeyLeft, false},  {"P", kKeyP, false}};
  for (const auto& c : cases) {
    Played dying(Crafted(kDeathAhead));
    dying.RunToTheBox();
    // A press alone, with no release after it, is enough to decide each row.
    dying.Press(c.key);
    EXPECT_EQ(dying.asked.quit, c.dismisses) << c.what;
    EXPECT_EQ(!dying.session.box_open(), c.dismisses) << c.what;
  }
}

TEST(Session, APressAndAReleaseBothOnOkDismissTheBox) {
  BoxLayout box;
  // The button covers x from 100 to 139 and y from 100 to 119. So 139, 119 is its last pixel, and
  // 140, 120 is outside on both axes.
  box.button = {100, 100, 40, 20};
  const struct {
    const char* what;
    int down_x, down_y, up_x, up_y;
    bool dismisses;
  } cases[] = {
      {"on OK", 110, 110, 120, 115, true},
      {"pressed beside OK", 90, 110, 110, 110, false},
      {"pressed on OK, let go beside it", 110, 110, 150, 110, false},
      {"on the box's last pixel", 139, 119, 139, 119, true},
      {"just past it", 140, 120, 140, 120, false},
  };
  for (const auto& c : cases) {
    Played game(Crafted(kDeathAhead));
    game.RunToTheBox();
    // The session judges clicks by where the box was last drawn. No frame is composed in this
    // test, so the place is given by hand.
    game.session.BoxDrawnAt(box);
    game.session.PointerDown(c.down_x, c.down_y);
    game.session.PointerUp(c.up_x, c.up_y, game.now);
    EXPECT_EQ(!game.session.box_open(), c.dismisses) << c.what;
    // Read from the session itself, because these pointer calls do not go through the helpers that
    // gather requests.
    EXPECT_EQ(game.session.TakeRequests().quit, c.dismisses) << c.what;
  }
}

using testing::FakeMeasure;

const VeilWords kWords{"Paused", "press P", "Help", {"one"}, "go on"};

// In the least window the box is shrunk to fit, and OK is clicked where it is drawn: beside the
// shrunk button, where the button of a box at its full size would be, nothing is clicked.
TEST(Session, InTheLeastWindowOkIsClickedWhereTheShrunkBoxDrawsIt) {
  // A hundred pixels at 15 twips each make 1500 twips, so the two forms of the size agree.
  const ShownArea least{100, 100, 15, 1500, 1500};
  const FakeMeasure measure;
  const struct {
    const char* what;
    // Fourteen pixels below the middle is outside the shrunk button but inside one of full size,
    // so a click judged by the unshrunk layout would wrongly count.
    int dx, dy;  // from the drawn button's middle
    bool dismisses;
  } cases[] = {{"on the drawn OK", 0, 0, true}, {"just below it, on the full-size button", 0, 14, false}};
  for (const auto& c : cases) {
    Played game(Crafted(kDeathAhead));
    game.RunToTheBox();
    game.session.Resize(least);
    // Nothing calls BoxDrawnAt here: the click has to be judged by the layout of the frame
    // composed on this line.
    const Frame frame = game.session.Compose(FrameView::AtTwipsPerPixel(100, 100, 15), kWords, measure);
    ASSERT_TRUE(frame.box);
    const LookRect& ok = frame.box->layout.button;
    // The second row means something only if the button really shrank, so the test stops here if
    // it did not.
    ASSERT_LT(ok.w, 88) << "the box is shrunk";
    const int x = ok.x + ok.w / 2 + c.dx;
    const int y = ok.y + ok.h / 2 + c.dy;
    game.session.PointerDown(x, y);
    game.session.PointerUp(x, y, game.now);
    EXPECT_EQ(!game.session.box_open(), c.dismisses) << c.what;
  }
}

// OK looks as the pointer leaves it: plain, lighter with the pointer over it, darker pressed
// on it while the pointer stays, plain again pressed and moved off. Each change of face asks for
// a frame; a move that changes nothing does not.
TEST(Session, OkLooksAsThePointerLeavesItAndEachChangeIsDrawn) {
  Played game(Crafted(kDeathAhead));
  game.RunToTheBox();
  const FakeMeasure measure;
  const FrameView view = FrameView::AtTwipsPerPixel(548, 415, 15);
  // Each call composes a new frame, so it tells how OK would be drawn at that moment.
  const auto face = [&] { return game.session.Compose(view, kWords, measure).box->button_face; };
  const LookRect ok = game.session.Compose(view, kWords, measure).box->layout.button;
  // Two pixels inside the left edge, so that five further along is still on the button and five
  // left of the edge is off it.
  const int on_x = ok.x + 2;
  const int on_y = ok.y + ok.h / 2;
  const struct {
    const char* what;
    char action;  // m move, d press, u release
    int x, y;
    bool drawn;
    std::uint32_t face;
  } steps[] = {
      {"beside OK", 'm', ok.x - 5, on_y, false, kBoxButtonFace},
      {"onto OK", 'm', on_x, on_y, true, kBoxButtonHoverFace},
      {"along OK", 'm', on_x + 5, on_y, false, kBoxButtonHoverFace},
      {"pressed on OK", 'd', on_x + 5, on_y, true, kBoxButtonPressedFace},
      {"held, off OK", 'm', ok.x - 5, on_y, true, kBoxButtonFace},
      {"held, back on OK", 'm', on_x, on_y, true, kBoxButtonPressedFace},
  };
  for (const auto& step : steps) {
    // Requests left from the step before, and from opening the box, are thrown away so that
    // `drawn` speaks of this step alone.
    game.session.TakeRequests();
    if (step.action == 'm') game.session.PointerMove(step.x, step.y);
    if (step.action == 'd') game.session.PointerDown(step.x, step.y);
    EXPECT_EQ(game.session.TakeRequests().draw, step.drawn) << step.what;
    EXPECT_EQ(face(), step.face) << step.what;
  }
  // The button is still held from the fourth step. Having left OK and come back does not spoil the
  // click, as long as it is let go on it.
  game.session.PointerUp(on_x, on_y, game.now);
  EXPECT_FALSE(game.session.box_open()) << "let go on OK: clicked";
}

TEST(Session, ClosingEndsTheGameInEveryPhaseWithTheRecordOfWhatRan) {
  const struct {
    const char* what;
    // At 230 ms the fatal tick of 200 ms has run and the shake is under way; the same number picks
    // the crafted start below.
    std::uint64_t run_for;  // after the start
    bool to_the_box;
  } cases[] = {{"playing", 1000, false}, {"shaking", 230, false}, {"under the box", 0, true}};
  for (const auto& c : cases) {
    Played game(c.to_the_box || c.run_for == 230 ? Crafted(kDeathAhead) : StartUp());
    if (c.to_the_box) {
      game.RunToTheBox();
    } else {
      game.RunFor(c.run_for);
    }
    const std::vector<std::string> before = game.Events();
    // Closing asks to quit and adds no event of its own, so the record has to equal the one taken
    // just before.
    game.session.Close();
    EXPECT_TRUE(game.session.TakeRequests().quit) << c.what;
    EXPECT_EQ(game.Events(), before) << c.what;
    // An empty record would make the comparison above say nothing, so each phase must have run
    // something.
    EXPECT_FALSE(before.empty()) << c.what;
  }
}

TEST(Session, AResizeIsRecordedOnlyWhenTheLogicsSizeChanges) {
  Played game;
  // The size the session started with, so nothing has changed and nothing is recorded.
  game.session.Resize(kStartArea);
  game.session.Resize({600, 450, 15, 9000, 6750});
  // The pixels double while the twips stay: 1200 * 7.5 is 9000, as 600 * 15 was. The logic works
  // in twips and sees no change.
  game.session.Resize({1200, 900, 7.5, 9000, 6750});  // the same size on a screen of twice the dpi
  // The event holds the outer size of the window, in whole numbers, and not the client area passed
  // to Resize.
  const std::string expected =
      "resize " + std::to_string(static_cast<int>(OuterWidth(9000))) + " " +
      std::to_string(static_cast<int>(OuterHeight(6750)));
  EXPECT_EQ(game.Events(), std::vector<std::string>{expected});
  EXPECT_FLOAT_EQ(game.session.field().Worm[0].Left, StartUp().Worm[0].Left);
}

// The size kept for the next start is the window's last plain one when the game ends: a resize
// made under the box counts, one fullscreen or maximised does not, and a screen of twice the dpi
// keeps the same size at 96 dpi.
TEST(Session, TheSizeKeptIsTheLastPlainOneUpToTheEndTheBoxsTimeIncluded) {
  Played game(Crafted(kDeathAhead));
  EXPECT_EQ(game.session.kept_size(), (SizeAt96Dpi{548, 415}));
  game.session.Resize({600, 450, 15, 9000, 6750});
  game.RunToTheBox();
  // The size kept comes from the twips and not the pixels: 10500 / 15 is 700 and 7800 / 15 is 520,
  // though the area is 1400 by 1040 pixels.
  game.session.Resize({1400, 1040, 7.5, 10500, 7800});
  EXPECT_EQ(game.session.kept_size(), (SizeAt96Dpi{700, 520})) << "resized under the box";
  // The last value, false, marks an area that is not a plain window's, so 700 by 520 from the
  // resize before it stands.
  game.session.Resize({1920, 1080, 7.5, 14400, 8100, false});
  game.Press(kKeyReturn);
  EXPECT_TRUE(game.asked.quit);
  EXPECT_EQ(game.session.kept_size(), (SizeAt96Dpi{700, 520})) << "fullscreen at the end";

  // With no plain size ever seen there is nothing to keep, and the result is empty instead of the
  // fullscreen size.
  Session fullscreen(StartUp(), {1024, 768, 15, 15360, 11520, false}, {}, 0);
  EXPECT_FALSE(fullscreen.kept_size()) << "opened fullscreen and never left it";
}

// Keys of the player's own (A and D here) turn the worms as the arrows do, taken on release and
// recorded as the Left and Right the logic knows: the record of a game steered by them is the
// record of the same game steered by the arrows, and replays to its end. The arrows still steer;
// under the help the chosen keys put it away as the arrows do.
TEST(Session, ChosenKeysSteerAsTheArrowsAndAreRecordedAsThem) {
  const SteeringKeys a_and_d{kKeyA, 68};
  Played chosen(StartUp(), {}, a_and_d);
  Played arrows;
  const struct {
    std::int16_t chosen, arrow;
  } turns[] = {{kKeyA, kKeyLeft}, {68, kKeyRight}, {kKeyLeft, kKeyLeft}, {68, kKeyRight}, {kKeyUp, kKeyUp}};
  // Both games get their key and then the same 200 ms, so their records can be compared event for
  // event.
  for (const auto& turn : turns) {
    chosen.Key(turn.chosen);
    arrows.Key(turn.arrow);
    chosen.RunFor(200);
    arrows.RunFor(200);
  }
  EXPECT_EQ(chosen.Events(), arrows.Events());
  EXPECT_EQ(chosen.session.field().PartDir, arrows.session.field().PartDir);
  // One comes from A, recorded as Left, and one from the Left arrow itself.
  EXPECT_EQ(chosen.Count("keyup 37 0"), 2u);
  const std::string document = RecordedDocument(chosen.session.record(), chosen.session.field(), false);
  // The document says nothing of the chosen keys, so the replay succeeds only because the arrows'
  // codes were recorded.
  const DriverOutcome replayed = RunDriverInProcess(document);
  EXPECT_EQ(replayed.status, 0) << replayed.err;

  Played under_the_help(StartUp(), Comforts{kVolumeSteps, false, false}, a_and_d);
  under_the_help.Key(68);
  EXPECT_FALSE(under_the_help.session.help()) << "D puts the help away";
  EXPECT_TRUE(under_the_help.Events().empty()) << "and does nothing more";
}

TEST(Session, EachSoundOfAHandlerIsHandedOnOnce) {
  // Two heads eat two foods in one tick: eat.wav once.
  Played game(Crafted(R"({
    "Parts": "1", "Worms": "1", "Foodnum": "1", "WormHead": [0, 1],
    "Worm": [{"Left": 2000, "Top": 2000}, {"Left": 4000, "Top": 4000}], "PartDir": ["West", "West"],
    "Food": [{"Left": 1700, "Top": 2000}, {"Left": 3700, "Top": 4000}]})"));
  // Each head faces West with a food 300 to its left, so both eat in the first tick, at 200 ms.
  game.RunUntil(200);
  EXPECT_EQ(game.sounds, std::vector<std::string>{"eat.wav"});
}

TEST(Session, CtrlQEndsTheGameInEveryPhaseAsClosingDoes) {
  Played playing;
  // Only a press is sent, so the quit does not wait for a release.
  playing.Press(kKeyQ, kCtrl);
  EXPECT_TRUE(playing.asked.quit);
  Played under_the_box(Crafted(kDeathAhead));
  under_the_box.RunToTheBox();
  under_the_box.Press(kKeyQ, kCtrl);
  EXPECT_TRUE(under_the_box.asked.quit);
  Played under_the_help(StartUp(), Comforts{kVolumeSteps, false, false});
  under_the_help.Press(kKeyQ, kCtrl);
  EXPECT_TRUE(under_the_help.asked.quit);
  Played plain;
  plain.Key(kKeyQ);
  // Ctrl has to be the only modifier: with Alt added the press is no longer the shortcut.
  plain.Press(kKeyQ, kCtrl | kAlt);
  EXPECT_FALSE(plain.asked.quit) << "Q alone and Ctrl+Alt+Q are keys like any other";
}

// A page: a guest on other sites and on phones.
Played OnAPage(Playfield start = StartUp(), Comforts comforts = {}) {
  // The result is constructed directly in the caller's variable, so the session is neither copied
  // nor moved.
  return Played(std::move(start), comforts, {}, Host::kPage);
}

TEST(PageSession, WaitsForItsPlayerAtLoadAndBeginsAsAnyGameAtTheirFirstKey) {
  Played game = OnAPage();
  EXPECT_TRUE(game.session.waiting());
  EXPECT_EQ(game.session.veil(), Veil::kClickToPlay);
  EXPECT_FALSE(game.session.NextWake().has_value()) << "its timers not started";
  game.RunFor(60000);
  EXPECT_TRUE(game.Events().empty()) << "nothing runs unseen";
  // The argument tells that the keyboard brought the focus, and it changes which prompt is shown,
  // not whether the game waits.
  game.session.Focus(true);
  EXPECT_EQ(game.session.veil(), Veil::kKeyToPlay) << "focused by the keyboard, it asks for a key";
  EXPECT_TRUE(game.session.waiting()) << "the focus alone is no act";
  game.Release(9);  // the Tab that brought the focus in, pressed elsewhere
  EXPECT_TRUE(game.session.waiting());
  // The press ends the wait, and the release that follows must be swallowed with it, or the record
  // would begin with keyup 37 0.
  game.Key(kKeyLeft);
  EXPECT_FALSE(game.session.waiting());
  EXPECT_EQ(game.session.veil(), Veil::kNone);
  EXPECT_TRUE(game.Events().empty()) << "the key that ends the wait does nothing more";
  const std::uint64_t acted = game.now;
  game.RunUntil(acted + 199);
  EXPECT_TRUE(game.Events().empty());
  game.RunUntil(acted + 200);
  EXPECT_EQ(game.Events(), std::vector<std::string>{"tick"});
}

TEST(PageSession, AClickOrATapEndsTheWaitAndDoesNothingMore) {
  const struct {
    const char* what;
    std::function<void(Played&)> act;
  } cases[] = {
      {"a click", [](Played& game) { game.Click(); }},
      {"a tap on the left half", [](Played& game) { game.Tap(10); }},
      {"a tap on the right half", [](Played& game) { game.Tap(500); }},
      {"the play button", [](Played& game) { game.session.PlayOrPause(game.now); }},
  };
  for (const auto& c : cases) {
    // Each act gets a page of its own, left waiting for a second first, so that ticks counted from
    // loading would show.
    Played game = OnAPage();
    game.RunFor(1000);
    c.act(game);
    EXPECT_FALSE(game.session.waiting()) << c.what;
    EXPECT_FALSE(game.session.paused()) << c.what;
    // The whole 200 ms run from the act and not from the page's loading. The empty record also
    // shows that neither tap was taken as an arrow.
    game.RunFor(199);
    EXPECT_TRUE(game.Events().empty()) << c.what;
    game.RunFor(1);
    EXPECT_EQ(game.Events(), std::vector<std::string>{"tick"}) << c.what;
  }
}

TEST(PageSession, TheFirstVisitsHelpShowsOverTheWaitAndOneActPutsBothAway) {
  for (const bool by_tap : {false, true}) {
    Played game = OnAPage(StartUp(), Comforts{kVolumeSteps, false, false});
    EXPECT_EQ(game.session.veil(), Veil::kHelp);
    if (by_tap) {
      // At 300 the tap is on the right half, where in play it would be a release of Right; the
      // lone tick below shows it was not.
      game.Tap(300);
    } else {
      game.Key(kKeySpace);
    }
    EXPECT_FALSE(game.session.paused()) << by_tap;
    EXPECT_TRUE(game.session.comforts().help_seen) << by_tap;
    game.RunFor(200);
    EXPECT_EQ(game.Events(), std::vector<std::string>{"tick"}) << by_tap;
  }
}

TEST(PageSession, LosingItsFocusOrItsSightWaitsAgainUntilThePlayerActs) {
  const struct {
    const char* what;
    std::function<void(Played&)> lose;
  } cases[] = {
      {"a blur", [](Played& game) { game.session.Blur(game.now); }},
      {"a hidden tab shown again",
       [](Played& game) {
         game.session.SetOutOfSight(true, game.now);
         game.session.SetOutOfSight(false, game.now);
       }},
  };
  for (const auto& c : cases) {
    Played game = OnAPage();
    game.Click();
    game.RunFor(300);  // a tick, and 100 ms of the next
    c.lose(game);
    EXPECT_EQ(game.session.veil(), Veil::kClickToPlay) << c.what;
    // The page gets its focus back, as a click beside the game might give it, and still waits:
    // focus is not an act.
    game.session.Focus(false);
    game.RunFor(10000);
    EXPECT_EQ(game.Count("tick"), 1u) << c.what << ": nothing runs until the player acts";
    game.Key(kKeyRight);
    EXPECT_EQ(game.Count("keyup 39 0"), 0u) << c.what;
    // The game stopped 100 ms into the tick's interval, so 99 ms bring nothing and one more brings
    // the tick.
    game.RunFor(99);
    EXPECT_EQ(game.Count("tick"), 1u) << c.what;
    game.RunFor(1);
    EXPECT_EQ(game.Count("tick"), 2u) << c.what << ": the tick's interval goes on where it stopped";
  }
  // The window's own game goes on by itself once shown again.
  Played window;
  // Here nobody acts: for a window, being shown again is enough to go on.
  window.session.SetOutOfSight(true, 0);
  window.session.SetOutOfSight(false, 0);
  EXPECT_FALSE(window.session.paused());
}

TEST(PageSession, ATapOnEitherHalfIsAReleaseOfThatArrowAsTheLogicAndTheRecordTakeIt) {
  const struct {
    int x;
    // The area is 548 pixels wide, so its halves meet at 274: 273 is the last pixel of Left and
    // 274 the first of Right.
    std::int16_t key;
  } cases[] = {{0, kKeyLeft}, {273, kKeyLeft}, {274, kKeyRight}, {547, kKeyRight}};
  for (const auto& c : cases) {
    Played tapped = OnAPage();
    // A page waits at first, so this click is spent on starting the game; the tap after it is the
    // one under test.
    tapped.Click();
    tapped.RunFor(100);
    tapped.Tap(c.x, 400);
    tapped.RunFor(100);
    const std::string key = "keyup " + std::to_string(c.key) + " 0";
    EXPECT_EQ(tapped.Events(), (std::vector<std::string>{key, "tick"})) << c.x;
    // The same as the key released in a window, to the last field.
    Played pressed;
    pressed.RunFor(100);
    pressed.Key(c.key);
    pressed.RunFor(100);
    // Both are printed with the same empty window size, so any difference comes from the
    // playfields.
    EXPECT_EQ(StateJson(tapped.session.field(), {}), StateJson(pressed.session.field(), {})) << c.x;
  }
}

TEST(PageSession, ATapOverAVeilOnlyActsOnIt) {
  Played game = OnAPage(StartUp(), Comforts{kVolumeSteps, false, false});
  game.Tap(10);  // the help and the wait go
  game.Key(kKeyP);
  EXPECT_EQ(game.session.veil(), Veil::kPause);
  // The same tap is made twice in this test: over the pause it only resumes, and with no veil up
  // it is recorded as a release of Right.
  game.Tap(500);
  EXPECT_FALSE(game.session.paused()) << "a tap resumes a player's pause";
  EXPECT_TRUE(game.Events().empty());
  game.RunFor(200);
  game.Tap(500);
  EXPECT_EQ(game.Events(), (std::vector<std::string>{"tick", "keyup 39 0"}));
}

TEST(PageSession, AfterTheBoxItOffersAFreshGameWithARecordOfItsOwn) {
  const struct {
    const char* what;
    std::function<void(Played&)> act;
    bool plays_again;
  } cases[] = {
      {"Return pressed", [](Played& game) { game.Press(kKeyReturn); }, true},
      {"Space pressed", [](Played& game) { game.Press(kKeySpace); }, true},
      {"a click", [](Played& game) { game.Click(); }, true},
      {"a tap", [](Played& game) { game.Tap(10); }, true},
      {"Escape", [](Played& game) { game.Key(kKeyEscape); }, false},
      {"Left", [](Played& game) { game.Key(kKeyLeft); }, false},
      {"the play button", [](Played& game) { game.session.PlayOrPause(game.now); game.Gather(); }, false},
      {"the Play again button", [](Played& game) { game.session.AskToPlayAgain(); game.Gather(); }, true},
  };
  for (const auto& c : cases) {
    Played game = OnAPage(Crafted(kDeathAhead));
    // Without this click the page would still be waiting, with no timer due, and RunToTheBox would
    // fail.
    game.Click();
    game.RunToTheBox();
    game.Press(kKeyReturn);
    EXPECT_FALSE(game.session.box_open()) << c.what;
    EXPECT_EQ(game.session.veil(), Veil::kPlayAgain) << c.what;
    EXPECT_FALSE(game.asked.quit) << c.what << ": a page cannot close";
    // Playing again is asked for by a press. If a release did it, the Return that dismissed the
    // box would start a new game at once.
    game.Release(kKeyReturn);
    EXPECT_FALSE(game.asked.play_again) << c.what << ": the release of the key that dismissed the box";
    const std::vector<std::string> finished = game.Events();
    c.act(game);
    EXPECT_EQ(game.asked.play_again, c.plays_again) << c.what;
    EXPECT_EQ(game.Events(), finished) << c.what;
  }
  Played game = OnAPage(Crafted(kDeathAhead));
  // This Space ends the wait, so the request that follows is made in the middle of play.
  game.Key(kKeySpace);
  game.session.AskToPlayAgain();
  game.Gather();
  EXPECT_FALSE(game.asked.play_again) << "the Play again button before the game is over";
  game.RunToTheBox();
  game.session.AskToPlayAgain();
  game.Gather();
  EXPECT_FALSE(game.asked.play_again) << "the Play again button under the box";
  // The first press dismisses the box and the second asks for a fresh game. The second is not
  // released here, because the end of this test needs Space still held as the fresh game begins.
  game.Press(kKeySpace);
  game.Release(kKeySpace);
  game.Press(kKeySpace);
  ASSERT_TRUE(game.asked.play_again);
  const std::string finished = RecordedDocument(game.session.record(), game.session.field(), true);
  game.RunFor(1000);
  // The fresh game is a new session owned by the caller. The finished one is left as it is, so its
  // record can still be read.
  const std::unique_ptr<Session> fresh = game.session.PlayAgain(game.now);
  EXPECT_FALSE(fresh->paused()) << "the player asked for it: it begins at once";
  EXPECT_EQ(StateJson(fresh->field(), {}), StateJson(StartUp(), {})) << "from the start, not the crafted one";
  const auto fresh_record = nlohmann::json::parse(RecordedDocument(fresh->record(), fresh->field(), false));
  EXPECT_TRUE(fresh_record["events"].empty());
  EXPECT_FALSE(fresh_record.contains("start"));
  // The fresh game's clock starts at the time passed in, not at 0, so its first tick is 200 ms
  // after that.
  EXPECT_EQ(fresh->NextWake(), std::optional<std::uint64_t>(game.now + 200));
  EXPECT_EQ(RecordedDocument(game.session.record(), game.session.field(), true), finished)
      << "the finished game's record stays whole";
  // The Space that asked for it is let go in the fresh game, where it does nothing; the next one
  // is a key like any other.
  fresh->KeyUp(kKeySpace, 0, game.now);
  fresh->KeyDown(kKeySpace, 0);
  fresh->KeyUp(kKeySpace, 0, game.now);
  const auto played = nlohmann::json::parse(RecordedDocument(fresh->record(), fresh->field(), false));
  EXPECT_EQ(played["events"], nlohmann::json::array({"keyup 32 0"}));
}

TEST(PageSession, TheButtonsPlayPauseAndTheComfortsAsTheirKeysDo) {
  Played game = OnAPage();
  // One button does three things in turn: it ends the page's wait, pauses the game and resumes it.
  game.session.PlayOrPause(game.now);
  EXPECT_FALSE(game.session.paused());
  game.session.PlayOrPause(game.now);
  EXPECT_EQ(game.session.veil(), Veil::kPause);
  game.session.PlayOrPause(game.now);
  EXPECT_FALSE(game.session.paused());
  game.session.Use(Comfort::kHelp, game.now);
  EXPECT_EQ(game.session.veil(), Veil::kHelp);
  game.session.Use(Comfort::kHelp, game.now);
  EXPECT_EQ(game.session.veil(), Veil::kNone);
  game.session.Use(Comfort::kMute, game.now);
  EXPECT_TRUE(game.session.comforts().muted);
  EXPECT_TRUE(game.session.sound_mark().notice);
  // The buttons call the session without a Gather, so the request is still there to be taken.
  EXPECT_TRUE(game.session.TakeRequests().keep_comforts);
  EXPECT_TRUE(game.Events().empty());
}

TEST(PageSession, TakesAnotherTabsComfortsWithTheVolumeClampedAndKeepsThemNoMore) {
  Played game = OnAPage();
  // The volume from outside is brought into the range from 1 to kVolumeSteps, whichever side it
  // lies on; the flags are taken as they are.
  game.session.TakeComforts({1 << 30, true, true});
  EXPECT_EQ(game.session.comforts(), (Comforts{kVolumeSteps, true, true}));
  game.session.TakeComforts({-3, false, true});
  EXPECT_EQ(game.session.comforts().volume, 1);
  EXPECT_EQ(game.comforts_kept, 0);
  // TakeComforts is called without a Gather, so the count above would not show a request; this
  // line would.
  EXPECT_FALSE(game.session.TakeRequests().keep_comforts);
}

// A recorded game of ten ticks, a key release among them.
const std::string kTenTicks = R"({"events": ["tick", "tick", "tick", "keyup 37 0", "tick", "tick",
  "tick", "tick", "tick", "tick", "tick"]})";

TEST(WatchSession, NothingPressedReachesTheWatchedGameAndTheWatchsKeysSteerIt) {
  Played watched(kTenTicks);
  // A copy, since the session's own field changes as the watch runs and seeks.
  const Playfield start = watched.session.field();
  watched.Key(kKeyLeft);  // playing: 5 s back, at the start already
  // The ten ticks last two seconds, so five seconds on stops at the end with all eleven events
  // run, the key release included.
  watched.Key(kKeyRight);  // playing: 5 s on, past the end
  EXPECT_EQ(watched.session.watch()->events_run(), 11u);
  EXPECT_TRUE(watched.session.box_open());
  EXPECT_EQ(*watched.session.box_text(), "runs to its end (11 events)");
  EXPECT_EQ(watched.boxes_opened, 1);
  watched.Key(kKeyHome);
  EXPECT_FALSE(watched.session.box_open()) << "a seek back takes the verdict away";
  EXPECT_EQ(watched.session.watch()->events_run(), 0u);
  EXPECT_EQ(StateJson(watched.session.field(), {}), StateJson(start, {}));
  EXPECT_FALSE(watched.session.watch()->playing()) << "the end stopped it, and a seek keeps it so";
  watched.Key(kKeySpace);
  EXPECT_TRUE(watched.session.watch()->playing());
  watched.Key(kKeyP);
  EXPECT_FALSE(watched.session.watch()->playing());
  watched.Key(kKeyPeriod, 0, U'.');
  // The arrow's step depends on whether the watch plays: five seconds while playing, one event
  // while paused. With the period's one event before it, that makes two.
  watched.Key(kKeyRight);  // paused: one event on
  EXPECT_EQ(watched.session.watch()->events_run(), 2u);
  watched.Key(kKeyEnd);
  EXPECT_TRUE(watched.session.box_open());
  EXPECT_TRUE(watched.Events().empty()) << "a watch keeps no record";
  watched.Press(kKeyEscape);
  EXPECT_TRUE(watched.asked.quit);
}

TEST(WatchSession, TheSpeedKeysHalveAndDoubleAndShowTheSpeedForAMoment) {
  const struct {
    const char* what;
    std::int16_t key;
    char32_t typed;
    // Speed counts doublings: 1 is twice as fast, -1 half as fast.
    int speed;
  } cases[] = {{"]", kKeyCloseBracket, U']', 1},  {"[", kKeyOpenBracket, U'[', -1},
               {"keypad *", kKeyKeypadMultiply, 0, 1}, {"keypad /", kKeyKeypadDivide, 0, -1},
               {"] typed on another layout", 0, U']', 1}};
  for (const auto& c : cases) {
    Played watched(kTenTicks);
    watched.Key(c.key, 0, c.typed);
    EXPECT_EQ(watched.session.watch()->speed(), c.speed) << c.what;
    EXPECT_TRUE(watched.session.speed_notice()) << c.what;
    watched.RunFor(Session::kNoticeMilliseconds);
    EXPECT_FALSE(watched.session.speed_notice()) << c.what;
  }
  Played watched(kTenTicks);
  // More presses than there are steps, to show that the speed stops at its limit.
  for (int i = 0; i < 20; ++i) watched.Key(kKeyCloseBracket, 0, U']');
  EXPECT_EQ(watched.session.watch()->speed(), Watch::kFastest);
  watched.RunFor(32);  // 64x: 2048 ms of the game, every tick of it
  EXPECT_TRUE(watched.session.box_open());
}

TEST(WatchSession, UnderTheFirstStartsHelpTheWatchWaitsAndTheHelpIsNotKeptAsSeen) {
  Played watched(kTenTicks, Comforts{kVolumeSteps, false, false});
  EXPECT_EQ(watched.session.veil(), Veil::kHelp);
  watched.RunFor(10000);
  EXPECT_EQ(watched.session.watch()->events_run(), 0u);
  watched.Key(kKeyF1);
  EXPECT_EQ(watched.session.veil(), Veil::kNone);
  // In a game the same key marks the help as seen and asks to keep that; a watch leaves it for the
  // player's first real game.
  EXPECT_FALSE(watched.session.comforts().help_seen);
  EXPECT_EQ(watched.comforts_kept, 0);
  watched.RunFor(200);
  EXPECT_EQ(watched.session.watch()->events_run(), 1u) << "the watch goes on as it was";
  watched.Key(kKeyM);
  EXPECT_TRUE(watched.session.comforts().muted) << "the comforts act while watching";
}

TEST(WatchSession, ATapPausesAndGoesOnAndASwipeSeeks) {
  Played watched(kTenTicks);
  // The halves of the area mean nothing in a watch: a tap at 100 pauses and one at 400 goes on.
  watched.session.Tap(100, 100, watched.now);
  EXPECT_FALSE(watched.session.watch()->playing());
  watched.session.Tap(400, 100, watched.now);
  EXPECT_TRUE(watched.session.watch()->playing());
  // The first two numbers are where the swipe starts and ends across the area; to the right is on,
  // to the left is back.
  watched.session.Swipe(100, 400, 100, watched.now);  // on: past the end of two seconds
  EXPECT_EQ(watched.session.watch()->events_run(), 11u);
  EXPECT_TRUE(watched.session.box_open());
  watched.session.Swipe(400, 100, 100, watched.now);  // back, out of the verdict
  EXPECT_FALSE(watched.session.box_open()) << "a swipe back goes back into the game";
  EXPECT_EQ(watched.session.watch()->events_run(), 0u);
  EXPECT_TRUE(watched.Events().empty()) << "no tap reaches the watched game";
}

TEST(WatchSession, APressOrADragOnTheBarSeeks) {
  Played watched(kTenTicks);
  const int bottom = kStartArea.height - 2;
  watched.session.PointerDown(kStartArea.width / 2, bottom);
  // The place along the bar is a share of the events: 274 of 548 is a half, and 5.5 events become
  // 6.
  EXPECT_EQ(watched.session.watch()->events_run(), 6u);  // half of 11, rounded
  // The pointer is far above the bar now, but the drag began on it and so goes on seeking.
  watched.session.PointerMove(kStartArea.width - 1, bottom - 100);
  EXPECT_EQ(watched.session.watch()->events_run(), 11u) << "a drag goes on wherever the pointer goes";
  watched.session.PointerUp(kStartArea.width - 1, bottom - 100, watched.now);
  // Without the release this move to the left edge would seek back to the start.
  watched.session.PointerMove(0, bottom);
  EXPECT_EQ(watched.session.watch()->events_run(), 11u) << "let go, the pointer seeks nothing";
  // A press in the middle of the area, where a share taken from x alone would seek to event 6.
  watched.session.PointerDown(kStartArea.width / 2, kStartArea.height / 2);
  EXPECT_EQ(watched.session.watch()->events_run(), 11u) << "above the bar a press seeks nothing";
}

}  // namespace
}  // namespace squirmaloo
