#include "desktop/window/wayland_frame.h"

#include "desktop/window/decor_minimise.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace squirmaloo {

namespace {

constexpr const char* kFrameKey = "squirmaloo-wayland-frame";
constexpr int kBytesPerPixel = 4;
// Two buffers take turns; a third or fourth only while the compositor holds on to both.
constexpr std::size_t kMostBuffers = 4;
// How long the compositor may take to call back for a frame before the game asks whether it
// answers at all: one that answers and still calls back for nothing shows none of the window.
constexpr std::uint64_t kFramePatienceMs = 1000;

struct ShmBuffer {
  wl_buffer* buffer = nullptr;
  void* pixels = nullptr;
  std::size_t bytes = 0;
  int width = 0;
  int height = 0;
  bool busy = false;  // attached and not yet released by the compositor

  ~ShmBuffer() {
    if (buffer != nullptr) wl_buffer_destroy(buffer);
    if (pixels != nullptr) munmap(pixels, bytes);
  }
};

struct Frame {
  SDL_Window* window = nullptr;
  wl_display* display = nullptr;
  wl_surface* surface = nullptr;
  // Our own queue, so the buffers' events are dispatched here and never inside SDL.
  wl_event_queue* queue = nullptr;
  wl_display* display_on_queue = nullptr;  // the display's wrapper whose requests answer on `queue`
  wl_registry* registry = nullptr;
  wl_shm* shm = nullptr;
  // A software renderer needs a surface to be made for; it draws only into `target`.
  SDL_Surface* unused_canvas = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;
  std::vector<std::unique_ptr<ShmBuffer>> buffers;  // listeners hold their addresses
  // Whether the window is seen: the compositor calls back for a frame it shows.
  wl_surface* surface_on_queue = nullptr;  // the surface's wrapper whose callbacks come on `queue`
  wl_callback* frame_callback = nullptr;   // asked for with a frame, not called back yet
  std::uint64_t frame_asked_at = 0;
  wl_callback* answer = nullptr;  // a sync asked for once a frame's callback is overdue
  bool answered = false;          // the compositor answered it, the frame still not called back
  bool minimised = false;         // asked for by the decorations, no frame called back since

  ~Frame() {
    if (frame_callback != nullptr) wl_callback_destroy(frame_callback);
    if (answer != nullptr) wl_callback_destroy(answer);
    if (surface_on_queue != nullptr) wl_proxy_wrapper_destroy(surface_on_queue);
    buffers.clear();
    if (shm != nullptr) wl_shm_destroy(shm);
    if (registry != nullptr) wl_registry_destroy(registry);
    if (display_on_queue != nullptr) wl_proxy_wrapper_destroy(display_on_queue);
    if (queue != nullptr) wl_event_queue_destroy(queue);
    if (unused_canvas != nullptr) SDL_FreeSurface(unused_canvas);
  }
};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t /*version*/) {
  auto* frame = static_cast<Frame*>(data);
  if (frame->shm == nullptr && std::strcmp(interface, wl_shm_interface.name) == 0) {
    frame->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  }
}
void GlobalRemoved(void*, wl_registry*, std::uint32_t) {}
constexpr wl_registry_listener kRegistryListener{Global, GlobalRemoved};

void Released(void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy = false; }
constexpr wl_buffer_listener kBufferListener{Released};

std::unique_ptr<ShmBuffer> NewBuffer(wl_shm* shm, int width, int height) {
  auto made = std::make_unique<ShmBuffer>();
  made->width = width;
  made->height = height;
  made->bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerPixel;
  const int fd = memfd_create("squirmaloo-frame", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  if (ftruncate(fd, static_cast<off_t>(made->bytes)) != 0) {
    close(fd);
    return nullptr;
  }
  void* pixels = mmap(nullptr, made->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (pixels == MAP_FAILED) {
    close(fd);
    return nullptr;
  }
  made->pixels = pixels;
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(made->bytes));
  made->buffer = wl_shm_pool_create_buffer(pool, 0, width, height, width * kBytesPerPixel,
                                           WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  close(fd);
  wl_buffer_add_listener(made->buffer, &kBufferListener, made.get());
  return made;
}

// Reads what the compositor has sent, waiting for it at most `wait_ms`, and runs what came for
// the frame's queue (the buffers' releases, a sync's answer).
void ReadQueue(Frame& frame, int wait_ms) {
  while (wl_display_prepare_read_queue(frame.display, frame.queue) != 0) {
    if (wl_display_dispatch_queue_pending(frame.display, frame.queue) < 0) return;
  }
  wl_display_flush(frame.display);
  pollfd ready{wl_display_get_fd(frame.display), POLLIN, 0};
  if (poll(&ready, 1, wait_ms) > 0) {
    wl_display_read_events(frame.display);
  } else {
    wl_display_cancel_read(frame.display);
  }
  wl_display_dispatch_queue_pending(frame.display, frame.queue);
}

void Synced(void* data, wl_callback*, std::uint32_t) { *static_cast<bool*>(data) = true; }
constexpr wl_callback_listener kSyncListener{Synced};

void Answered(void* data, wl_callback*, std::uint32_t) { static_cast<struct Frame*>(data)->answered = true; }
constexpr wl_callback_listener kAnswerListener{Answered};

// A frame called back: the window is seen.
void FrameShown(void* data, wl_callback*, std::uint32_t) {
  auto* frame = static_cast<struct Frame*>(data);
  wl_callback_destroy(frame->frame_callback);
  frame->frame_callback = nullptr;
  if (frame->answer != nullptr) wl_callback_destroy(frame->answer);
  frame->answer = nullptr;
  frame->answered = false;
  frame->minimised = false;
}
constexpr wl_callback_listener kFrameListener{FrameShown};

// Asks to be called back when the compositor shows what is committed next.
void AskForCallback(Frame& frame) {
  frame.frame_callback = wl_surface_frame(frame.surface_on_queue);
  wl_callback_add_listener(frame.frame_callback, &kFrameListener, &frame);
  frame.frame_asked_at = SDL_GetTicks64();
}

// A buffer of the frame's size the compositor does not hold, made if need be. nullptr if the
// compositor holds every buffer, or the connection is gone: that frame is skipped. The loop
// never waits on the compositor, which may be stopped or stuck and would hold the game up.
ShmBuffer* FreeBuffer(Frame& frame, int width, int height) {
  ReadQueue(frame, 0);
  // Buffers of an older size are of no more use once released.
  std::erase_if(frame.buffers, [&](const std::unique_ptr<ShmBuffer>& buffer) {
    return !buffer->busy && (buffer->width != width || buffer->height != height);
  });
  for (const auto& buffer : frame.buffers) {
    if (!buffer->busy) return buffer.get();
  }
  if (frame.buffers.size() >= kMostBuffers) return nullptr;
  auto made = NewBuffer(frame.shm, width, height);
  if (made == nullptr) return nullptr;
  frame.buffers.push_back(std::move(made));
  return frame.buffers.back().get();
}

// The render target follows the window's size, so the drawing always fills the window.
bool FitTarget(Frame& frame) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(frame.window, &width, &height);
  if (width < 1 || height < 1) return false;
  int target_width = 0;
  int target_height = 0;
  if (frame.target != nullptr &&
      SDL_QueryTexture(frame.target, nullptr, nullptr, &target_width, &target_height) == 0 &&
      target_width == width && target_height == height) {
    return true;
  }
  SDL_Texture* target = SDL_CreateTexture(frame.renderer, SDL_PIXELFORMAT_XRGB8888,
                                          SDL_TEXTUREACCESS_TARGET, width, height);
  if (target == nullptr || SDL_SetRenderTarget(frame.renderer, target) != 0) {
    if (target != nullptr) SDL_DestroyTexture(target);
    return false;
  }
  if (frame.target != nullptr) SDL_DestroyTexture(frame.target);
  frame.target = target;
  return true;
}

// Runs as SDL queues the event, before the game loop handles it and draws at the new size.
int WatchResize(void* data, SDL_Event* event) {
  auto* frame = static_cast<Frame*>(data);
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
      event->window.windowID == SDL_GetWindowID(frame->window)) {
    FitTarget(*frame);
  }
  return 1;
}

Frame* FrameOf(SDL_Window* window) {
  return static_cast<Frame*>(SDL_GetWindowData(window, kFrameKey));
}

}  // namespace

SDL_Renderer* OpenWaylandFrame(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
  auto frame = std::make_unique<Frame>();
  frame->window = window;
  frame->display = info.info.wl.display;
  frame->surface = info.info.wl.surface;
  frame->queue = wl_display_create_queue(frame->display);
  frame->display_on_queue = static_cast<wl_display*>(wl_proxy_create_wrapper(frame->display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(frame->display_on_queue), frame->queue);
  frame->registry = wl_display_get_registry(frame->display_on_queue);
  wl_registry_add_listener(frame->registry, &kRegistryListener, frame.get());
  wl_display_roundtrip_queue(frame->display, frame->queue);
  frame->surface_on_queue = static_cast<wl_surface*>(wl_proxy_create_wrapper(frame->surface));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(frame->surface_on_queue), frame->queue);
  if (frame->shm == nullptr) {
    SDL_SetError("the compositor offers no shared memory");
    return nullptr;
  }
  frame->unused_canvas = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_XRGB8888);
  if (frame->unused_canvas == nullptr) return nullptr;
  frame->renderer = SDL_CreateSoftwareRenderer(frame->unused_canvas);
  if (frame->renderer == nullptr) return nullptr;
  if (!FitTarget(*frame)) {
    SDL_DestroyRenderer(frame->renderer);
    return nullptr;
  }
  SDL_AddEventWatch(WatchResize, frame.get());
  SDL_Renderer* renderer = frame->renderer;
  SDL_SetWindowData(window, kFrameKey, frame.release());
  return renderer;
}

void CloseWaylandFrame(SDL_Window* window) {
  std::unique_ptr<Frame> frame(FrameOf(window));
  if (frame == nullptr) return;
  SDL_SetWindowData(window, kFrameKey, nullptr);
  SDL_DelEventWatch(WatchResize, frame.get());
}

bool CompositorAnswers(SDL_Window* window, std::chrono::milliseconds patience) {
  Frame* frame = FrameOf(window);
  if (frame == nullptr) return true;
  if (wl_display_get_error(frame->display) != 0) return false;
  bool synced = false;
  wl_callback* sync = wl_display_sync(frame->display_on_queue);
  wl_callback_add_listener(sync, &kSyncListener, &synced);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!synced && wl_display_get_error(frame->display) == 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    ReadQueue(*frame, static_cast<int>(left.count()));
  }
  wl_callback_destroy(sync);
  return synced;
}

bool CompositorLost(SDL_Window* window) {
  const Frame* frame = FrameOf(window);
  return frame != nullptr && wl_display_get_error(frame->display) != 0;
}

void PresentFrame(SDL_Window* window) {
  Frame* frame = FrameOf(window);
  if (frame == nullptr || frame->target == nullptr) return;
  int width = 0;
  int height = 0;
  SDL_QueryTexture(frame->target, nullptr, nullptr, &width, &height);
  ShmBuffer* buffer = FreeBuffer(*frame, width, height);
  if (buffer == nullptr) return;
  if (SDL_RenderReadPixels(frame->renderer, nullptr, SDL_PIXELFORMAT_XRGB8888, buffer->pixels,
                           width * kBytesPerPixel) != 0) {
    return;
  }
  wl_surface_attach(frame->surface, buffer->buffer, 0, 0);
  wl_surface_damage(frame->surface, 0, 0, width, height);
  if (frame->frame_callback == nullptr) AskForCallback(*frame);
  wl_surface_commit(frame->surface);
  buffer->busy = true;
  wl_display_flush(frame->display);
}

bool WaylandOutOfSight(SDL_Window* window) {
  Frame* frame = FrameOf(window);
  if (frame == nullptr) return false;
  if (TakeMinimiseRequest()) {
    // Only a frame called back after the request says the window is shown again: one asked for
    // before may still be called back as it goes.
    frame->minimised = true;
    if (frame->frame_callback != nullptr) wl_callback_destroy(frame->frame_callback);
    AskForCallback(*frame);
    wl_surface_commit(frame->surface);
    wl_display_flush(frame->display);
  }
  ReadQueue(*frame, 0);
  if (frame->minimised) return true;
  if (frame->frame_callback == nullptr ||
      SDL_GetTicks64() - frame->frame_asked_at < kFramePatienceMs) {
    return false;
  }
  // Overdue. A compositor that answers nothing is stopped or stuck, which the window cannot
  // tell from being shown: the game plays on as before.
  if (frame->answer == nullptr && !frame->answered) {
    frame->answer = wl_display_sync(frame->display_on_queue);
    wl_callback_add_listener(frame->answer, &kAnswerListener, frame);
    wl_display_flush(frame->display);
  }
  return frame->answered;
}

bool WaylandFrameAwaited(SDL_Window* window) {
  const Frame* frame = FrameOf(window);
  return frame != nullptr && frame->frame_callback != nullptr;
}

}  // namespace squirmaloo
