// A closed terminal (SIGHUP) ends the game as SIGTERM does, in order, with the record written,
// instead of killing it outright. Called by RunGame once SDL's own signal handlers are in place.
#pragma once

namespace squirmaloo {

void TreatHangUpAsTerminate();

}  // namespace squirmaloo
