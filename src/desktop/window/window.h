// Opening the game's window: SDL's video, the window at its stored size, centred, with its icon,
// and a software renderer. Called by RunGame before the event loop starts.
#pragma once

#include <SDL.h>

#include <optional>

#include "desktop/settings/settings.h"
#include "desktop/window/pixel_scale.h"

namespace squirmaloo {

// Owns SDL's video and the window; closing it shuts SDL down.
struct GameWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  PixelScale scale;  // read from the screen when the window opens

  GameWindow() = default;
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
};

// The smallest client area the window may take, in pixels.
int MinClientPixelsWide(const PixelScale& scale);
int MinClientPixelsHigh(const PixelScale& scale);

// The client area in pixels, and setting it. SDL counts a window's size in points: on X11 a
// point is a pixel, on Wayland it is the compositor's output scale in pixels.
int PixelsPerPoint(SDL_Window* window);
void ClientPixels(SDL_Window* window, int& width, int& height);
void SetClientPixels(SDL_Window* window, int width, int height);

// True when SDL runs on its Wayland video driver (set once the window is open).
bool OnWayland();

// Opens the window into `opened`, with `icon` (none when null; the caller keeps it), at its
// stored size or at `kept` (the size the player left it at, fitted to the screen). On failure
// prints one line on stderr and returns false.
bool OpenGameWindow(GameWindow& opened, SDL_Surface* icon,
                    std::optional<WindowPoints> kept = std::nullopt);


}  // namespace squirmaloo
