// Built into every C++ test that links the service clients (cmake/Testing.cmake): the
// clients' defaults are a closed port of the test's own from the moment the
// application exists, before any test starts.
#include <QCoreApplication>

#include "TestIsolation.h"

namespace {
void isolate()
{
    TestIsolation::install();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(isolate)
