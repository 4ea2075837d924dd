// libFuzzer target over the X display name's reading and its showing in a message: a name read
// is of the form [host]:number[.screen] within the length bound, and reads back the same from
// its parts; a name shown is one line of bounded length, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "desktop/window/display_name.h"
#include "document/one_line.h"

namespace {

[[noreturn]] void Broken(const char* what, std::string_view name) {
  std::fprintf(stderr, "contract broken: %s for a name of %zu bytes\n", what, name.size());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  if (const auto parsed = squirmaloo::ParseDisplayName(name)) {
    if (name.size() > squirmaloo::kLongestDisplayName) Broken("a name past the bound read", name);
    if (parsed->host.find(':') != std::string::npos) Broken("a host holding a colon", name);
    if (parsed->number < 0 || parsed->number > 99999) Broken("a number of more than five digits", name);
    // The name is the host, a colon, the number (leading zeros allowed) and maybe a screen.
    const std::string_view rest = name.substr(parsed->host.size() + 1);
    const std::string_view digits = rest.substr(0, rest.find('.'));
    if (name.substr(0, parsed->host.size()) != parsed->host || name[parsed->host.size()] != ':' ||
        std::stoi(std::string(digits)) != parsed->number) {
      Broken("the parts do not make the name", name);
    }
  }
  const std::string shown = squirmaloo::ShownDisplayName(name);
  if (squirmaloo::OneLine(shown) != shown) Broken("shown with a raw control or separator", name);
  // 64 bytes at most four characters each once escaped, and the three dots.
  if (shown.size() > 64 * 4 + 3) Broken("shown too long", name);
  return 0;
}
