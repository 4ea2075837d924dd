// Bad input to the replay driver: what is wrong, and where (a JSON path or an event index).
#pragma once

#include <stdexcept>
#include <string>

namespace squirmaloo {

class ReplayError : public std::runtime_error {
 public:
  ReplayError(const std::string& what, const std::string& where)
      : std::runtime_error(what + " at " + where) {}
};

}  // namespace squirmaloo
