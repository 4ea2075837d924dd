// A document's numbers: a single printed as its shortest text reads back as the same single.
#include <cmath>

#include <gtest/gtest.h>

#include "document/state_json.h"
#include "playfield/layout.h"

namespace squirmaloo {
namespace {

TEST(ReplayNumbers, PrintShortestAndReadBackAsTheSameSingle) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {{3720, "3720"}, {3315.5f, "3315.5"}, {-0.25f, "-0.25"},
                        {0.1f, "0.1"},  {1e30f, "1e+30"},    {-0.0f, "-0.0"}};
  for (const Case& c : cases) {
    const std::string text = SingleJson(c.value).dump();
    EXPECT_EQ(text, c.text);
    // Read back as the document reads a state's number.
    Playfield field = StartUp();
    WindowSize window;
    MergeState(nlohmann::json{{"Width", nlohmann::json::parse(text)}}, field, window);
    const float back = window.width;
    EXPECT_EQ(back, c.value);
    EXPECT_EQ(std::signbit(back), std::signbit(c.value));
  }
}

}  // namespace
}  // namespace squirmaloo
