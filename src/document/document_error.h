// A document that is not valid: what is wrong, and where (a JSON path or an event index).
#pragma once

#include <stdexcept>
#include <string>

namespace squirmaloo {

class DocumentError : public std::runtime_error {
 public:
  DocumentError(const std::string& what, const std::string& where)
      : std::runtime_error(what + " at " + where), problem_(what), where_(where),
        message_(what + " at " + where) {}

  // The whole message: unlike what(), it is not cut short by a NUL quoted from the input.
  const std::string& message() const { return message_; }
  const std::string& problem() const { return problem_; }
  const std::string& where() const { return where_; }

 private:
  std::string problem_;
  std::string where_;
  std::string message_;
};

}  // namespace squirmaloo
