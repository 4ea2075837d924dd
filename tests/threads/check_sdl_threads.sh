# No SDL video, event or message-box function runs off the main thread. Every place the game and
# its test programs start a thread is listed below with the files the thread's code lives in;
# those files may call no such function at all. A thread started anywhere else fails the check
# until it is listed. (The ThreadSanitizer build's window tests check what actually runs.)
# Usage: check_sdl_threads.sh SOURCE_ROOT
set -euo pipefail
cd "$1"

# Where a thread starts, and the files the code it runs lives in.
declare -A THREAD_CODE=(
  [src/desktop/sound/sound_bank.cpp]="src/desktop/sound/sound_bank.cpp src/desktop/sound/sound_device.cpp src/desktop/sound/voice_mix.cpp src/desktop/sound/sound_decode.cpp src/desktop/sound/sound_file.cpp src/desktop/system/data_folder.cpp"
  [src/desktop/record/record_writer.cpp]="src/desktop/record/record_writer.cpp src/desktop/system/atomic_file.cpp src/document"
  [src/desktop/signal_deadline.cpp]="src/desktop/signal_deadline.cpp src/desktop/window/x_cut.cpp"
  [tests/window/controller_scene.cpp]="tests/window/controller_scene.cpp"
)
# SDL's windows, rendering, textures, displays, events and message boxes, and starting video.
FORBIDDEN='SDL_(\w*Window\w*|\w*Render\w*|\w*Texture\w*|\w*Display\w*|GL_\w+|Vulkan_\w+|\w*Events?|PumpEvents|PollEvent|WaitEvent\w*|PushEvent|PeepEvents|\w*EventWatch|SetEventFilter|ShowMessageBox|ShowSimpleMessageBox|GetCurrentVideoDriver|VideoInit|INIT_VIDEO|INIT_EVERYTHING)\b'

status=0
# Every file that makes a thread (a std::thread, as a member too), its comments left out.
starts=$(for file in $(find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' -o -name '*.c' | sort); do
           sed 's://.*$::' "$file" | grep -qE '\bstd::j?thread\b|SDL_CreateThread|pthread_create|std::async' &&
             echo "$file"
         done; true)
for file in $starts; do
  # A header's thread member is started in its .cpp, which is what is listed.
  [[ $file == *.h ]] && file=${file%.h}.cpp
  if [ -z "${THREAD_CODE[$file]+x}" ]; then
    echo "FAIL: $file starts a thread this check does not know: list it and the files its code is in" >&2
    status=1
    continue
  fi
  for code in ${THREAD_CODE[$file]}; do
    if grep -rnHP "$FORBIDDEN" "$code" | grep -vP '^\S+:\d+:\s*//' > /tmp/sdl-threads.$$; then
      echo "FAIL: code run on the thread started in $file calls SDL's video, events or message boxes:" >&2
      sed 's/^/  /' /tmp/sdl-threads.$$ >&2
      status=1
    fi
  done
done
rm -f /tmp/sdl-threads.$$
# The message boxes are gone for good: SDL's own would want the main thread and a second window.
if grep -rnE 'SDL_Show(Simple)?MessageBox' --include='*.cpp' --include='*.h' src tests; then
  echo "FAIL: SDL's message box is called" >&2
  status=1
fi
[ "$status" = 0 ] && echo "ok: $(wc -w <<< "$starts") files make threads, none of their code calls SDL's video, events or message boxes"
exit "$status"
