// The C++ side's calls into the page (page_calls.h), handed on to the page's drawing and sound
// (page.js, Module.page), which own the canvas and the audio.
mergeInto(LibraryManager.library, {
  page_clear: function (width, height, color) {
    Module.page.clear(width, height, color);
  },
  page_figure: function (oval, x, y, width, height, fill, border, line) {
    Module.page.figure(oval, x, y, width, height, fill, border, line);
  },
  page_text: function (text, x, y, pixels, color) {
    Module.page.text(UTF8ToString(text), x, y, pixels, color);
  },
  page_mark: function (x, y, width, height, color) {
    Module.page.mark(x, y, width, height, color);
  },
  page_pause_veil: function (pixels) {
    Module.page.pauseVeil(pixels);
  },
  page_game_over_box: function (text, scale) {
    Module.page.gameOverBox(UTF8ToString(text), scale);
  },
  page_play_sound: function (name) {
    Module.page.playSound(UTF8ToString(name));
  },
});
