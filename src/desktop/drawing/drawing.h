// Draws the playfield into the window: food below worms, then the counter labels.
// Each figure is drawn once (figure.h) into a cached texture and then copied, which keeps a frame
// cheap however many parts there are.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "desktop/box/box_view.h"
#include "desktop/drawing/figure.h"
#include "desktop/drawing/help_veil.h"
#include "desktop/drawing/overdraw.h"
#include "desktop/drawing/pause_overlay.h"
#include "desktop/drawing/sound_mark.h"
#include "desktop/window/pixel_scale.h"
#include "look/edge_marks.h"
#include "playfield/playfield.h"

namespace squirmaloo {

// What a frame shows over the playfield, below the box: read from the event loop's own state at
// every frame.
struct Overlays {
  bool paused = false;  // under the pause veil
  bool help = false;    // under the help veil instead
  SoundMark sound;
};

class Drawing {
 public:
  // Without a font the game still runs; the counters are then not drawn.
  // `scale` is read, never copied: its owner makes a new drawing when it changes.
  Drawing(SDL_Renderer* renderer, const std::string& font_path, const PixelScale& scale);
  ~Drawing();
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  void Draw(const Playfield& field, const Overlays& overlays);
  // From now on every frame is drawn under the game-over box saying `text`.
  void ShowBox(const std::string& text) { box_.Show(text); }
  // Where the box was last drawn, once it is up.
  const std::optional<BoxLayout>& box_layout() const { return box_.layout(); }

 private:
  using FigureKey = std::tuple<Figure, int, int, Color, Color, Gaze>;
  struct CachedFigure {
    SDL_Texture* texture = nullptr;
    FigureRows rows;
  };
  const CachedFigure* FigureTexture(const Shape& shape, int width, int height, Gaze gaze);
  // Adds the shape to the frame's figures when any of it lies in the client area.
  void PlaceShape(const Shape& shape, int client_width, int client_height, Gaze gaze = Gaze::kNone);
  void DrawEdgeMark(const Shape& shape, int client_width, int client_height);
  void DrawLabel(const Label& label, int slot);

  SDL_Renderer* renderer_;
  const PixelScale& scale_;
  int line_;  // outline width in pixels
  TTF_Font* font_ = nullptr;
  std::map<FigureKey, CachedFigure> figures_;
  const CachedFigure* last_figure_ = nullptr;  // parts are mostly alike: the last one looked up
  FigureKey last_key_{};
  std::vector<PlacedFigure> frame_;
  std::vector<Gaze> gazes_;  // of this frame's parts: each head's, none for the rest
  std::optional<std::pair<MarkRect, Color>> last_mark_;  // the last edge mark of this frame
  std::optional<std::pair<Color, std::uint32_t>> mark_shade_;  // a fill and its mark's colour
  Overdraw overdraw_;
  struct LabelTexture {
    std::string caption;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  LabelTexture labels_[3];
  PauseOverlay pause_overlay_;
  HelpVeil help_veil_;
  BoxView box_;
};

}  // namespace squirmaloo
