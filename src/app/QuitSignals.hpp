#pragma once

class QCoreApplication;

namespace lumora {

// SIGTERM, SIGINT and SIGHUP end the game as closing its window does: the application is asked
// to quit from its own event loop, so the save is checkpointed and closed on the way out. The
// handler only writes a byte to a pipe the loop watches. A second signal ends the game at once,
// so a game that does not answer can still be stopped.
void quitOnSignals(QCoreApplication& app);

}  // namespace lumora
