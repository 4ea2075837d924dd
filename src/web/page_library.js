// The C++ side's calls into the page (page_calls.h), handed on to the page's drawing and sound
// (page.js, Module.page), which own the canvas and the audio.
mergeInto(LibraryManager.library, {
  page_clear: function (width, height, color) {
    Module.page.clear(width, height, color);
  },
  page_figure: function (oval, x, y, width, height, fill, border, line, gaze) {
    Module.page.figure(oval, x, y, width, height, fill, border, line, gaze);
  },
  page_text: function (text, x, y, pixels, color) {
    Module.page.text(UTF8ToString(text), x, y, pixels, color);
  },
  page_rect: function (x, y, width, height, color, alpha) {
    Module.page.rect(x, y, width, height, color, alpha);
  },
  page_quad: function (x0, y0, x1, y1, x2, y2, x3, y3, color, alpha) {
    Module.page.quad([x0, y0, x1, y1, x2, y2, x3, y3], color, alpha);
  },
  page_set_volume: function (gain) {
    Module.page.setVolume(gain);
  },
  page_keep_comforts: function (volume, muted, help_seen, changed) {
    Module.page.keepComforts(volume, muted, help_seen, changed);
  },
  page_fill: function (x, y, width, height, color) {
    Module.page.fill(x, y, width, height, color);
  },
  page_text_width: function (text, pixels) {
    return Module.page.textWidth(UTF8ToString(text), pixels);
  },
  page_text_height: function (pixels) {
    return Module.page.textHeight(pixels);
  },
  page_box_button: function (x, y, width, height) {
    Module.page.boxButton(x, y, width, height);
  },
  page_play_sound: function (name) {
    Module.page.playSound(UTF8ToString(name));
  },
  page_say: function (title, text) {
    Module.page.say(UTF8ToString(title), UTF8ToString(text));
  },
});
