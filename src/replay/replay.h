// The replay driver's work: a document in, the game's handlers run headless, a result out.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace squirmaloo {

// Checks the whole document, runs its events and returns the output document.
// Throws ReplayError on bad input, before any event has run.
nlohmann::ordered_json Replay(const std::string& document_text);

}  // namespace squirmaloo
