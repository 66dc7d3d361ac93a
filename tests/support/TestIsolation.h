#pragma once

#include <QtGlobal>

// Keeps a test run away from the built-in service address (127.0.0.1 at the port of
// the build configuration, where `make run` has its local service).
namespace TestIsolation {

// Takes a port of 127.0.0.1 for this process and listens on none of it, so that a
// connection there is refused at once, then makes it what the clients fall back to:
// ServiceConfig's defaults (what ServiceFixture and ServiceConfig::reset() return to)
// and the reachability check's targets. Call once, before any test starts; a test
// that wants a service starts its own.
void install();
// The port taken by install() (0 before).
quint16 closedPort();

} // namespace TestIsolation
