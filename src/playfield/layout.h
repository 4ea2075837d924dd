// The window as it is first shown: its stored layout, its size, and its Load event.
#pragma once

#include "playfield/playfield.h"

namespace squirmaloo {

constexpr float kClientWidth = 8220;  // twips
constexpr float kClientHeight = 6225;
// The stored layout's frame around the client area.
constexpr float kFrameLeft = 60;
constexpr float kFrameRight = 60;
constexpr float kFrameTop = 345;
constexpr float kFrameBottom = 60;
// The real window is never made smaller than this client area.
constexpr float kMinClientWidth = 1500;
constexpr float kMinClientHeight = 1500;

constexpr float OuterWidth(float client_width) { return client_width + kFrameLeft + kFrameRight; }
constexpr float OuterHeight(float client_height) { return client_height + kFrameTop + kFrameBottom; }

inline constexpr const char* kCaption = "Squirmaloo by Brandlow aka Quillet";

// The controls exactly as the stored layout creates them, before Load runs.
Playfield StoredLayout();

// The window's Load event: creates the heading and head tables.
void FormLoad(Playfield& field);

// The stored layout followed by Load: the state every game starts from.
Playfield StartUp();

}  // namespace squirmaloo
